// The stage gate: the test a stage ends its set-up with, the board's appearance, play and close,
// and what the pop-up does when the stage comes back from a challenge.
#include <gtest/gtest.h>

#include "AppFrame/JXPopLayer.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "Classes/Stages/GateTestStage.h"
#include "Classes/Stages/StagesFixture.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "StageKit/StagePopUpKit.h"
#include "Story/TOV_HallScene.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace {

// Tests open a real stage scene for a mother, let the gate's board come up, then tap its items or
// imitate the return from a challenge. Three pieces of shared state steer the outcome: the
// mother's index, miniGameUnlockState and the saved gate flags. The first two are set anew
// wherever a test depends on them.
class GateTest : public StagesTest {
protected:
    GateTestStage* open(int stage, int person = 1) {
        // The mother has to be chosen before the scene is built, because the stage tests its gate
        // during set-up and the saved flag is kept per mother.
        GameSharedService::getGameInstance()->setPeopleIndex(person);
        GateTestStage* layer = nullptr;
        show(GateTestStage::scene(stage, &layer));
        return layer;
    }
    // Lets the board appear as it does when nobody touches.
    void waitForBoard(GateTestStage* stage) {
        // The times of the wait, the pop and the growth run one after another, so they are added
        // up; the two extra frames allow for the changes between them.
        step(framesFor(TOV_GoToMiniGameTipLayer::kBoardWait + TOV_GoToMiniGameTipLayer::kBoardPopSeconds +
                       TOV_GoToMiniGameTipLayer::kBoardGrowSeconds) +
             2);
        ASSERT_TRUE(stage->gate()->isBoardShown());
    }
    // Play, then the challenge's screens pop back to the stage with the given outcome.
    void playAndComeBack(GateTestStage* stage, int outcome) {
        tapNode(stage->gate()->getPlayItem());
        ASSERT_NE(runningLayer<MiniGameReminder>(), nullptr);
        // The outcome is written before the pop because the gate reads it when the stage is
        // entered again; set later, it would be missed.
        miniGameUnlockState = outcome;
        director()->popScene();
        step();
        // Compares the pointer: the stage must be the very object that waited beneath the
        // challenge, not a new one.
        ASSERT_EQ(runningLayer<GateTestStage>(), stage);
    }
    static void saveGate(int gate, int person) {
        UserDefault::getInstance().setBoolForKey(miniGameGateKey(gate, person), true);
    }
};

TEST_F(GateTest, AnOpenGateAddsNoPopUpAndLeavesTheOutcomeAlone) {
    // A stage's gate number is the stage less 2, so gate 2 is the one stage 4 asks for, here with
    // the default mother 1.
    saveGate(2, 1);
    miniGameUnlockState = kMiniGameUnlockWon;
    GateTestStage* stage = open(4);
    EXPECT_EQ(stage->gate(), nullptr);
    EXPECT_EQ(stage->popUpLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockWon);
}

TEST_F(GateTest, AClosedGateCoversTheStageAndClearsAnEarlierOutcome) {
    saveGate(1, 2);  // another mother's flag, or another gate's, opens nothing here
    // Stage 3 with mother 1 needs the flag for gate 1 and mother 1. The two saved flags each match
    // only one half of that pair, so the gate must stay closed.
    saveGate(2, 1);
    miniGameUnlockState = kMiniGameUnlockWon;
    GateTestStage* stage = open(3);
    TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getParent(), stage->popUpLayer());
    EXPECT_EQ(gate->getLocalZOrder(), StagePopUpKit::kPopUpZ);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    EXPECT_EQ(gate->getStage(), 3);
    EXPECT_FALSE(gate->getModalLayer()->getIsSelfDismiss());
    EXPECT_EQ(gate->getModalLayer()->getLocalZOrder(), StagePopUpKit::kModalZ);
    EXPECT_TRUE(shows(gate->getLock(), "ui_suo1.png"));
    EXPECT_LT(gate->getLock()->getLocalZOrder(), gate->getBoard()->getLocalZOrder()) << "the board hides the lock";
    const Size board = gate->getBoard()->getContentSize();
    EXPECT_EQ(gate->getPlayItem()->getPosition(), Vec2(board.width * 0.5f, 86));
    EXPECT_EQ(gate->getCloseItem()->getPosition(), Vec2(527, 490));
}

