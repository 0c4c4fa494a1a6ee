// A child plays the jump game through the host: from the hub's cell through the tap-to-start
// layer, tilting the device towards the next pad above while climbing, then holding it level
// until the figure falls, and on through the game-over panel and the result back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
#include "MiniGames/Jump/MiniGameJumpScene.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

constexpr int kClimbFrames = 30 * 60;
constexpr int kLongestFallFrames = 60 * 60;
constexpr double kMostTilt = 0.6;
constexpr double kUnitsPerTilt = 25.0;

class JumpScenario : public MiniGameScenario<MiniGameJumpScene> {
protected:
    // The tilt that brings the figure over the lowest pad not yet far below it.
    double tiltTowardsNextPad() const {
        JumpGameLayer* layer = game()->getPlayLayer();
        const Jumper* figure = layer->getFigure();
        const GameElement* best = nullptr;
        for (engine::Node* n : layer->getChildren()) {
            auto* pad = dynamic_cast<GameElement*>(n);
            if (!pad || pad->isCloud() || pad->getPositionY() < figure->getPositionY() - 40) continue;
            if (!best || pad->getPositionY() < best->getPositionY()) best = pad;
        }
        if (!best) return 0;
        const double dx = best->getPositionX() - figure->getPositionX();
        return std::min(std::max(dx / kUnitsPerTilt, -kMostTilt), kMostTilt);
    }
};

TEST_F(JumpScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameJump));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    EXPECT_TRUE(h.director()->isAccelerometerEnabled());
    ASSERT_NE(on<MiniGameTapLayer>(), nullptr);
    Jumper* figure = game()->getPlayLayer()->getFigure();
    EXPECT_EQ(figure->getJumpState(), Jump::kJumpIdle);

    h.tapAt(engine::Vec2(320, 480));
    h.step();
    EXPECT_EQ(on<MiniGameTapLayer>(), nullptr) << "the overlay is gone";
    EXPECT_NE(figure->getJumpState(), Jump::kJumpIdle);

    bool shot = false;
    int frames = 0;
    for (; frames < kClimbFrames && game()->getPlay().state() == 0; ++frames) {
        h.tilt(tiltTowardsNextPad(), 0, -1);
        if (!shot && game()->getPlay().score() > 3000) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "jump-play.png"));
            shot = true;
        }
    }
    EXPECT_TRUE(shot);
    EXPECT_GT(game()->getPlay().score(), 3000) << "pads carry a steered figure far above its launch";
    for (int f = 0; f < kLongestFallFrames && game()->getPlay().state() == 0; ++f) h.tilt(kMostTilt, 0, -1);
    ASSERT_NE(game()->getPlay().state(), 0) << "left alone the figure falls";
    const int score = game()->getPlay().score();

    h.step(30);  // the panel pops in
    ASSERT_NE(on<MiniGameGameOver>(), nullptr);
    finishPracticeRound(h, score, {"GAME_FIVE_HIGHSCORE", "jump-result.png"});
    EXPECT_FALSE(h.director()->isAccelerometerEnabled()) << "the sensor went off with the game";
}

}  // namespace
