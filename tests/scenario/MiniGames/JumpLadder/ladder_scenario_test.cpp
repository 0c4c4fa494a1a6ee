// A child plays the ladder game through the host: from the hub's cell to the result screen by
// taps, and a stage challenge that reaches its target and opens the gate.
#include <gtest/gtest.h>

#include "AppFrame/GameSharedService.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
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

constexpr int kStartDelayFrames = 31;
constexpr int kCountDownFrames = 241;
constexpr int kFlightFrames = 12;
constexpr int kPlayFrames = 2700;

class LadderScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        MiniGameJumpLadderScene::registerInFrame();
        stage = h.runningScene();
    }
    void TearDown() override {
        globle_GameId = -1;
        isMiniGamePractice = true;
        targetScore = 0;
        miniGameUnlockState = kMiniGameUnlockNone;
        h.stop();
    }

    template <class T>
    T* on() const { return findLayer<T>(h.runningScene()); }
    MiniGameJumpLadderScene* game() const { return on<MiniGameJumpLadderScene>(); }

    // The intro's start button, its delay and the count-down.
    void startFromIntro() {
        ASSERT_NE(on<MiniGameReminder>(), nullptr);
        ASSERT_TRUE(h.tapNode(on<MiniGameReminder>()->getStartItem()));
        h.step(kStartDelayFrames);
        ASSERT_NE(game(), nullptr);
        h.step(kCountDownFrames);
        ASSERT_EQ(game()->getPlay().state(), 0);
    }

    // The child looks at the next cloud and jumps over it when it carries a bomb.
    void jumpOnce() {
        LadderStair* stair = game()->getStair();
        const size_t next = static_cast<size_t>(stair->getCurrentStep()) + 1;
        const bool bombNext = next < stair->getSteps().size() && stair->getSteps().at(next)->isBomb();
        h.tapNode(bombNext ? game()->getTwoStepItem() : game()->getOneStepItem());
        h.step(kFlightFrames);
    }

    Harness h;
    engine::Scene* stage = nullptr;
};

TEST_F(LadderScenario, APracticeRoundFromTheHubToItsResult) {
    h.director()->pushScene(MiniGameMainPage::scene(4, false));
    h.step(3);
    auto* grid = on<MiniGameScrollView>();
    ASSERT_NE(grid, nullptr);
    engine::Node* cell = grid->getMenu()->getChildByTag(kMiniGameJumpLadder);
    ASSERT_TRUE(h.tapNode(cell));
    h.step();
    EXPECT_EQ(globle_GameId, kMiniGameJumpLadder);
    EXPECT_TRUE(isMiniGamePractice);
    startFromIntro();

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
    startFromIntro();

    const uint64_t giveUp = h.frames() + kPlayFrames;
    while (game()->getPlay().score() < targetScore) {
        ASSERT_EQ(game()->getPlay().state(), 0) << "the careful child never lands on a bomb";
        ASSERT_LT(h.frames(), giveUp) << "the target was never reached";
        jumpOnce();
    }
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
