// The jump game's scene: what set-up builds and draws, the camera and its parallax, the clouds,
// the accelerometer's life, and the end of a play up to the result.
#include <gtest/gtest.h>

#include "JumpFixture.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameTapLayer.h"
#include "engine/core/Director.h"

using namespace engine;
using namespace Jump;

namespace {

using JumpSceneTest = JumpTest;

// Drives the jump scene with queued random values and tilt readings and checks where pads, clouds,
// camera and panel end up. Queued values are served strictly in order, so each list has to mirror
// the draws of the code it feeds: for a pattern the start, one picture per pad, then the gap. The
// play state goes from 0 in play to 1 when the figure has fallen too far, and to 2 once the
// scene's update has shown the panel, so the end tests depend on the order of updates within a
// frame. This first test looks at the scene as set-up leaves it, before any tap.
TEST_F(JumpSceneTest, TheSceneHoldsTheTopBarTheWorldAndTheTapLayerInPlay) {
    build();
    EXPECT_EQ(game->getPlay().state(), 0) << "the tap layer does not hold the play";
    EXPECT_EQ(game->getLocalZOrder(), MiniGameJumpScene::kSceneObjectZ);
    EXPECT_EQ(game->getPlay().topBar()->getLocalZOrder(), 3);
    EXPECT_EQ(game->getPlay().topBar()->getClockLabel(), nullptr);
    auto* tap = findLayer<MiniGameTapLayer>(scene);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->getParent(), scene) << "added without a wrapping node";
    EXPECT_EQ(tap->getLocalZOrder(), 10);

    Sprite* sky = game->getSky();
    ASSERT_NE(sky, nullptr);
    // The sky is 96000 high but its picture only 64, so it must repeat upwards; across, it keeps
    // the picture's own width and needs no repeat.
    EXPECT_EQ(sky->getTexture()->getWrapV(), TextureWrap::Repeat);
    EXPECT_EQ(sky->getTexture()->getWrapU(), TextureWrap::Clamp);
    EXPECT_FLOAT_EQ(sky->getContentSize().height, 100 * H);
    EXPECT_FLOAT_EQ(sky->getContentSize().width, 64);
    ASSERT_NE(game->getBackdrop(), nullptr);
    // The 320 by 480 picture has to be doubled both ways to cover the 640 by 960 screen.
    EXPECT_FLOAT_EQ(game->getBackdrop()->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(game->getBackdrop()->getScaleY(), 2.0f);
    EXPECT_EQ(figure->getPosition(), Vec2(W / 2, kStartY));
    EXPECT_GE(layer->getNextPatternHeight() - figure->getPositionY(), H) << "the first screen is filled";
}

// Two rounds of pattern 3 (five pads each) fill the first screen; then two clouds.
TEST_F(JumpSceneTest, SetUpDrawsPatternsThenCloudsInOrder) {
    // Each round draws the pattern (3), the start (0, then 40), five pictures and the gap value
    // (5, which gives 160). The cloud part begins with a 2, then takes for each cloud its picture,
    // its rise and its place across.
    build({3, 0, 1, 1, 1, 1, 1, 5, 3, 40, 1, 1, 1, 1, 1, 5, 2, 2, 0.5, 0.5, 3, 0.25, 1.0});
    EXPECT_EQ(Random::queued(), 0u);
    const std::vector<GameElement*> p = pads();
    ASSERT_EQ(p.size(), 10u);
    // A start of 0 puts the first centre at half a pad width, 50. The second round starts at 40,
    // hence 90.
    EXPECT_EQ(p[0]->getPosition(), Vec2(50, 480));
    EXPECT_EQ(p[2]->getPosition(), Vec2(50 + 150, 480 + 80)) << "the middle pad of the cross";
    EXPECT_EQ(p[5]->getPosition(), Vec2(90, 830));
    // A pattern takes 160 for its rows, 30 for the pad height and 160 for the gap. The first round
    // ends at 830, less than a screen above the figure at 76.8, so a second follows; it ends at
    // 1180, which is enough.
    EXPECT_FLOAT_EQ(layer->getNextPatternHeight(), 830 + 160 + 30 + 160);
    const std::vector<GameElement*> c = clouds();
    ASSERT_EQ(c.size(), 2u);
    // Each cloud stacks on the one before: rise draw times 480, plus its own picture height.
    // Across it is draw times 256 plus 192, so 0.5 gives 320 and 1.0 gives 448.
    EXPECT_EQ(c[0]->getPosition(), Vec2(320, 480 + 240 + 60));
    EXPECT_EQ(c[1]->getPosition(), Vec2(448, 780 + 120 + 90));
}

TEST_F(JumpSceneTest, TheCameraKeepsTheFigureLowOnScreenInsideTheWorld) {
    struct Case {
        Vec2 figureAt;
        float layerY;
    };
    // The camera holds the figure 384 (0.4 of the screen) above the bottom, then clamps. At the
    // start 384 - 76.8 would be positive, so the layer stays at 0; at 96000 it would be -95616, so
    // it stops at -95040.
    const Case cases[] = {
        {{W / 2, kStartY}, 0},               // near the floor the world stays put
        {{600, 2000}, 384 - 2000},           // x stays fixed: the world is one screen wide
        {{W / 2, 100 * H}, -(100 * H - H)},  // beyond the top the camera stops
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figureAt.y);
        figure->setPosition(c.figureAt);
        // Steps the follow action by hand, so the figure stays exactly where the case put it.
        layer->getFollow()->step(0);
        EXPECT_EQ(layer->getPosition(), Vec2(0, c.layerY));
        // Sky and backdrop move a quarter as far as the world: with the figure at 2000 the layer
        // is at -1616 and they are at -404.
        EXPECT_EQ(game->getSky()->getPosition(), Vec2(0, c.layerY * 0.25f));
        EXPECT_EQ(game->getBackdrop()->getPosition(), Vec2(0, c.layerY * 0.25f));
    }
}

