// Stage 4 played as a child plays it, from the intro card to the display screen: the tap on the
// road, every tool dropped twice on the mother, the drip pop-up worked through, the panels and the
// readout watched; the sweat cloth unlocked by a video or skipped with the done button.
#include "scenario/Stages/AmbulanceRide.h"

#include "AppFrame/UI_CheerfulBalloon.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"

using namespace engine;

namespace {

// Plays the whole stage and its side roads: the cloth unlocked by a video, already unlocked, or
// skipped, a trip to the hub halfway through, and the gate closed and then won. The tests with an
// open gate share one ride up to the cloth and differ from there on; those that finish the stage
// end on the display screen with the pass flag on file. The flags for the gate and for an already
// unlocked cloth must be set before that ride.
class AmbulanceScenario : public AmbulanceRide {
protected:
    // Needs openGate() first, as the check for the gate's layer shows. It ends with the four
    // earlier tools done and the stage idle, leaving the cloth to the test.
    void rideToTheCloth() {
        enterFromIntroCard();
        ASSERT_FALSE(findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer()));
        goInside();
        careFor(Stage::kRespiratorTag);
        careFor(Stage::kDripTag);
        careFor(Stage::kMonitorTag);
        EXPECT_TRUE(stage()->getPanel(0) && stage()->getPanel(1));
        // Dropped by hand instead of through careFor, so that the readout board can be caught
        // while it is up.
        drop(Stage::kThermometerTag);
        drop(Stage::kThermometerTag);
        // Waiting for the board to appear comes first; without it the next wait would pass at
        // once, before the board had ever opened.
        ASSERT_TRUE(waitFor([&] { return stage()->getThermometerBoard() != nullptr; }));
        ASSERT_TRUE(waitFor([&] { return stage()->getThermometerBoard() == nullptr; }));
        // A reading of 97.8 or 98.5 passes, one of 97.7 or 98.6 does not.
        EXPECT_GE(stage()->getTemperature(), 97.75f);
        EXPECT_LE(stage()->getTemperature(), 98.55f);
        ASSERT_TRUE(waitFor([&] { return stage()->isToolDone(Stage::kThermometerTag) && !stage()->isBusy(); }));
    }
};

TEST_F(AmbulanceScenario, EveryToolWithTheClothUnlockedByAVideo) {
    openGate();
    rideToTheCloth();
    KLTouchableSprite* cloth = stage()->getTool(Stage::kClothTag);
    // While the cloth is locked, the done button already offers the way out. The unlock hides it,
    // and it comes back once the cloth has been used.
    EXPECT_TRUE(stage()->getDoneItem()->isVisible());
    EXPECT_FALSE(cloth->isTouchEnabled());
    harness.tapNode(cloth);
    EXPECT_EQ(1, calls.count("loadRewardedVideo"));
    harness.videoCompleted();
    harness.step(2);
    EXPECT_TRUE(savedOnFile(Stage::kClothUnlockKey));
    EXPECT_EQ(nullptr, stage()->getLockBadge());
    EXPECT_FALSE(stage()->getDoneItem()->isVisible());
    careFor(Stage::kClothTag);
    ASSERT_TRUE(waitFor([&] { return stage()->getDoneItem()->isVisible(); }));
    harness.tapNode(stage()->getDoneItem());
    ASSERT_TRUE(findIn<UI_CheerfulBalloon>(harness.runningScene()));
    expectTheEnd();
}

