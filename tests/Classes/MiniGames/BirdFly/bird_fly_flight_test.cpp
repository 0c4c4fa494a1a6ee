// The flight itself: the scene and its camera, the cruise under the tap overlay, the take-off,
// holding and letting go, the ceiling, the landing that ends the play, and the clock.
#include "BirdFlyFixture.h"

#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "engine/platform/UserDefault.h"

using engine::Vec2;
using namespace BirdFly;

TEST_F(BirdFlyTest, TheSceneStacksItsLayersAndTheBirdCruisesUnderTheTapOverlay) {
    build();
    EXPECT_EQ(game->getPlay().state(), -1);
    EXPECT_EQ(findAll<MiniGameTapLayer>(scene).size(), 1u);
    ASSERT_EQ(findAll<MiniGameBgLayer>(scene).size(), 1u);
    EXPECT_EQ(findAll<MiniGameBgLayer>(scene)[0]->getLocalZOrder(), -2);
    EXPECT_EQ(topBar()->getLocalZOrder(), 3);
    EXPECT_EQ(game->getLocalZOrder(), 0);
    EXPECT_EQ(game->getMiddleLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(layer->getLocalZOrder(), 2);
    EXPECT_EQ(bird->getLocalZOrder(), 2);
    EXPECT_EQ(bird->getPosition(), Vec2(0.4f * W, 0.5f * H));
    EXPECT_EQ(bird->getBirdSize(), engine::Size(kBirdW, kBirdH));

    // The ground strip repeats sideways under the whole flight.
    engine::Sprite* ground = layer->getForeground();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->getLocalZOrder(), -1);
    EXPECT_EQ(ground->getTexture()->getWrapU(), engine::TextureWrap::Repeat);
    EXPECT_EQ(ground->getTexture()->getWrapV(), engine::TextureWrap::Clamp);
    EXPECT_EQ(ground->getTextureRect().size.width, 20000 * W);
    EXPECT_EQ(ground->getAnchorPoint(), Vec2::ZERO);

    // The camera was placed once at set-up: the bird a quarter of the window from the left.
    EXPECT_EQ(layer->getPositionX(), W / 4 - 0.4f * W);

    step(30);
    EXPECT_EQ(bird->getPosition(), Vec2(0.4f * W + 4 * 30, 0.5f * H)) << "straight ahead at 4 a frame";
    // The camera steps before the bird moves, so it places the layer for the bird of the frame before.
    EXPECT_EQ(layer->getPosition(), Vec2(W / 4 - (bird->getPositionX() - 4), 0));
    EXPECT_EQ(game->getMiddleLayer()->getPosition(), Vec2(layer->getPositionX() * 0.25f, 0));
    EXPECT_EQ(game->getPlay().clock().frameCount(), 0) << "no clock before the tap";
    EXPECT_EQ(shownDigits(topBar()->getClockLabel()), "20");
}

TEST_F(BirdFlyTest, TheBackdropIsLaidOutFromItsDrawsAndComesBackAheadOnceItLeftTheWindow) {
    // Clouds: count, then per cloud gap, height and picture; scenery: count, per picture gap and picture.
    build({3, 200, 400, 2, 300, 500, 1, 250, 576, 3, 3, 192, 3, 500, 5, 300, 4});
    EXPECT_EQ(engine::Random::queued(), 0u);
    const std::vector<BirdFlyElement*> backdrop = findAll<BirdFlyElement>(game->getMiddleLayer());
    ASSERT_EQ(backdrop.size(), 6u);
    const Vec2 places[] = {{328, 400}, {628, 500}, {878, 576}, {320, 0}, {820, 0}, {1120, 0}};
    const char* names[] = {"yun2.png", "yun1.png", "yun3.png", "bj3.png", "bj5.png", "bj4.png"};
    for (size_t i = 0; i < backdrop.size(); ++i) {
        EXPECT_EQ(backdrop[i]->getPosition(), places[i]) << i;
        EXPECT_EQ(pictureOf(backdrop[i]->getPicture()), names[i]) << i;
    }
    EXPECT_EQ(backdrop[3]->getPicture()->getAnchorPoint(), Vec2(0.5f, 0)) << "scenery stands on the ground";
    EXPECT_EQ(game->getLastCloudX(), 878);
    EXPECT_EQ(game->getLastSceneryX(), 1120);

    // A picture that left on the left waits while the bird only cruises...
    backdrop[0]->setPositionX(-200);
    backdrop[3]->setPositionX(-200);
    step(3);
    EXPECT_EQ(backdrop[0]->getPositionX(), -200);
    // ...and in flight goes ahead of the last one of its kind: gap, then (a cloud) height.
    takeOff();
    engine::Random::queue({400, 450, 320});
    step();
    EXPECT_EQ(backdrop[0]->getPosition(), Vec2(878 + 400, 450));
    EXPECT_EQ(backdrop[3]->getPosition(), Vec2(1120 + 320, 0));
    EXPECT_EQ(game->getLastCloudX(), 1278);
    EXPECT_EQ(game->getLastSceneryX(), 1440);
}

