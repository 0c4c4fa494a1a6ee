// Stage 5 played as a child plays it, from the intro card to the display screen: the mask and the
// cloth twice each, the labour clock, both cords clamped and cut, the gauzes and the towels (towel
// A opened by a video), the balloons, the pass flag and the display screen. A second road opens
// the closed gate by a won challenge first and ends with the done button.
#include <gtest/gtest.h>

#include <functional>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/UI_CheerfulBalloon.h"
#include "Classes/Stages/PEX_NewBornSceneProbe.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/PEX_NewBornScene.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Story/TOV_HallScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Host.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "scenario/Stages/SavedOnFile.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/JavaCallRecorder.h"
#include "support/StageScenario.h"

using namespace engine;
using Tool = PEX_NewBornScene::Tool;

namespace {

class BirthScenario : public StageScenario {
protected:
    void SetUp() override {
        patience = 10 * kSeconds;
        startOnStandIns();
        if (HasFatalFailure()) return;
        hookVideoCompletion();
        // The twins 420 by 500 and the cut piece 450 by 330: the prompts are placed in points of
        // these pictures, and the cut piece is large enough to fall out of view.
        harness.writePng("body_boy_1.png", 420, 500, Color4B::WHITE);
        harness.writePng("body_girl_1.png", 420, 500, Color4B::WHITE);
        harness.writePng("delivery_tool_qd_2.png", 450, 330, Color4B::WHITE);
    }

    static Vec2 worldOf(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    PEX_NewBornSceneProbe stage() const { return findIn<PEX_NewBornScene>(harness.runningScene()); }
    bool due(int tool) const {
        KLTouchableSprite* t = stage()->getTool(tool);
        return t->isTouchEnabled() && t->getPosition().distance(stage()->getHomeSpot(tool)) < 0.5f;
    }
    // Picks the tool up, then carries it to the prompt in the slot, which the pick-up shows.
    void careWith(int tool, int slot) {
        ASSERT_TRUE(waitFor([&] { return due(tool); })) << tool;
        KLTouchableSprite* t = stage()->getTool(tool);
        Vec2 from = worldCentre(t);
        touch(from, TouchPhase::Began);
        TOV_PromptSp* prompt = stage()->getPrompt(slot);
        ASSERT_TRUE(prompt) << tool;
        Rect box = prompt->getBoundingBox();
        Vec2 shift = prompt->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY())) - worldOf(t);
        slide(from, shift, 8);
        EXPECT_FALSE(t->isTouchEnabled()) << tool << " placed";
    }
    void cutTheCord() {
        ASSERT_TRUE(waitFor([&] { return stage()->getTapPrompt() != nullptr; }));
        int before = stage()->getCutCount();
        harness.tapNode(stage()->getTool(Tool::kScissors));
        ASSERT_EQ(before + 1, stage()->getCutCount());
    }

    void enterFromIntroCard() {
        StageScenario::enterFromIntroCard(5, [&] { return stage() != nullptr; });
        if (!HasFatalFailure()) harness.step();
    }

    void playToTheTowels() {
        careWith(Tool::kMask, 0);
        careWith(Tool::kMask, 1);
        careWith(Tool::kCloth, 0);
        careWith(Tool::kCloth, 1);
        ASSERT_TRUE(waitFor([&] { return stage()->getBabiesNode() && due(Tool::kClampA); }, 5 * kSeconds));
        harness.step(kSeconds / 2);
        for (int baby = 0; baby < 2; ++baby) {
            ASSERT_TRUE(waitFor([&] { return stage()->getCurrentBaby() == baby; }));
            careWith(Tool::kClampA, 0);
            careWith(Tool::kClampB, 2);
            careWith(Tool::kScissors, 1);
            cutTheCord();
        }
        careWith(Tool::kGauzeA, 1);
        careWith(Tool::kGauzeB, 2);
        ASSERT_TRUE(waitFor([&] { return stage()->getStepFlag(6); }));
    }

    void expectTheEnd() {
        ASSERT_TRUE(waitFor([&] { return onDisplayScreen(); }));
        EXPECT_TRUE(GameSharedService::getGameInstance()->getIsPassLevelFifth(1));
        EXPECT_TRUE(savedOnFile("LEVEL_5_PASSED_1"));
        EXPECT_EQ(5, GameSharedService::getGameInstance()->getSceneId());
        harness.step(2 * kSeconds);  // the handed-over mother and babies call nothing of the old stage
    }
};

TEST_F(BirthScenario, AStageThatCannotBeSetUpSendsTheChildBackToTheMap) {
    ASSERT_FALSE(harness.writeFile("SkeletalAnimation/mama/mama.json", "{ not a skeleton").empty());
    ASSERT_NO_FATAL_FAILURE(
        StageScenario::enterFromIntroCard(5, [&] { return findIn<TOV_HallScene>(harness.runningScene()) != nullptr; }));
    EXPECT_TRUE(harness.logged("could not be set up"));
    calls.clear();
    harness.pressBack();
    harness.step();
    EXPECT_EQ(calls.count("showExitConfirmDlg"), 1) << "the map answers the back key";
}

TEST_F(BirthScenario, EveryTaskInTurnWithTowelAOpenedByAVideo) {
    harness.settings().setBoolForKey(miniGameGateKey(3, 1), true);
    enterFromIntroCard();
    EXPECT_EQ(nullptr, findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer()));
    playToTheTowels();
    ASSERT_TRUE(stage()->getDoneItem()->isVisible());
    harness.tapNode(stage()->getTool(Tool::kTowelA));
    EXPECT_EQ(1, calls.count("loadRewardedVideo"));
    harness.videoCompleted();
    harness.step(2);
    EXPECT_FALSE(stage()->getDoneItem()->isVisible());
    EXPECT_TRUE(savedOnFile(PEX_NewBornScene::kTowelUnlockKey));
    careWith(Tool::kTowelA, 1);
    careWith(Tool::kTowelB, 2);
    ASSERT_TRUE(waitFor([&] { return findIn<UI_CheerfulBalloon>(harness.runningScene()) != nullptr; }));
    expectTheEnd();
}

TEST_F(BirthScenario, TheClosedGateIsWonThenTheLockedTowelIsSkippedWithTheDoneButton) {
    enterFromIntroCard();
    TOV_GoToMiniGameTipLayerProbe gate = findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer());
    ASSERT_TRUE(gate);
    ASSERT_TRUE(waitFor([&] { return gate->isBoardShown(); }));
    harness.tapNode(gate->getPlayItem());
    ASSERT_TRUE(waitFor([&] { return findIn<MiniGameReminder>(harness.runningScene()) != nullptr; }));
    EXPECT_EQ(globle_GameId, 4) << "gate 3 is the brick breaker";
    EXPECT_FALSE(isMiniGamePractice);
    // The challenge is won: its result saves the gate and goes back to the stage.
    harness.settings().setBoolForKey(miniGameGateKey(3, 1), true);
    miniGameUnlockState = kMiniGameUnlockWon;
    harness.director()->popScene();
    ASSERT_TRUE(waitFor([&] { return findIn<TOV_WelcomePeopleTalk>(harness.runningScene()) != nullptr; }));
    harness.step(kSeconds);
    harness.tapAt(Vec2(320, 480));
    ASSERT_TRUE(waitFor([&] { return findIn<TOV_WelcomePeopleTalk>(harness.runningScene()) == nullptr; }));

    playToTheTowels();
    harness.tapNode(stage()->getDoneItem());
    expectTheEnd();
    EXPECT_EQ(0, calls.count("loadRewardedVideo"));
}

}  // namespace