TEST_F(GateTest, TheBoardWaitsASecondThenGrowsAndNothingBeneathCanBeTouched) {
    GateTestStage* stage = open(5);
    TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
    int stageTouches = 0;
    auto* beneath = EventListenerTouchOneByOne::create();
    beneath->onTouchBegan = [&](Touch*, Event*) { return ++stageTouches > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, stage);

    // Three frames before the wait is over the board must still have no size, which sets the
    // waiting time apart from the growth.
    step(framesFor(TOV_GoToMiniGameTipLayer::kBoardWait) - 3);
    EXPECT_FLOAT_EQ(gate->getBoard()->getScale(), 0);
    EXPECT_FALSE(gate->isBoardShown());
    waitForBoard(stage);
    EXPECT_FLOAT_EQ(gate->getBoard()->getScale(), 1);
    // A tap in the corner, away from the board, must neither reach the stage nor dismiss the gate.
    tap(Vec2(20, 20));
    EXPECT_EQ(stageTouches, 0);
    EXPECT_NE(gate->getParent(), nullptr);
}

TEST_F(GateTest, ATouchInTheFirstSecondBringsTheBoardUpAtOnce) {
    GateTestStage* stage = open(3);
    TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
    // Ten frames are well within the first second, so the board is still waiting when the touch
    // arrives.
    step(10);
    // The play button is where the board will be, but the board has no size yet.
    tap(worldCentre(stage->gate()->getPlayItem()));
    EXPECT_TRUE(gate->isBoardShown());
    EXPECT_EQ(runningLayer<GateTestStage>(), stage) << "the hidden play button took no touch";
    step(framesFor(TOV_GoToMiniGameTipLayer::kBoardHurrySeconds));
    EXPECT_FLOAT_EQ(gate->getBoard()->getScale(), 1);
    // The delayed growth no longer runs: the board stays as it is past the first second.
    for (int i = 0; i < framesFor(1.5); ++i) {
        step();
        ASSERT_FLOAT_EQ(gate->getBoard()->getScale(), 1) << "frame " << i;
    }
    // The same button that took no touch while hidden must work now that the board has its full
    // size.
    tapNode(gate->getPlayItem());
    EXPECT_NE(runningLayer<MiniGameReminder>(), nullptr);
}

TEST_F(GateTest, PlayStartsTheGatesGameAsAChallengeWithTheMothersTarget) {
    struct Case {
        int stage, person;
        MiniGameId game;
        int target;
    };
    // The stage picks the game, and stage and mother together pick the target: the ladder game on
    // stage 3 asks 30 of mother 1 and 60 of mother 2.
    const Case cases[] = {
        {3, 1, kMiniGameJumpLadder, 30}, {4, 1, kMiniGameBirdFly, 1000},  {5, 1, kMiniGameBreakOut, 70},
        {6, 1, kMiniGameJump, 20000},    {3, 2, kMiniGameJumpLadder, 60}, {4, 3, kMiniGameBirdFly, 2500},
        {5, 3, kMiniGameBreakOut, 100},  {6, 3, kMiniGameJump, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " person " << c.person);
        // Clears the sounds of the previous pass, so that the count of one below belongs to this
        // tap alone.
        AudioEngine::getInstance().reset();
        // Starts from the opposite value, so the check for false proves that play switched
        // practice off.
        isMiniGamePractice = true;
        GateTestStage* stage = open(c.stage, c.person);
        waitForBoard(stage);
        tapNode(stage->gate()->getPlayItem());
        EXPECT_EQ(globle_GameId, c.game);
        EXPECT_FALSE(isMiniGamePractice);
        EXPECT_EQ(targetScore, c.target);
        // Stage 3 gives level 1 and stage 6 gives level 4, the same numbering that the saved flags
        // use.
        EXPECT_EQ(GameSharedService::getGameInstance()->getMiniGameLevelIndex(), c.stage - 2);
        EXPECT_EQ(effectsPlayed("sub_button.mp3"), 1);
        auto* intro = runningLayer<MiniGameReminder>();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->getGameId(), c.game);
        EXPECT_EQ(director()->getSceneStackSize(), 2u) << "the stage waits beneath";
        director()->reset();
    }
}