TEST_F(BirdFlyTest, TheFirstTapTakesOffAndShiftsTheBandsByTheStartOffset) {
    buildAndTakeOff();
    const float S = game->getStartOffset();
    EXPECT_EQ(S, -layer->getPositionX());
    EXPECT_EQ(bird->getHorizontalSpeed(), 7);
    EXPECT_EQ(bird->getVerticalSpeed(), 6);
    EXPECT_EQ(layer->getBands().band2, 4000 + S);
    EXPECT_EQ(layer->getBands().band3, 6000 + S);
    EXPECT_EQ(layer->getBands().band4, 10000 + S);
    EXPECT_EQ(layer->getNextSpawnX(), 800 + S);
    EXPECT_FALSE(layer->isRising()) << "the tap that started the flight does not hold the bird up";

    step();
    // The bird was a quarter of the window in when the offset was taken: the score starts near W / 40.
    EXPECT_EQ(game->getPlay().score(), static_cast<int>((bird->getPositionX() - S) / 10));
    EXPECT_EQ(game->getPlay().score(), 17);
    EXPECT_EQ(game->getPlay().clock().frameCount(), 1);
}

TEST_F(BirdFlyTest, NeverTouchingTheBirdRisesFallsAndEndsThePlayWithinASecond) {
    buildAndTakeOff();
    step(35);
    EXPECT_EQ(game->getPlay().state(), 0);
    EXPECT_EQ(panels(), 0);
    step();
    EXPECT_EQ(bird->getFlightState(), kBirdDown);
    EXPECT_EQ(game->getPlay().state(), 2) << "the panel follows the landing in the scene's update";
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(bird->getPicture()->getActionByTag(Bird::kFlapTag), nullptr) << "the wings stop";
    const Vec2 landed = bird->getPosition();
    const int frames = game->getPlay().clock().frameCount();
    step(30);
    EXPECT_EQ(bird->getPosition(), landed);
    EXPECT_EQ(game->getPlay().clock().frameCount(), frames) << "the clock counts only in flight";
    EXPECT_EQ(panels(), 1);
}

TEST_F(BirdFlyTest, HoldingClimbsFiveAFrameUntilTheCeilingThenTheBirdArcsDownUntilPressedAgain) {
    buildAndTakeOff();
    hold();
    step();
    EXPECT_TRUE(layer->isRising());
    float y = bird->getPositionY();
    for (int i = 0; i < 10; ++i) {
        step();
        EXPECT_EQ(bird->getPositionY(), y + 5);
        y = bird->getPositionY();
    }
    // The ceiling: window height - 200 - half the bird.
    const float ceiling = H - 200 - kBirdH / 2;
    ASSERT_TRUE(stepUntil([&] { return bird->getPositionY() > ceiling; }, 60 * 60))
        << "the bird never reached the ceiling";
    EXPECT_FALSE(layer->isRising()) << "the finger is still down, but the climb is over";
    float top = bird->getPositionY();
    for (int i = 0; i < 20; ++i) {
        step();
        top = std::max(top, bird->getPositionY());
    }
    EXPECT_LT(bird->getPositionY(), ceiling);
    EXPECT_FALSE(layer->isRising());
    EXPECT_LT(top, ceiling + 20) << "an arc just over the ceiling";

    release();
    hold();
    step(2);
    const float before = bird->getPositionY();
    step();
    EXPECT_EQ(bird->getPositionY(), before + 5) << "pressed again, it climbs again";
    release();
    step();
    EXPECT_FALSE(layer->isRising());
}

TEST_F(BirdFlyTest, AnyFingerLiftedLetsTheBirdSink) {
    buildAndTakeOff();
    hold(2);
    hold(3);
    step();
    release(3);
    step();
    EXPECT_FALSE(layer->isRising());
}

// The child keeps the bird in the air: a press when it is low, a release when it is high.
class BirdFlyKeptUp : public BirdFlyTest {
protected:
    void keepUp(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (!holding && bird->getPositionY() < 400) {
                hold();
                holding = true;
            } else if (holding && bird->getPositionY() > 600) {
                release();
                holding = false;
            }
            step();
        }
    }
    bool holding = false;
};