TEST_F(JumpSceneTest, TheCameraFollowsEveryFrame) {
    buildAndLaunchInEmptySky();
    step(40);
    // Read before the step, because the camera works from where the figure stood at the end of the
    // previous frame. By now the figure is well above 384, so the floor clamp plays no part.
    const float y = figure->getPositionY();
    step();  // the camera steps before the figure moves
    EXPECT_FLOAT_EQ(layer->getPositionY(), 0.4f * H - y);
}

TEST_F(JumpSceneTest, CloudsGoAheadOnceFarBelowAndDriftWithTheFigure) {
    buildAndLaunchInEmptySky();
    for (GameElement* c : clouds()) c->leavePlay();
    GameElement* cloud = GameElement::createCloud(layer, folder + "yun2.png");
    layer->addChild(cloud, JumpGameLayer::kCloudZ);

    figure->setPosition(W / 2, 3000);
    figure->setVerticalSpeed(10);
    // One unit past the limit of 0.6 screen below the figure, so this update moves the cloud ahead
    // instead of drifting it.
    cloud->setPosition(100, 3000 - 0.6f * H - 1);
    Random::queue({0.5, 0.5});
    cloud->cloudUpdate();
    // With both draws at 0.5, x is 128 + 192 = 320, and y goes up by 1152 + 160 from where the
    // cloud was.
    EXPECT_EQ(cloud->getPosition(), Vec2(0.5f * 0.4f * W + 0.3f * W, 3000 - 0.6f * H - 1 + 1.2f * H + 0.5f * 0.5f * W));

    cloud->setPosition(100, 3000);
    cloud->cloudUpdate();
    // The drift is half the figure's vertical speed, 10 here, so one update adds 5.
    EXPECT_FLOAT_EQ(cloud->getPositionY(), 3005);
    // Just under half a screen, with the speed still 10, so the height alone must stop the drift.
    figure->setPositionY(0.5f * H - 1);
    cloud->setPositionY(400);
    cloud->cloudUpdate();
    EXPECT_FLOAT_EQ(cloud->getPositionY(), 400) << "no drift while the figure is low";
}

