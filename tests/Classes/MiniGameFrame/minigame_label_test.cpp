// The picture-digit label: layout by alignment and spacing, replacement, and characters without
// a picture.
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "engine/base/Log.h"
#include "engine/scene/TextureCache.h"
#include "support/Fixtures.h"

namespace {

// The fixture gives a label ten digit pictures of 20 by 30 and one picture 50 wide, so that a
// row's positions can be worked out by hand. The label is never given a parent, and the positions
// read back are in its own coordinates.
class LabelTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        for (int d = 0; d < 10; ++d)
            root.addPng("d" + std::to_string(d) + ".png", 20, 30, engine::Color4B(255, 0, 0, 255));
        root.addPng("wide.png", 50, 30, engine::Color4B(0, 255, 0, 255));
        label = MiniGameImageLabelSprite::node();
        label->mapDigits("d");
    }

    // The order of the sprites is kept, so comparing the whole list checks how many there are and
    // their order as well as their places.
    std::vector<float> xs() const {
        std::vector<float> out;
        for (engine::Sprite* s : label->getSprites()) out.push_back(s->getPositionX());
        return out;
    }

    fixtures::TempResourceRoot root;
    MiniGameImageLabelSprite* label = nullptr;
};

TEST_F(LabelTest, RowsStartCentreOrEndOnThePosition) {
    struct Case {
        float space;
        int alignment;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {0, kMiniGameLabelLeft, {0, 20, 40}},      {0, kMiniGameLabelCenter, {-30, -10, 10}},
        {0, kMiniGameLabelRight, {-60, -40, -20}}, {0, 7, {-60, -40, -20}},  // any other value aligns right
        {4, kMiniGameLabelCenter, {-36, -12, 12}},                           // the total carries a space after the last
    };
    for (const Case& c : cases) {
        // Three digits of 20 make a row of 60, so a centred row starts at -30 and a right-aligned
        // one at -60. With a space of 4 each digit takes 24 and the total is 72, which gives -36,
        // -12 and 12.
        label->setTextWithSpace("305", c.space, kMiniGameLabelFromFile, c.alignment);
        EXPECT_EQ(xs(), c.xs) << "space " << c.space << " alignment " << c.alignment;
        EXPECT_EQ(label->getChildrenCount(), 3u);
        EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
    }
}

TEST_F(LabelTest, EachPictureIsPlacedByItsOwnWidth) {
    label->mapTextWithImageName("5", "wide.png");  // the later mapping wins
    // A sprite's place is its index times its own width, not the sum of the widths before it: the
    // wide 5 has index 2 and lands on 2 * 50 = 100.
    label->setTextWithSpace("305", 0, kMiniGameLabelFromFile, kMiniGameLabelLeft);
    EXPECT_EQ(xs(), (std::vector<float>{0, 20, 100}));
}

TEST_F(LabelTest, NewTextReplacesTheOldAndEmptyTextShowsNothing) {
    label->setTextWithSpace("12345", 0, kMiniGameLabelFromFile, kMiniGameLabelLeft);
    label->setTextWithSpace("7", 0, kMiniGameLabelFromFile, kMiniGameLabelLeft);
    EXPECT_EQ(label->getChildrenCount(), 1u);
    label->setTextWithSpace("", 0, kMiniGameLabelFromFile, kMiniGameLabelCenter);
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_TRUE(label->getSprites().empty());
}

TEST_F(LabelTest, ACharacterWithoutAPictureIsSkippedAndLoggedOnce) {
    for (int i = 0; i < 3; ++i) label->setTextWithSpace("-42", 0, kMiniGameLabelFromFile, kMiniGameLabelCenter);
    // The skipped '-' takes up neither width nor an index: 4 and 2 make a row of 40 that starts at
    // -20.
    EXPECT_EQ(xs(), (std::vector<float>{-20, 0}));
    EXPECT_EQ(engine::Log::count("no picture for '-'"), 1);
}

TEST_F(LabelTest, AMappedPictureThatCannotBeLoadedIsSkippedToo) {
    // With placeholders on, a missing file would still yield a picture. The switch sits on the
    // shared cache, so the test has to turn it back on at its end for whatever runs next.
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
    label->mapTextWithImageName("x", "missing.png");
    label->setTextWithSpace("1x1", 0, kMiniGameLabelFromFile, kMiniGameLabelLeft);
    EXPECT_EQ(label->getSprites().size(), 2u);
    // Changing the source to frames also clears the row before it, even though nothing can be
    // drawn in its place.
    label->setTextWithSpace("9", 0, kMiniGameLabelFromFrame, kMiniGameLabelLeft);  // no such frame
    EXPECT_TRUE(label->getSprites().empty());
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

}  // namespace
