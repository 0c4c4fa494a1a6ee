// The fixture of the ambulance tests: the game driven through the harness with the stand-in mother,
// the stage's pictures written at plausible sizes, and the moves a child makes (tap the road, drag a
// tool onto its arrow, work the drip pop-up).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "AppFrame/GameSharedService.h"
#include "Classes/Stages/TOV_AmbulanceSceneProbe.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "Stages/TOV_AmbulanceScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/Host.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "scenario/Stages/SavedOnFile.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/JavaCallRecorder.h"
#include "support/StageScenario.h"

// Drives the ambulance stage by finger alone and reads its state back through a probe. Each move
// first waits until the stage says it can accept it, then touches, slides and lets go, and then
// checks that the stage reacted. The small drops build up into the care of a whole tool, and the
// drip's care also runs through its pop-up. Fatal assertions leave only the helper they stand in,
// so a test that goes on after a failed helper works on a stage in an unexpected state.
class AmbulanceRide : public StageScenario {
protected:
    static constexpr int kSecond = kSeconds;
    using Stage = TOV_AmbulanceScene;
    using Probe = TOV_AmbulanceSceneProbe;

    // A fatal failure inside startOnStandIns returns only from that call, hence the check before
    // anything else uses the harness. The random queue is shared by the whole process, so it is
    // emptied here and again in TearDown to keep one test's queued values out of the next.
    void SetUp() override {
        HarnessOptions options;
        // Any value of AMB_LOG turns the log on, even an empty one, since only its presence is
        // tested.
        options.echoLog = getenv("AMB_LOG") != nullptr;
        startOnStandIns(options);
        if (HasFatalFailure()) return;
        engine::Random::clearQueue();
        hookVideoCompletion();
        const engine::Color4B grey(180, 180, 180, 255);
        for (const char* tool : {"jhc_xzt_hxj.png", "jhc_xzt_zt.png", "jhc_xzt_txkcy.png", "jhc_xzt_twj.png",
                                 "jhc_xzt_sj.png", "jhc_hs_ym.png", "jhc_tool_hs_jd.png"})
            harness.writePng(tool, 90, 90, grey);
        harness.writePng("ui_video.png", 50, 40, grey);
        harness.writePng("ui_jt_1.png", 80, 80, grey);
        harness.writePng("tool_tip.png", 90, 90, grey);
        harness.writePng("jhc_tool_pz.png", 640, 180, grey);
        harness.writePng("jhc_tool_hs_sy.png", 560, 640, grey);
        harness.writePng("jhc_tool_hs_pz.png", 640, 120, grey);
        harness.writePng("jhc_s_1.png", 400, 400, grey);
        harness.writePng("mianqianca.png", 60, 60, grey);
        harness.writePng("jhc_tool_hs_syg.png", 29, 120, grey);
        harness.writePng("jhc_tool_hs_txjcy_1.png", 260, 200, grey);
        harness.writePng("jhc_tool_hs_txjcy_2.png", 180, 60, grey);
        harness.writePng("zgbb_tool_sz_10.png", 288, 120, grey);
        harness.writePng("ui_done_3.png", 120, 80, grey);
        harness.writePng("ui_done_4.png", 120, 80, grey);
        harness.writePng("common/ui_ad.png", 640, 100, grey);
        harness.writePng("BJ0009.png", 640, 474, grey);
        harness.writePng("BJ3_2.jpg", 700, 486, grey);
        harness.writePng("qiche.png", 1100, 420, grey);
        harness.writePng("ui_bg_5.png", 640, 960, grey);
    }
    void TearDown() override {
        engine::Random::clearQueue();
        StageScenario::TearDown();
    }

    // Call it before entering the stage: with this flag unset the stage comes up with the gate's
    // layer over the road.
    void openGate() { harness.settings().setBoolForKey("LEVEL_2_MINI_1", true); }

    // Looked up afresh on each call, and null while another scene is running. Tests wait on that
    // null to see the child leave and return, so don't keep the result across a scene change.
    Probe stage() const { return findIn<Stage>(harness.runningScene()); }

    // Straight into the stage, as the intro card's start button does.
    Probe ride() {
        harness.director()->replaceScene(Stage::createScene());
        harness.step(2);
        return stage();
    }
    void enterFromIntroCard() {
        StageScenario::enterFromIntroCard(Stage::kStageId, [&] { return stage() != nullptr; });
    }
    void goInside() {
        harness.tapAt(engine::Vec2(320, 300));
        ASSERT_TRUE(waitFor([&] { return stage()->isInside(); }, kSecond));
    }