// Pattern k at the next pattern height: the start, one picture per pad, then the gap.
TEST_F(JumpSceneTest, PatternsLeanAndStackAsLaidOut) {
    build();
    clearPads();
    layer->setNextPatternHeight(1000);
    // No pattern draw here, since the pattern is passed in: the start, twenty pictures, then the
    // gap.
    std::vector<double> draws{4};
    draws.insert(draws.end(), 20, 10);
    draws.push_back(2);  // gap 80
    Random::queue(draws);
    layer->InitOneMatrix(7);
    std::vector<GameElement*> p = pads();
    ASSERT_EQ(p.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The start of 4 plus half a pad gives 54. Each row then moves half a pad width across and
        // 70 up, and nothing wraps x at the screen edge.
        EXPECT_EQ(p[i]->getPosition(), Vec2(54 + 50.0f * i, 1000 + 70.0f * i)) << i;
    }
    EXPECT_FLOAT_EQ(layer->getNextPatternHeight(), 1000 + 70 * 19 + kPadH + 80);
    // Pads that have left are skipped by pads(), so the next pattern can be counted from zero.
    for (GameElement* e : p) e->leavePlay();

    draws[0] = 640;  // the right edge
    Random::queue(draws);
    layer->InitOneMatrix(8);
    p = pads();
    ASSERT_EQ(p.size(), 20u);
    // The start of 640 less half a pad gives 590, and the left lean takes 50 off per row from
    // there.
    EXPECT_EQ(p[0]->getPositionX(), 590);
    EXPECT_EQ(p[19]->getPositionX(), 590 - 50 * 19);
    for (GameElement* e : p) e->leavePlay();

    // Rows that touch, with empty rows between: the next height follows the last pad.
    layer->setNextPatternHeight(5000);
    std::vector<double> towers{0};
    towers.insert(towers.end(), 24, 3);
    // The figure still stands near the floor, so a gap of 200 shows that the band comes from the
    // pattern's height, 5000, and not from the figure's.
    towers.push_back(0);  // 200 in the second band
    Random::queue(towers);
    layer->InitOneMatrix(19);
    p = pads();
    ASSERT_EQ(p.size(), 24u);
    EXPECT_FLOAT_EQ(p[1]->getPositionY() - p[0]->getPositionY(), kPadH);
    EXPECT_FLOAT_EQ(p[6]->getPositionY() - p[5]->getPositionY(), 4 * kPadH) << "three empty rows";
    // The last pad sits in row 23, so the empty rows count towards its height just like filled
    // ones.
    EXPECT_FLOAT_EQ(p[23]->getPositionY(), 5000 + 23 * kPadH);
    EXPECT_FLOAT_EQ(layer->getNextPatternHeight(), 5000 + 23 * kPadH + kPadH + 200);
    EXPECT_EQ(Random::queued(), 0u);
}

TEST_F(JumpSceneTest, OnePatternAtMostInAFrameHoweverFarBehind) {
    build();
    clearPads();
    // After one pattern the next height is still about 19650 below the floor, so a loop that
    // caught up within the frame would lay far more than five pads.
    layer->setNextPatternHeight(-20000);
    Random::queue({3, 0, 1, 1, 1, 1, 1, 5});
    step();
    EXPECT_EQ(pads().size(), 5u);
    EXPECT_EQ(Random::queued(), 0u);
    step();
    // The second pattern comes from unqueued draws, so only growth can be expected, not an exact
    // count.
    EXPECT_GT(pads().size(), 5u);
}