TEST_F(AmbulanceScenario, AVisitToTheHubWhileTheClothIsInUseLeavesTheStageFinishable) {
    openGate();
    harness.settings().setBoolForKey(Stage::kClothUnlockKey, true);
    rideToTheCloth();
    // This pointer is used again after the hub closes, which relies on the same stage coming back
    // rather than a new one.
    KLTouchableSprite* cloth = stage()->getTool(Stage::kClothTag);
    drop(Stage::kClothTag);
    // Leaves after the first of the cloth's two turns, the moment when a return could wrongly free
    // the tool or lose the count.
    ASSERT_TRUE(waitFor([&] { return stage()->getTurnCount() == 1; }));
    harness.tapNode(stage()->getGiftItem());
    ASSERT_TRUE(waitFor([&] { return findIn<MiniGameMainPage>(harness.runningScene()) != nullptr; }));
    harness.step(kSecond);
    harness.tapNode(findIn<MiniGameMainPage>(harness.runningScene())->getCloseItem());
    ASSERT_TRUE(waitFor([&] { return stage() != nullptr; }));
    EXPECT_FALSE(cloth->isTouchEnabled()) << "the cloth is still in use";
    harness.tapNode(cloth);  // a child's tap on it meanwhile changes nothing
    EXPECT_TRUE(stage()->isBusy());
    drop(Stage::kClothTag);  // its second turn
    ASSERT_TRUE(waitFor([&] { return stage()->isToolDone(Stage::kClothTag) && !stage()->isBusy(); }));
    ASSERT_TRUE(waitFor([&] { return stage()->getDoneItem()->isVisible(); }));
    harness.tapNode(stage()->getDoneItem());
    expectTheEnd();
}

TEST_F(AmbulanceScenario, TheLockedClothIsSkippedWithTheDoneButton) {
    openGate();
    rideToTheCloth();
    harness.tapNode(stage()->getDoneItem());
    expectTheEnd();
    // expectTheEnd has just reloaded the settings from disk, so this shows that skipping wrote no
    // unlock to the file.
    EXPECT_FALSE(harness.settings().getBoolForKey(TOV_AmbulanceScene::kClothUnlockKey, false));
}

TEST_F(AmbulanceScenario, OneBackPressWithTheGateUpAsksForOneExitDialog) {
    enterFromIntroCard();
    ASSERT_TRUE(findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer()));
    // Forgets the calls made on the way in, so the count belongs to the back press alone. Two
    // dialogs would mean that both the gate and the stage had answered.
    calls.clear();
    harness.pressBack();
    harness.step();
    EXPECT_EQ(calls.count("showExitConfirmDlg"), 1);
}

// The challenge itself is the bird game's own business; here the child comes back from a won one.
TEST_F(AmbulanceScenario, TheClosedGateCoversTheRoadUntilItsChallengeIsWon) {
    enterFromIntroCard();
    TOV_GoToMiniGameTipLayerProbe gate = findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer());
    ASSERT_TRUE(gate);
    EXPECT_EQ(Stage::kStageId, gate->getStage());
    harness.tapAt(Vec2(320, 300));
    // As long as goInside() allows for the same tap, so one that got through would have had time
    // to show.
    harness.step(kSecond);
    EXPECT_TRUE(stage()->isOnRoad()) << "the gate lets no tap through to the road";

    // An empty scene takes the challenge's place. The gate's flag and the unlock state are both
    // set before the pop, so the stage finds them on its return.
    harness.director()->pushScene(Scene::create());
    harness.step(2);
    harness.settings().setBoolForKey("LEVEL_2_MINI_1", true);
    miniGameUnlockState = kMiniGameUnlockWon;
    harness.director()->popScene();
    ASSERT_TRUE(waitFor([&] { return stage() && findIn<TOV_WelcomePeopleTalk>(stage()->getPopUpLayer()); }));
    EXPECT_EQ(nullptr, findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer()));
    // The stage uses up the win, so a later return is not taken for another one.
    EXPECT_EQ(kMiniGameUnlockNone, miniGameUnlockState);
    harness.step(kSecond);
    harness.tapAt(Vec2(320, 300));  // the doctor goes
    ASSERT_TRUE(waitFor([&] { return findIn<TOV_WelcomePeopleTalk>(stage()->getPopUpLayer()) == nullptr; }));
    // The tap that sends the doctor away falls on the road too, yet must not start the ride; going
    // inside takes a second tap.
    EXPECT_TRUE(stage()->isOnRoad());
    goInside();
}

}  // namespace
