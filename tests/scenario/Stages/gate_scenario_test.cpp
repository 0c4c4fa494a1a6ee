// A child meets the first gate through the host: the closed gate over the street-accident stage,
// play, the ladder game won as a challenge, and back at the stage the lock opens, the doctor
// greets, and the next visit finds the gate open.
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/GameSharedService.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "Classes/MiniGames/JumpLadder/LadderPlay.h"
#include "Classes/Stages/GateTestStage.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "support/GameState.h"
#include "support/Harness.h"

namespace {

constexpr int kBoardFrames = 80;
// Counted from the return to the stage: two steps after the result is closed no unlock has been
// reported, and this many steps later exactly one has.
constexpr int kUnlockFrames = 40;

class GateScenario : public LadderPlay {
protected:
    void prepare() override {
        GateTestStage::writeBoardPictures(h);
        h.writePng("zmys.png", 400, 700, engine::Color4B(250, 250, 255, 255));
        // The reset comes before the mother is chosen, since it would otherwise be free to undo
        // that choice.
        resetGameSharedState();
        GameSharedService::getGameInstance()->setPeopleIndex(1);
        // A global that outlives a single test, so a win left by an earlier one must not open this
        // gate.
        miniGameUnlockState = kMiniGameUnlockNone;
    }
    void TearDown() override {
        resetGameSharedState();
        LadderPlay::TearDown();
    }

    // Each call replaces the running scene with a new stage, so a pointer from an earlier visit
    // should not be used after the next one.
    GateTestStage* visitStage() {
        GateTestStage* stage = nullptr;
        // The scene is what the director takes; the stage inside it comes back through the second
        // argument.
        h.director()->replaceScene(GateTestStage::scene(3, &stage));
        h.step(2);
        return stage;
    }
};

TEST_F(GateScenario, TheFirstGateOpensOnceItsLadderChallengeIsWon) {
    GateTestStage* stage = visitStage();
    ASSERT_EQ(h.runningScene()->getChildren().at(0), stage);
    TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
    ASSERT_NE(gate, nullptr) << "gate 1 of mother 1 starts closed";
    h.step(kBoardFrames);
    ASSERT_TRUE(h.screenshot(h.writableDir() + "gate-closed.png"));

    ASSERT_TRUE(h.tapNode(gate->getPlayItem()));
    h.step();
    ASSERT_NE(on<MiniGameReminder>(), nullptr);
    EXPECT_EQ(globle_GameId, kMiniGameJumpLadder);
    // The gate must start the game as a challenge with a target of 30, not as practice, for the
    // win to count towards the lock.
    EXPECT_FALSE(isMiniGamePractice);
    EXPECT_EQ(targetScore, 30);

    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    h.step(kCountDownFrames);
    ASSERT_NO_FATAL_FAILURE(reachTheTarget());
    // Runs out what is left of the round: the frames already spent reaching the target are taken
    // off the full length, so the count fits however long that took.
    h.step(kPlayFrames - game()->getPlay().clock().frameCount());
    h.step(30);
    ASSERT_TRUE(h.tapNode(on<MiniGameGameOver>()->getOkItem()));
    h.step();
    ASSERT_NE(on<MiniGameResultLayer>(), nullptr);
    ASSERT_TRUE(on<MiniGameResultLayer>()->isSuccess());
    ASSERT_TRUE(h.tapNode(on<MiniGameResultLayer>()->getDoneItem()));
    h.step(2);

    // Back at the stage: the board is gone and the lock opens.
    ASSERT_EQ(h.runningScene()->getChildren().at(0), stage);
    EXPECT_EQ(gate->getBoard(), nullptr);
    // Checked before the lock has had time to open, so the report is known to come from the
    // opening and not from the mere return.
    EXPECT_EQ(stage->unlocks, 0);
    h.step(kUnlockFrames);
    EXPECT_EQ(stage->unlocks, 1);
    EXPECT_EQ(gate->getParent(), nullptr);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    // Drops what is held only in memory, so the next check reads what was really written.
    h.settings().reloadFromDisk();
    EXPECT_TRUE(h.settings().getBoolForKey("LEVEL_1_MINI_1")) << "the flag was flushed";

    ASSERT_NE(stage->doctor(), nullptr);
    h.step(40);
    ASSERT_TRUE(h.screenshot(h.writableDir() + "gate-doctor.png"));
    h.tapAt(engine::Vec2(320, 480));
    h.step();
    EXPECT_EQ(stage->doctorCloses, 1);
    EXPECT_EQ(stage->doctor()->getParent(), nullptr);

    // The next visit finds the gate open.
    EXPECT_EQ(visitStage()->gate(), nullptr);
}

}  // namespace