TEST_F(GateTest, PlayRefusesAMotherOutsideTheTables) {
    // The target table above has mothers 1 to 3, so 0 and 4 are the values just outside it on
    // either side.
    for (int person : {0, 4, -1}) {
        SCOPED_TRACE(person);
        GateTestStage* stage = open(3);
        waitForBoard(stage);
        // Changed only after the board is up, so the refusal comes from the play callback and not
        // from building the gate.
        GameSharedService::getGameInstance()->setPeopleIndex(person);
        Log::clear();
        // Neither value is one that a started challenge would leave here, so finding both
        // unchanged shows that play stopped before writing anything.
        globle_GameId = -1;
        targetScore = 0;
        tapNode(stage->gate()->getPlayItem());
        EXPECT_TRUE(Log::contains("TOV_GoToMiniGameTipLayer.cpp")) << "the file, operation and line are logged";
        EXPECT_TRUE(Log::contains("clickUnLockStageByPlayCallback"));
        EXPECT_EQ(globle_GameId, -1);
        EXPECT_EQ(targetScore, 0);
        EXPECT_EQ(runningLayer<GateTestStage>(), stage);
        director()->reset();
    }
}

TEST_F(GateTest, OnlyStagesThreeToSixHaveAGate) {
    for (int stage : {1, 2, 7, 0}) {
        // Emptied on each pass, so every refused stage has to log its own message.
        Log::clear();
        EXPECT_EQ(TOV_GoToMiniGameTipLayer::create(1, stage), nullptr) << stage;
        EXPECT_TRUE(Log::contains("has no gate")) << stage;
    }
}

TEST_F(GateTest, CloseGoesBackToTheStageMap) {
    GateTestStage* stage = open(6);
    waitForBoard(stage);
    tapNode(stage->gate()->getCloseItem());
    EXPECT_EQ(effectsPlayed("sub_button.mp3"), 1);
    EXPECT_NE(runningLayer<TOV_HallScene>(), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 1u) << "replaced, not pushed";
}

TEST_F(GateTest, AWonChallengeOpensTheLockThenTellsTheStageAndGoes) {
    GateTestStage* stage = open(3);
    waitForBoard(stage);
    // Taken before the win, so the checks after the unlock look at the same gate that was shown,
    // even when the stage no longer has it in its scene.
    TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
    playAndComeBack(stage, kMiniGameUnlockWon);

    EXPECT_EQ(gate->getBoard(), nullptr) << "the board goes at once";
    EXPECT_TRUE(shows(gate->getLock(), "ui_suo2.png"));
    EXPECT_EQ(gate->getLock()->getContentSize(), Size(140, 170)) << "the open lock shows whole";
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    // If the wait takes W frames and the vanishing V, the three steps from here stop at W - 1, W +
    // V - 2 and W + V, on top of the one frame already stepped on the return. That brackets the
    // moment when the stage is told.
    step(framesFor(TOV_GoToMiniGameTipLayer::kLockOpenWait) - 1);
    EXPECT_FLOAT_EQ(gate->getLock()->getScale(), 1) << "the open lock shows for 0.3 s";
    EXPECT_EQ(stage->unlocks, 0);
    step(framesFor(TOV_GoToMiniGameTipLayer::kLockVanishSeconds) - 1);
    EXPECT_EQ(stage->unlocks, 0);
    step(2);
    EXPECT_EQ(stage->unlocks, 1);
    // The flag is recorded by the stage during the call, as the order can no longer be seen once
    // the gate has left.
    EXPECT_TRUE(stage->gateStillInScene) << "the stage is told before the pop-up leaves";
    EXPECT_EQ(gate->getParent(), nullptr);
    EXPECT_EQ(gate->getNumberOfRunningActions(), 0u);

    // The stage greets the player with the doctor.
    ASSERT_NE(stage->doctor(), nullptr);
    EXPECT_EQ(stage->doctor()->getParent(), stage->popUpLayer());
    EXPECT_EQ(stage->doctor()->getLocalZOrder(), StagePopUpKit::kPopUpZ);
    // Two more seconds, with the doctor already up, would show a second call from an action still
    // running.
    step(framesFor(2));
    EXPECT_EQ(stage->unlocks, 1) << "told exactly once";
}

