/*
 * Steps the video offer bar through its life frame by frame and checks its place, its recorded
 * events and its removal. The bar is a single shared object, so its state is reset around each
 * test. A show or a remove request acts on the next step, not at the call, which is why the tests
 * ask, step once, and then count the frames of the slide. The bar hangs in a holder node under the
 * overlay root, and the number of holders tells whether one is up.
 */
#include <limits>

#include "AppFrame/JXAutoWarnVideo.h"
#include "OverlayFixture.h"
#include "engine/scene/Menu.h"
#include "support/GameState.h"

namespace {
constexpr int kSlideFrames = 24;  // 0.4 s
constexpr float kTop = std::numeric_limits<float>::max();

class VideoOfferBarTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        resetVideoOfferBar();
    }
    void TearDown() override {
        // The reset comes before the base teardown, so the bar is taken down while the overlay
        // fixture still stands.
        resetVideoOfferBar();
        OverlayTest::TearDown();
    }
    static JXAutoWarnVideo& bar() { return *JXAutoWarnVideo::getInstance(); }
    // The bar's right edge in the window.
    static float rightEdge() {
        engine::Sprite* s = bar().getBar();
        // The position is that of the anchor, so the part of the width right of it is added:
        // anchor 0.5, x 500 and width 200 give 600.
        return s->getPosition().x + (1.0f - s->getAnchorPoint().x) * s->getContentSize().width;
    }
};
}  // namespace

TEST_F(VideoOfferBarTest, AShowRequestSlidesTheBarInFromBeyondTheRightEdgeOneFrameLater) {
    bar().showWarnVideo();
    EXPECT_EQ(holders(), 0u);
    EXPECT_EQ(events("DisplayAutoVideoButton"), 0);
    step();
    ASSERT_TRUE(bar().isBarUp());
    EXPECT_EQ(events("DisplayAutoVideoButton"), 1);
    const engine::Size win = director()->getWinSize();
    engine::Sprite* s = bar().getBar();
    const float width = s->getContentSize().width;
    EXPECT_FLOAT_EQ(s->getPosition().y, win.height / 2);
    EXPECT_FLOAT_EQ(rightEdge(), win.width + width);  // wholly outside
    // After 23 of the 24 slide frames a last sliver is still to come; the next step brings the
    // edge exactly to the window's.
    step(kSlideFrames - 1);
    EXPECT_GT(rightEdge(), win.width);
    step();
    EXPECT_FLOAT_EQ(rightEdge(), win.width);
    step(kSlideFrames);
    EXPECT_FLOAT_EQ(rightEdge(), win.width);  // rests there

    // Above everything, entered by hand, the close button hidden and the play button shown.
    engine::Node* holder = root->getChildren().at(0);
    EXPECT_TRUE(holder->isRunning());
    EXPECT_EQ(holder->getLocalZOrder(), JXAutoWarnVideo::kHolderZOrder);
    EXPECT_EQ(s->getGlobalZOrder(), kTop);
    int menus = 0, hidden = 0;
    for (engine::Node* child : s->getChildren()) {
        EXPECT_EQ(child->getGlobalZOrder(), kTop);
        if (dynamic_cast<engine::Menu*>(child)) {
            ++menus;
            hidden += !child->isVisible();
        }
    }
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(hidden, 1);
}

TEST_F(VideoOfferBarTest, RequestsInOneFrameBuildOneBarAndAnEarlyRemoveDoesNothing) {
    bar().showWarnVideo();
    bar().showWarnVideo();
    bar().removeWarn();  // no bar yet
    step();
    EXPECT_EQ(holders(), 1u);
    // Three slide lengths give a remembered early remove ample time to show itself; the bar must
    // still be up and at rest.
    step(kSlideFrames * 3);
    EXPECT_TRUE(bar().isBarUp());
    EXPECT_FALSE(bar().isSlidingOut());
    EXPECT_EQ(events("DisplayAutoVideoButton"), 1);
    bar().showWarnVideo();  // a bar is up
    step();
    EXPECT_EQ(holders(), 1u);
    EXPECT_EQ(events("DisplayAutoVideoButton"), 1);
}

TEST_F(VideoOfferBarTest, PlayAsksForARewardedVideoAndTheBarStays) {
    bar().showWarnVideo();
    // One frame builds the bar and 24 slide it in, so it rests when it is tapped.
    step(kSlideFrames + 1);
    engine::Sprite* s = bar().getBar();
    const engine::Size size = s->getContentSize();
    const engine::Vec2 play = s->convertToWorldSpace(
        engine::Vec2(size.width / 2 + JXAutoWarnVideo::kPlayButtonOffsetX, size.height / 2));
    tap(play);
    EXPECT_EQ(java.count("loadRewardedVideo"), 1);
    EXPECT_EQ(events("ClickAutoVideoButton"), 1);
    EXPECT_TRUE(bar().isBarUp());
    EXPECT_EQ(effects("sub_button.mp3"), 0);
}

TEST_F(VideoOfferBarTest, RemoveSlidesOutOnceAndTakesTheBarAway) {
    bar().showWarnVideo();
    step(kSlideFrames + 1);
    const float width = bar().getBar()->getContentSize().width;
    const float win = director()->getWinSize().width;
    bar().removeWarn();
    EXPECT_FALSE(bar().isSlidingOut());
    step();
    EXPECT_TRUE(bar().isSlidingOut());
    step(kSlideFrames / 2);
    bar().removeWarn();  // during the slide: no further effect
    step();
    // The slide has run 12 + 1 = 13 of its 24 frames, so the edge is 13/24 of the width outside. A
    // second remove that restarted the slide would leave it nearer.
    EXPECT_NEAR(rightEdge(), win + width * (kSlideFrames / 2 + 1) / kSlideFrames, 0.01f);
    // This makes 23 frames, with the holder still there; the 24th takes it away.
    step(kSlideFrames / 2 - 2);
    EXPECT_EQ(holders(), 1u);
    step();
    EXPECT_EQ(holders(), 0u);
    EXPECT_FALSE(bar().isBarUp());
    EXPECT_EQ(bar().getBar(), nullptr);
    step(kSlideFrames);
    bar().removeWarn();  // nothing up
    step();
    // A later show builds a fresh bar.
    bar().showWarnVideo();
    step();
    EXPECT_EQ(holders(), 1u);
    EXPECT_EQ(events("DisplayAutoVideoButton"), 2);
}

TEST_F(VideoOfferBarTest, ManuallyClosedShowsNothingAndASceneChangeKeepsTheBar) {
    bar().setManuallyCloseWarn(true);
    bar().showWarnVideo();
    step(2);
    EXPECT_EQ(holders(), 0u);
    EXPECT_EQ(events("DisplayAutoVideoButton"), 0);
    bar().setManuallyCloseWarn(false);
    bar().showWarnVideo();
    step();
    // The holder is a child of the root and not of the scene, so replacing the scene must neither
    // remove nor stop it.
    director()->replaceScene(engine::Scene::create());
    step(3);
    EXPECT_TRUE(bar().isBarUp());
    EXPECT_TRUE(root->getChildren().at(0)->isRunning());
}
