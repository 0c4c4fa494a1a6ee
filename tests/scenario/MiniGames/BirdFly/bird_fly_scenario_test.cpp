// A child plays the bird flight through the host: from the hub's cell to the result screen,
// holding the screen when the bird is low and letting go when it is high.
#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGameFrame/MiniGameTapLayer.h"
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

// Bounds the loop at 3600 frames, 60 s at 60 frames a second, so a flight that never ends fails
// the state check after the loop instead of hanging the test.
constexpr int kLongestFlightFrames = 60 * 60;
// Between 350 and 550 the finger keeps doing what it did, so the touch does not flip every frame
// around a single height.
constexpr float kPressBelow = 350;
constexpr float kLetGoAbove = 550;

class BirdFlyScenario : public MiniGameScenario<MiniGameBirdFlyScene> {
protected:
    // Both phases use touch id 1, so an Ended releases the touch that the earlier Began opened.
    void finger(engine::TouchPhase phase) {
        const engine::Vec2 middle(320, 480);
        h.host().queueTouch(1, h.director()->convertToUI(middle), phase);
    }
};

TEST_F(BirdFlyScenario, APracticeFlightFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameBirdFly));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    // The state is -1 while the flight waits for its first tap, 0 while it runs and something else
    // once it is over.
    EXPECT_EQ(game()->getPlay().state(), -1);
    ASSERT_NE(on<MiniGameTapLayer>(), nullptr);

    h.tapAt(engine::Vec2(320, 480));  // the tap that starts the flight
    ASSERT_EQ(game()->getPlay().state(), 0);
    Bird* bird = game()->getPlayLayer()->getBird();

    bool holding = false;
    bool shot = false;
    int frames = 0;
    for (; frames < kLongestFlightFrames && game()->getPlay().state() == 0; ++frames) {
        const float y = bird->getPositionY();
        // With the finger up, y = 340 queues a Began; at 400 nothing changes, and at 560 the Ended
        // follows.
        if (!holding && y < kPressBelow) {
            finger(engine::TouchPhase::Began);
            holding = true;
        } else if (holding && y > kLetGoAbove) {
            finger(engine::TouchPhase::Ended);
            holding = false;
        }
        h.step();
        if (!shot && game()->getPlay().score() > 300) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "bird-play.png"));
            shot = true;
        }
    }
    // The flight can end in mid-press, and the finger must be up before the panel's buttons are
    // tapped.
    if (holding) finger(engine::TouchPhase::Ended);
    ASSERT_NE(game()->getPlay().state(), 0) << "the flight came down";
    EXPECT_GE(frames, 20 * 60) << "kept up, the bird flies at least the 20 s of the clock";
    EXPECT_TRUE(shot);
    const int score = game()->getPlay().score();
    EXPECT_GT(score, 800);

    h.step(30);  // the panel pops in
    finishPracticeRound(h, score, {"GAME_SIX_HIGHSCORE", "bird-result.png"});
}

}  // namespace