    // Adding 0.5 before the cast rounds to the nearest frame, where the cast alone would cut 2.9
    // down to 2.
    static int framesFor(double seconds) { return static_cast<int>(seconds * kSecond + 0.5); }
    // The bounding box is in the parent's coordinates, so the parent converts it and the node must
    // have one. A box at (100, 50) sized 80 by 80 gives (140, 90) before the conversion.
    static engine::Vec2 boxCentreInWorld(const engine::Node* n) {
        engine::Rect box = n->getBoundingBox();
        return n->getParent()->convertToWorldSpace(
            engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
    // Grabs the tool at its centre and moves it so that its position lands on the target that
    // `target` gives once the grab has placed it; then lets go.
    void dragOnto(const engine::Node* tool, const std::function<const engine::Node*()>& target, int moves = 6) {
        // The order matters: the target may appear only with the grab, and the grab may shift the
        // tool, so both are read after the touch begins. With the target's centre at (400, 500)
        // and the tool's position at (300, 200), the finger slides by (100, 300) from wherever it
        // took hold.
        engine::Vec2 from = worldCentre(tool);
        touch(from, engine::TouchPhase::Began);
        const engine::Node* t = target();
        ASSERT_TRUE(t);
        slide(from, boxCentreInWorld(t) - tool->getParent()->convertToWorldSpace(tool->getPosition()), moves);
    }
    void dragAway(const engine::Node* tool) {
        engine::Vec2 from = worldCentre(tool);
        touch(from, engine::TouchPhase::Began);
        slide(from, engine::Vec2(0, 300), 1);
    }

    // Refuses while the stage is busy or the pop-up is open, because a tool can look ready and
    // still not be its turn.
    bool due(int tag) const {
        KLTouchableSprite* t = stage()->getTool(tag);
        return t && t->isVisible() && t->isTouchEnabled() && !stage()->isBusy() && !stage()->isPopUpOpen();
    }
    // One drop of a tray tool on the mother's arrow.
    void drop(int tag) {
        ASSERT_TRUE(waitFor([&] { return due(tag); })) << "tool " << tag << " never came due";
        dragOnto(stage()->getTool(tag), [&] { return stage()->getTargetArrow(); });
        // A drop that lands makes the stage busy at once, so an idle stage here means a miss.
        ASSERT_TRUE(stage()->isBusy()) << "tool " << tag << " missed the arrow";
    }
    // The mirror of due() for the pop-up: it must be open, and its own busy flag counts instead of
    // the stage's.
    bool popUpDue(int tag) const {
        KLTouchableSprite* t = stage()->getPopUpTool(tag);
        return stage()->isPopUpOpen() && t && t->isTouchEnabled() && !stage()->isPopUpBusy();
    }
    void workDripPopUp() {
        ASSERT_TRUE(waitFor([&] { return stage()->isPopUpOpen(); }));
        // The tools are worked in this order, one drop each, and the pop-up then closes by itself.
        for (int tag : {Stage::kSwabTag, Stage::kNeedleTag, Stage::kTapeTag}) {
            ASSERT_TRUE(waitFor([&] { return popUpDue(tag); })) << "pop-up tool " << tag;
            dragOnto(stage()->getPopUpTool(tag), [&] { return stage()->getPopUpArrow(); });
            ASSERT_TRUE(stage()->isPopUpBusy()) << "pop-up tool " << tag << " missed the spot";
        }
        ASSERT_TRUE(waitFor([&] { return !stage()->isPopUpOpen(); }));
    }
    // Both drops of a tool, its sub-screen included, until the tool is done.
    void careFor(int tag) {
        drop(tag);
        drop(tag);
        if (tag == Stage::kDripTag) workDripPopUp();
        // Done alone is not enough: the stage must also be idle before the next tool can come due.
        ASSERT_TRUE(waitFor([&] { return stage()->isToolDone(tag) && !stage()->isBusy(); })) << tag;
    }
    void expectTheEnd() {
        ASSERT_TRUE(waitFor([&] { return onDisplayScreen(); }));
        // Reads the settings file again, so the pass flag has to be flushed by the time the
        // display screen shows.
        EXPECT_TRUE(savedOnFile("LEVEL_4_PASSED_1"));
        EXPECT_EQ(Stage::kStageId, GameSharedService::getGameInstance()->getSceneId());
        // Lets the display screen run on for a while, so that anything the old stage left behind
        // would show up here.
        harness.step(kSecond);
    }
};