TEST_F(GateTest, AnyOtherOutcomeLeavesTheGateAsItWas) {
    // A quit from the result screen (1), or from the pause screen, which leaves the value alone.
    for (int outcome : {kMiniGameUnlockQuit, kMiniGameUnlockNone}) {
        SCOPED_TRACE(outcome);
        GateTestStage* stage = open(4);
        waitForBoard(stage);
        playAndComeBack(stage, outcome);
        TOV_GoToMiniGameTipLayerProbe gate = stage->gate();
        ASSERT_NE(gate->getBoard(), nullptr);
        // The board is back at full size straight after the return; it does not go through its
        // wait and growth again.
        EXPECT_FLOAT_EQ(gate->getBoard()->getScale(), 1);
        EXPECT_TRUE(shows(gate->getLock(), "ui_suo1.png"));
        // Only a win is used up by the gate: any other outcome stays as it was written, while a
        // win is set back to none.
        EXPECT_EQ(miniGameUnlockState, outcome);
        step(framesFor(1));
        EXPECT_EQ(stage->unlocks, 0);
        // The same game again, with the same target.
        tapNode(gate->getPlayItem());
        EXPECT_EQ(globle_GameId, kMiniGameBirdFly);
        EXPECT_EQ(targetScore, 1000);
        director()->reset();
    }
}

TEST_F(GateTest, TheUnlockRunsOnceEvenIfTheStageIsEnteredTwiceAfterAWin) {
    GateTestStage* stage = open(5);
    waitForBoard(stage);
    playAndComeBack(stage, kMiniGameUnlockWon);
    // Covered and uncovered again while the lock is opening, with a win recorded anew.
    director()->pushScene(Scene::create());
    step();
    // The first win was already cleared, so it is recorded again; otherwise the second entry would
    // find nothing to act on and the test would prove little.
    miniGameUnlockState = kMiniGameUnlockWon;
    director()->popScene();
    // Long enough for the wait and the vanishing to finish, and for a second unlock to be counted
    // if the second entry had started one.
    step(framesFor(1.5));
    EXPECT_EQ(stage->unlocks, 1);
}

TEST_F(GateTest, AGateWithoutAListenerRemovesItselfSilently) {
    saveGate(1, 1);  // the stage's own gate is open: only the bare one below acts
    GameSharedService::getGameInstance()->setPeopleIndex(1);
    show(GateTestStage::scene(3));
    Scene* scene = director()->getRunningScene();
    // Made for stage 6, whose gate differs from the one saved above, and added straight to the
    // scene with no listener set.
    RefPtr<TOV_GoToMiniGameTipLayer> gate = TOV_GoToMiniGameTipLayer::create(1, 6);
    scene->addChild(gate.get(), StagePopUpKit::kPopUpZ);
    miniGameUnlockState = kMiniGameUnlockWon;
    // Covering the scene and uncovering it again makes the gate enter once more, which is what a
    // return from a challenge looks like to it.
    director()->pushScene(Scene::create());
    step();
    director()->popScene();
    step(framesFor(1));
    EXPECT_EQ(gate->getParent(), nullptr);
}

TEST_F(GateTest, OneBackPressAsksForOneExitDialog) {
    open(3);
    director()->queueKey(kKeyCodeBack);
    step();
    // Both the stage and the gate on it could answer the key, so the count shows that one press
    // does not open two dialogs.
    EXPECT_EQ(java.count("showExitConfirmDlg"), 1) << "on a stage that answers the back key itself";

    // Alone in a scene, the gate answers it.
    java.clear();
    Scene* bare = Scene::create();
    bare->addChild(TOV_GoToMiniGameTipLayer::create(1, 3));
    director()->replaceScene(bare);
    // A frame passes before the key is queued, so that the bare scene has taken over from the
    // stage by then.
    step();
    director()->queueKey(kKeyCodeBack);
    step();
    EXPECT_EQ(java.count("showExitConfirmDlg"), 1);
}

TEST_F(GateTest, TheSavedFlagIsReadByGateThenMother) {
    saveGate(3, 2);
    // The call takes the mother first and the gate second, the reverse of saveGate and of the key.
    // (2, 3) therefore looks up LEVEL_3_MINI_2, which is saved, while (3, 2) asks for gate 2 of
    // mother 3, which is not.
    EXPECT_TRUE(TOV_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(2, 3));
    EXPECT_FALSE(TOV_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(3, 2));
    EXPECT_TRUE(UserDefault::getInstance().getBoolForKey("LEVEL_3_MINI_2"));
}

}  // namespace