TEST_F(JumpSceneTest, TheAccelerometerIsOnOnlyWhileTheGameIsShown) {
    build();
    EXPECT_TRUE(director()->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(director()->getAccelerometerInterval(), director()->getAnimationInterval());
    // The switch is checked after a step, when the director has had a frame to change scenes.
    director()->pushScene(Scene::create());
    step();
    EXPECT_FALSE(director()->isAccelerometerEnabled()) << "covered by the pause screen";
    director()->popScene();
    step();
    EXPECT_TRUE(director()->isAccelerometerEnabled());
    director()->queueAcceleration(0.4, 0, 0);
    step();
    // 0.4 g at 25 units per g; readings must reach the figure again after the cover is gone, not
    // just the enabled flag.
    EXPECT_FLOAT_EQ(figure->getHorizontalSpeed(), 10);
    director()->replaceScene(Scene::create());
    step(2);
    EXPECT_FALSE(director()->isAccelerometerEnabled()) << "the game was left";
}

// The scene object's update runs after the figure's, so the update after the end is in the
// same frame when the figure ends it, and in the next when the end comes between frames.
TEST_F(JumpSceneTest, TheEndShowsThePanelInTheSceneUpdateAfterItAndOnlyOnce) {
    buildAndLaunchInEmptySky();
    // The bound keeps a play that never ends from hanging the test; the climb alone takes 72
    // frames, from 36 at 0.5 a frame.
    int frames = 0;
    while (game->getPlay().state() == 0 && frames++ < 600) step();
    // The loop stops on the first state other than 0, so finding 2 and not 1 proves that the
    // figure's end and the scene's answer fell in one frame.
    EXPECT_EQ(game->getPlay().state(), 2);
    EXPECT_EQ(panels(), 1);
    EXPECT_LT(figure->getPositionY(), figure->getFallStartHeight() - H);
    const Vec2 at = figure->getPosition();
    // A strong tilt would shift the figure at once if it were still being updated.
    director()->queueAcceleration(0.6, 0, 0);
    step(5);
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(figure->getPosition(), at) << "nothing moves once the play is over";
}

TEST_F(JumpSceneTest, AnEndBetweenFramesWaitsForTheNextUpdate) {
    buildAndLaunchInEmptySky();
    // Called from outside a frame, it only marks the end; the panel has to wait for the scene's
    // update.
    game->figureFellTooFar();
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_EQ(panels(), 0);
    step();
    EXPECT_EQ(game->getPlay().state(), 2);
    EXPECT_EQ(panels(), 1);
    // A repeated report after the panel is up must not open a second one.
    game->figureFellTooFar();
    step();
    EXPECT_EQ(panels(), 1);
}

TEST_F(JumpSceneTest, TheResultStoresAScoreThatOnlyEqualsTheHighScore) {
    // Stored before the scene is built, so that the play finds 1500 as the high score to reach.
    UserDefault::getInstance().setIntegerForKey("GAME_FIVE_HIGHSCORE", 1500);
    UserDefault::getInstance().flush();
    buildAndLaunchInEmptySky();
    EXPECT_EQ(game->getPlay().highScore(), 1500);
    // The fraction is cut off, so 1500.9 scores 1500: equal to the stored value, not above it.
    game->figureClimbed(1500.9f);
    game->figureFellTooFar();
    step();
    ASSERT_EQ(panels(), 1);
    // Only in memory: the rewrite puts the equal score back and flushes it.
    UserDefault::getInstance().setIntegerForKey("GAME_FIVE_HIGHSCORE", 7);
    game->ToResult();
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("GAME_FIVE_HIGHSCORE"), 1500);
    // Read from a reloaded store, so it passes only if the value was flushed and not merely set in
    // memory.
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_FIVE_HIGHSCORE"), 1500);
    auto* result = findLayer<MiniGameResult>(director()->getRunningScene());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 1500);
    EXPECT_EQ(result->getHighScore(), 1500);
    EXPECT_EQ(game->getPlay().coins(), 2) << "1500 of the full 30000 earns 2.5, truncated";
}

}  // namespace
