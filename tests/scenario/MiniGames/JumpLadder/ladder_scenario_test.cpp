// A child plays the ladder game through the host: from the hub's cell to the result screen by
// taps, and a stage challenge that reaches its target and opens the gate.
#include <gtest/gtest.h>

#include "AppFrame/GameSharedService.h"
#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "Classes/MiniGames/JumpLadder/LadderPlay.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

class LadderScenario : public LadderPlay {
protected:
    void SetUp() override {
        LadderPlay::SetUp();
        stage = h.runningScene();
    }

    // The intro's start button, its delay and the count-down.
    void startPlay() {
        startFromIntro();
        if (!HasFatalFailure()) waitForCountDown();
    }

    engine::Scene* stage = nullptr;
};

TEST_F(LadderScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameJumpLadder));
    ASSERT_NO_FATAL_FAILURE(startPlay());

    // The child presses the two-step button whenever it can, bombs or not.
    const uint64_t giveUp = h.frames() + kPlayFrames + 600;
    while (game()->getPlay().state() == 0) {
        ASSERT_LT(h.frames(), giveUp) << "the play never ended";
        h.tapNode(game()->getTwoStepItem());
        h.step(kFlightFrames);
        if (game()->getPlay().score() == 4) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "ladder-play.png"));
        }
    }
    const int score = game()->getPlay().score();
    EXPECT_GT(score, 0);
    h.step(30);  // the panel pops in
    finishPracticeRound(h, score, {"GAME_JUMPLADDER_HIGHSCORE", "ladder-result.png"});
}

TEST_F(LadderScenario, AGateChallengeThatReachesItsTargetOpensTheGate) {
    globle_GameId = kMiniGameJumpLadder;
    isMiniGamePractice = false;
    targetScore = miniGameChallengeTarget(1, kMiniGameJumpLadder);
    ASSERT_EQ(targetScore, 30);
    GameSharedService::getGameInstance()->setMiniGameLevelIndex(1);
    h.director()->pushScene(MiniGameReminder::scene(1));
    h.step();
    ASSERT_NO_FATAL_FAILURE(startPlay());

    ASSERT_NO_FATAL_FAILURE(reachTheTarget());
    // Reaching the target does not end the play: the clock does.
    EXPECT_EQ(game()->getPlay().state(), 0);
    h.step(kPlayFrames - game()->getPlay().clock().frameCount());
    EXPECT_EQ(game()->getPlay().state(), 1);
    h.step(30);
    ASSERT_TRUE(h.tapNode(on<MiniGameGameOver>()->getOkItem()));
    h.step();
    auto* result = on<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isSuccess());
    ASSERT_TRUE(h.tapNode(result->getDoneItem()));
    h.step(2);

    EXPECT_EQ(h.runningScene(), stage) << "back on the stage";
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockWon);
    h.settings().reloadFromDisk();
    EXPECT_TRUE(h.settings().getBoolForKey("LEVEL_1_MINI_1"));
}

}  // namespace
