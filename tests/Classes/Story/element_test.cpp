// The element sprite: made from a picture with its flags set, or not made at all.
#include "Story/TOV_Element.h"

#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace {

class ElementTest : public EngineTest {
protected:
    fixtures::TempResourceRoot root;
};

TEST_F(ElementTest, APictureGivesAShownElementWithoutChildAndItsSize) {
    root.addPng("el.png", 30, 20, engine::Color4B(1, 2, 3, 255));
    TOV_Element* e = TOV_Element::spriteWithFileName("el.png");
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->getShow());
    EXPECT_FALSE(e->getHaveChild());
    EXPECT_EQ(engine::Size(30, 20), e->getContentSize());
    e->setShow(false);
    e->setHaveChild(true);
    // No frame is stepped between start and pause, and the one direct call to reduceOpacity must
    // leave the opacity at its full 255.
    e->startFadeout();
    e->reduceOpacity();
    e->pauseFadeout();
    EXPECT_FALSE(e->getShow());
    EXPECT_TRUE(e->getHaveChild());
    EXPECT_EQ(255, e->getOpacity());
}

TEST_F(ElementTest, AMissingPictureGivesNoElement) {
    // Placeholders are switched off so that a missing file is a failed load; a substitute texture
    // would let the element be made after all.
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(nullptr, TOV_Element::spriteWithFileName("nowhere.png"));
}

}  // namespace