TEST_F(BirdFlyKeptUp, WhenTheClockRunsOutTheControlsStopAndThePlayEndsOnTheGround) {
    buildAndTakeOff();
    game->changeFrameLimit(100 - frameLimit());  // a short flight
    keepUp(99);
    EXPECT_TRUE(layer->areControlsOn());
    keepUp(1);
    EXPECT_EQ(game->getPlay().clock().frameCount(), 100);
    EXPECT_FALSE(layer->areControlsOn());
    EXPECT_FALSE(layer->isRising());
    EXPECT_EQ(game->getPlay().state(), 0) << "the bird is still in the air";

    // Presses do nothing now; a heart taken on the way down shows seconds again but gives no control.
    hold(4);
    step();
    EXPECT_FALSE(layer->isRising());
    pickupAtBird(BirdFlyKind::Heart);
    step(2);
    EXPECT_EQ(frameLimit(), 280);
    EXPECT_EQ(shownDigits(topBar()->getClockLabel()), "2");
    EXPECT_FALSE(layer->areControlsOn());
    for (int i = 0; i < 200 && game->getPlay().state() == 0; ++i) step();
    EXPECT_EQ(game->getPlay().state(), 2);
    EXPECT_EQ(panels(), 1);
}

TEST_F(BirdFlyKeptUp, ABlackBalloonWithLessThanThreeSecondsLeftEndsTheClockInTheNextFrame) {
    buildAndTakeOff();
    game->changeFrameLimit(150 - frameLimit());
    keepUp(60);
    step();  // the bar shows the seconds it was told in the frame before
    EXPECT_EQ(shownDigits(topBar()->getClockLabel()), "1");
    pickupAtBird(BirdFlyKind::BlackBalloon);
    step();
    EXPECT_EQ(frameLimit(), -30);
    EXPECT_TRUE(layer->areControlsOn()) << "the balloon came after the clock's step";
    step();
    EXPECT_FALSE(layer->areControlsOn());
    step();
    EXPECT_EQ(shownDigits(topBar()->getClockLabel()), "1") << "a negative count leaves the last value";
}

TEST_F(BirdFlyTest, PauseHoldsTheFlightAndTheClock) {
    buildAndTakeOff();
    step(5);
    director()->pushScene(MiniGamePause::scene());
    step();  // the pause screen is shown from the end of this frame
    const Vec2 at = bird->getPosition();
    const int frames = game->getPlay().clock().frameCount();
    step(60);
    EXPECT_EQ(bird->getPosition(), at);
    EXPECT_EQ(game->getPlay().clock().frameCount(), frames);
    director()->popScene();
    step(2);
    EXPECT_GT(game->getPlay().clock().frameCount(), frames) << "it goes on where it stopped";
    EXPECT_LE(game->getPlay().clock().frameCount(), frames + 2);
}

TEST_F(BirdFlyTest, TheOkOfThePanelStoresABeatenHighScoreAndOpensTheResultOfTheMode) {
    struct Case {
        bool practice;
        int storedBefore;
    };
    for (const Case c : {Case{true, 0}, Case{true, 1000}, Case{false, 0}}) {
        SCOPED_TRACE(testing::Message() << "practice " << c.practice << ", stored " << c.storedBefore);
        engine::UserDefault::getInstance().setIntegerForKey("GAME_SIX_HIGHSCORE", c.storedBefore);
        engine::UserDefault::getInstance().flush();
        isMiniGamePractice = c.practice;
        targetScore = 30;
        buildAndTakeOff();
        step(36);  // no touch: down within a second
        ASSERT_EQ(panels(), 1);
        const int score = game->getPlay().score();
        EXPECT_EQ(score, 40);
        step(30);
        findAll<MiniGameGameOver>(scene)[0]->getOkItem()->activate();
        step();
        const int high = std::max(score, c.storedBefore);
        if (c.practice) {
            ASSERT_EQ(findAll<MiniGameResult>(scene).size(), 1u);
            EXPECT_EQ(findAll<MiniGameResult>(scene)[0]->getHighScore(), high);
            EXPECT_EQ(findAll<MiniGameResult>(scene)[0]->getScore(), score);
        } else {
            ASSERT_EQ(findAll<MiniGameResultLayer>(scene).size(), 1u);
            EXPECT_TRUE(findAll<MiniGameResultLayer>(scene)[0]->isSuccess());
        }
        EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_SIX_HIGHSCORE"), high);
        director()->reset();
    }
}
