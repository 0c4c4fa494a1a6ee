/*
 * Renders complete frames into a canvas and checks single pixels for letterboxing, draw order,
 * visibility and the fade between scenes. The fixture makes the frame and the design area 10 by
 * 10, so one point is one pixel until a test changes the frame size. Tests arrange nodes in a
 * running scene and call shown(), which draws the director's current state afresh each time, so
 * successive checks see every change made in between.
 */
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {
constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);
constexpr Color4B kBlack(0, 0, 0, 255);
}  // namespace

class SceneRendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director()->setFrameSize(10, 10);
        director()->setDesignResolutionSize(10, 10);
        root.addPng("red.png", 4, 4, kRed);
        root.addPng("blue.png", 4, 4, kBlue);
    }
    // With the anchor at zero the position is the sprite's lower-left corner, so a 4 by 4 picture
    // at (2, 0) covers columns 2 to 5.
    static Sprite* spriteAt(const char* file, const Vec2& lowerLeft) {
        Sprite* s = Sprite::create(file);
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(lowerLeft);
        return s;
    }
    // Takes frame pixels with row 0 at the top, whereas design points count upwards: in a frame 10
    // high, design y 0 is row 9.
    static Color4B shown(int x, int y) {
        const Size frame = director()->getFrameSize();
        Canvas canvas(static_cast<int>(frame.width), static_cast<int>(frame.height));
        SceneRenderer::drawFrame(canvas);
        return canvas.readPixel(x, y);
    }
    fixtures::TempResourceRoot root;
};

TEST_F(SceneRendererTest, ShowAllLetterboxesTheDesignAreaWithBlackBars) {
    // The 10 by 10 area fits a 20 by 10 frame at scale 1, leaving 10 columns to share: bars at 0
    // to 4 and 15 to 19. The red sprite lands on columns 5 to 8 and rows 6 to 9.
    director()->setFrameSize(20, 10);
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(kWhite));
    scene->addChild(spriteAt("red.png", Vec2::ZERO));
    EXPECT_EQ(shown(4, 5), kBlack) << "left bar";
    EXPECT_EQ(shown(15, 5), kBlack) << "right bar";
    EXPECT_EQ(shown(14, 0), kWhite);
    EXPECT_EQ(shown(5, 9), kRed) << "the design origin sits at the lower-left of the area";
    EXPECT_EQ(shown(8, 6), kRed);
    EXPECT_EQ(shown(9, 6), kWhite);
    EXPECT_EQ(shown(10, 5), kWhite);

    director()->setFrameSize(20, 20);  // scaled up twice
    // At scale 2 the red sprite is 8 pixels wide and high, so (7, 19) is its corner and (8, 11)
    // lies just beyond the opposite one.
    EXPECT_EQ(shown(7, 19), kRed);
    EXPECT_EQ(shown(8, 11), kWhite);
}

TEST_F(SceneRendererTest, NegativeZUnderTheParentGlobalZAboveEverythingNotificationNodeOnTop) {
    Scene* scene = runScene();
    Sprite* parent = spriteAt("red.png", Vec2::ZERO);
    Sprite* under = spriteAt("blue.png", Vec2(2, 0));
    parent->addChild(under, -1);
    scene->addChild(parent);
    EXPECT_EQ(shown(1, 9), kRed);
    EXPECT_EQ(shown(3, 9), kRed) << "the negative-z child is drawn under its parent";
    EXPECT_EQ(shown(5, 9), kBlue);

    Sprite* early = spriteAt("blue.png", Vec2(6, 6));
    early->setGlobalZOrder(1);
    // Its local z of -5 would put it under the red sprite on the same spot; the global z has to
    // outrank that.
    scene->addChild(early, -5);
    scene->addChild(spriteAt("red.png", Vec2(6, 6)), 5);
    EXPECT_EQ(shown(8, 1), kBlue) << "a global z above 0 draws after the whole scene";

    Node* notes = Node::create();
    notes->addChild(spriteAt("red.png", Vec2(0, 0)));
    director()->setNotificationNode(notes);
    scene->addChild(spriteAt("blue.png", Vec2(0, 0)), 100);
    EXPECT_EQ(shown(1, 9), kRed) << "the notification node is drawn above the running scene";

    parent->setVisible(false);
    // Column 5 was covered by the child alone, so black there shows the child went with its
    // parent.
    EXPECT_EQ(shown(5, 9), kBlack) << "hiding a node hides its children";
}

TEST_F(SceneRendererTest, AFadeDarkensTowardsItsMiddleAndShowsTheNewSceneAfterwards) {
    Scene* from = runScene();
    from->addChild(LayerColor::create(kWhite));
    step();
    EXPECT_EQ(shown(5, 5), kWhite);
    Scene* to = Scene::create();
    to->addChild(LayerColor::create(kRed));

    director()->replaceScene(TransitionFade::create(1.0f, to));
    // The fade takes 60 frames and is darkest after 30. Fifteen frames in, white is halved to
    // about 128.
    step(16);  // the fade starts in the first of these frames: a quarter of the way, half dark
    const Color4B quarter = shown(5, 5);
    EXPECT_NEAR(quarter.r, 128, 3);
    EXPECT_EQ(quarter.r, quarter.g) << "the old, white scene is shown";
    step(14);  // the middle: all black
    // The bound is 10 and not 0 because the middle may be missed by one frame, which is worth 255
    // / 30 = 8.5.
    EXPECT_LT(shown(5, 5).r, 10);
    step(16);  // three quarters: the new, red scene, half dark
    const Color4B late = shown(5, 5);
    EXPECT_NEAR(late.r, 128, 3);
    EXPECT_EQ(late.g, 0);
    step(20);
    EXPECT_EQ(shown(5, 5), kRed);
}
