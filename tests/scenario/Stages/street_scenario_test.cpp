// Stage 3 played as a child plays it, from its intro card to the display screen: the mother falls,
// the tissue wipes her sweat twice, the phone goes to her, 9-1-1 and the call key on the pad, the
// ambulance comes and goes, Done. Once with the gate already open, once through the closed gate
// (the challenge's win stood in by its outcome) and the doctor's greeting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "AppFrame/GameSharedService.h"
#include "Classes/Stages/TOV_DialNumberLayerProbe.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "Classes/Stages/TOV_PregnentAccidentsSceneProbe.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_DialNumberLayer.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Stages/TOV_PregnentAccidentsScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scenario/Stages/SavedOnFile.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/JavaCallRecorder.h"
#include "support/StageScenario.h"

using namespace engine;

namespace {

using Stage = TOV_PregnentAccidentsScene;
using Probe = TOV_PregnentAccidentsSceneProbe;

class StreetScenario : public StageScenario {
protected:
    void SetUp() override {
        startOnStandIns();
        // Checked here because a fatal failure in the helper does not leave SetUp, and pictures()
        // needs a working harness.
        if (HasFatalFailure()) return;
        pictures();
        shots = harness.writableDir() + "shots/";  // removed with the harness's folder
        std::filesystem::create_directories(shots);
    }
    // The stage's and the pop-ups' pictures at the sizes their layouts are set in: points are
    // measured in these pictures, so the taps and drags below land on the buttons and tools.
    void pictures() {
        struct P {
            const char* name;
            int w, h;
            Color4B c;
        };
        const P all[] = {
            {"BJ3_2.jpg", 700, 500, {150, 200, 240, 255}},
            {"BJ0009.png", 640, 300, {90, 90, 100, 255}},
            {"common/ui_ad.png", 640, 100, {240, 240, 240, 255}},
            {"ui_bg_3.jpg", 640, 960, {200, 190, 160, 255}},
            {"ui_bg_3_2.jpg", 300, 200, {170, 150, 120, 255}},
            {"ssjm_sz_1.png", 60, 60, {250, 250, 250, 255}},
            {"ui_jt_1.png", 98, 100, {250, 80, 80, 255}},
            {"ui_done_3.png", 120, 80, {80, 200, 80, 255}},
            {"ui_done_4.png", 120, 80, {60, 160, 60, 255}},
            {"jiantou 2.png", 40, 50, {250, 200, 0, 255}},
            {"ui_zz_2.png", 640, 200, {160, 110, 70, 255}},
            {"nose_ui_zj.png", 150, 120, {120, 170, 230, 255}},
            {"shigu_zhijin.png", 80, 80, {255, 255, 255, 255}},
            {"ssjm_xzt_sj.png", 90, 140, {40, 40, 40, 255}},
            {"qiche.png", 1030, 420, {245, 245, 245, 255}},
            {"qiche1.png", 120, 120, {20, 20, 20, 255}},
            {"qiche2.png", 120, 120, {20, 20, 20, 255}},
            {"xiaobanzi1.png", 600, 560, {240, 220, 170, 255}},
            {"anniu5.png", 200, 90, {90, 200, 90, 255}},
            {"gb1.png", 60, 60, {200, 60, 60, 255}},
            {"ui_suo1.png", 120, 150, {120, 120, 140, 255}},
            {"zmys.png", 400, 700, {250, 250, 255, 255}},
            {"ssjm_tool_sj_2.png", 430, 760, {30, 30, 30, 255}},
            {"ssjm_tool_sj_3.png", 360, 120, {180, 220, 180, 255}},
            {"ssjm_tool_sj_4.png", 180, 90, {60, 200, 60, 255}},
            {"yyc_xzt_sj_7.png", 100, 100, {200, 200, 200, 255}},
            {"yyc_xzt_sj_8.png", 100, 100, {200, 200, 200, 255}},
            {"shou_tip.png", 80, 100, {250, 210, 180, 255}},
        };
        // An empty result means the picture was not written. The name in the message tells which
        // one, and since this runs within SetUp, GoogleTest then skips the test body.
        for (const P& p : all) ASSERT_FALSE(harness.writePng(p.name, p.w, p.h, p.c).empty()) << p.name;
    }

    // Null whenever another scene is on top. The closed-gate test uses this both ways: null means
    // the challenge has covered the stage, non-null that the stage is back.
    Probe stage() const { return findIn<Stage>(harness.runningScene()); }
    // A finger takes the tool where it can be grabbed and brings its centre onto the mark.
    void bringToMark(KLTouchableSprite* tool) {
        // The tissue is taken at its local origin, any other tool at its centre.
        const Vec2 from = tool->getTag() == Stage::kTissueTag ? tool->convertToWorldSpace(Vec2::ZERO) : worldCentre(tool);
        touch(from, TouchPhase::Began);
        // Read only after the touch has begun, so the mark is where the arrow stands for the tool
        // now held.
        const Vec2 mark = stage()->getHolder()->convertToWorldSpace(stage()->getArrow()->getPosition());
        // slide takes an offset, not an end point. The offset runs from the tool's centre to the
        // mark, so the centre arrives there even when the finger holds another point: centre (100,
        // 100) and mark (300, 400) give a move of (200, 300).
        slide(from, mark - worldCentre(tool), 8);
    }
    bool ready(int index) const {
        // Allows for a missing stage, so this can be polled while another scene is running.
        KLTouchableSprite* t = stage() ? stage()->getTool(index) : nullptr;
        return t && t->isVisible() && t->isTouchEnabled() && !stage()->isBusy();
    }
    // A failed picture is reported by name but does not stop the test.
    void shot(const std::string& name) { EXPECT_TRUE(harness.screenshot(shots + name + ".png")) << name; }

    void enterFromIntroCard() {
        // The base class must be named: this method hides the base one of the same name. The
        // lambda tells the base when the stage has arrived.
        StageScenario::enterFromIntroCard(Stage::kStageId, [&] { return stage() != nullptr; });
    }

    // Shared by both full playthroughs. It expects the stage to be running with no gate or doctor
    // over it, and starts by waiting until the tissue can be used.
    void playFromTheFall() {
        ASSERT_TRUE(waitFor([&] { return ready(Stage::kTissueIndex); }));
        shot("fallen");
        bringToMark(stage()->getTool(Stage::kTissueIndex));
        EXPECT_EQ(stage()->getWipeCount(), 1);
        // The first wipe can leave the stage busy, so the tissue must be ready again before it is
        // taken a second time.
        ASSERT_TRUE(waitFor([&] { return ready(Stage::kTissueIndex); }));
        bringToMark(stage()->getTool(Stage::kTissueIndex));
        EXPECT_EQ(stage()->getWipeCount(), 2);
        ASSERT_TRUE(waitFor([&] { return ready(Stage::kPhoneIndex); }));
        bringToMark(stage()->getTool(Stage::kPhoneIndex));

        TOV_DialNumberLayerProbe pad = nullptr;
        // The condition stores the pad as it finds it, so the pointer is set exactly when the wait
        // succeeds.
        ASSERT_TRUE(waitFor([&] { return (pad = findIn<TOV_DialNumberLayer>(stage()->getPopUpLayer())) != nullptr; }));
        // Finding the pad is not enough; the keys are pressed only once it has reached the step
        // that expects the nine.
        ASSERT_TRUE(waitFor([&] { return pad->getStep() == TOV_DialNumberLayer::kStepNine; }));
        shot("dial-pad");
        harness.tapAt(Vec2(320, 200));  // a touch beside the keys closes nothing
        EXPECT_EQ(findIn<TOV_DialNumberLayer>(stage()->getPopUpLayer()), pad);
        harness.tapNode(pad->getNineKey());
        harness.tapNode(pad->getOneKey());
        harness.tapNode(pad->getOneKey());
        // Stands for all three digits: the taps are not checked one by one, and the call key has
        // to be showing before it can be tapped.
        ASSERT_TRUE(pad->getCallKey()->isVisible());
        harness.tapNode(pad->getCallKey());
        ASSERT_TRUE(waitFor([&] { return stage()->getCar() != nullptr; }));
        EXPECT_EQ(findIn<TOV_DialNumberLayer>(stage()->getPopUpLayer()), nullptr);
        // Done must stay hidden while the ambulance is there; it is waited for further down, and
        // by then the street must be hidden too.
        EXPECT_FALSE(stage()->getDoneItem()->isVisible());
        harness.step(2 * kSeconds);
        shot("ambulance");

        ASSERT_TRUE(waitFor([&] { return stage()->getDoneItem()->isVisible(); }));
        EXPECT_FALSE(stage()->getStreet()->isVisible());
        shot("on-the-road");
        harness.tapNode(stage()->getDoneItem());
        ASSERT_TRUE(waitFor([&] { return onDisplayScreen(); }));
        EXPECT_TRUE(savedOnFile("LEVEL_3_PASSED_1"));
        // The display screen is up by now, and the shared scene id must still name the stage just
        // played.
        EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), 3);
        harness.step(kSeconds);
        shot("display");
    }

    // Ends in a slash because shot() joins the name straight on: "gate" becomes shots/gate.png in
    // the harness's folder.
    std::string shots;
};

TEST_F(StreetScenario, WithTheGateOpenFromTheIntroCardToTheDisplayScreen) {
    // The gate's flag does not follow the stage id: this stage has id 3, yet its gate is stored
    // under LEVEL_1. It must be set before entering, or the gate comes up.
    harness.settings().setBoolForKey("LEVEL_1_MINI_1", true);
    enterFromIntroCard();
    EXPECT_EQ(findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer()), nullptr);
    EXPECT_EQ(harness.scenesLogged().back(), "TOV_PregnentAccidentsScene");
    playFromTheFall();
}

TEST_F(StreetScenario, OneBackPressWithTheGateUpAsksForOneExitDialog) {
    enterFromIntroCard();
    TOV_GoToMiniGameTipLayerProbe gate = findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer());
    ASSERT_TRUE(gate);
    ASSERT_TRUE(waitFor([&] { return gate->isBoardShown(); }));
    // Forgets the calls made on the way in, so the count below belongs to this one press. Both the
    // gate and the stage beneath are present, and together they may ask only once.
    calls.clear();
    harness.pressBack();
    harness.step();
    EXPECT_EQ(calls.count("showExitConfirmDlg"), 1);
}

TEST_F(StreetScenario, ThroughTheClosedGateAndTheDoctorToTheDisplayScreen) {
    enterFromIntroCard();
    TOV_GoToMiniGameTipLayerProbe gate = findIn<TOV_GoToMiniGameTipLayer>(stage()->getPopUpLayer());
    ASSERT_TRUE(gate);
    ASSERT_TRUE(waitFor([&] { return gate->isBoardShown(); }));
    shot("gate");
    // Kept so that it can be compared exactly after the challenge; any walk begun behind the gate
    // would change it.
    const Vec2 standing = stage()->getMother()->getPosition();

    // Play pushes the challenge over the stage; its won result stores the flag and pops back.
    harness.tapNode(gate->getPlayItem());
    // The stage is covered, not destroyed, so the later popScene brings the same one back.
    ASSERT_TRUE(waitFor([&] { return stage() == nullptr; }, 2 * kSeconds));
    harness.settings().setBoolForKey("LEVEL_1_MINI_1", true);
    // The flag and this state are both set before the pop, so they are in place when the stage
    // comes back.
    miniGameUnlockState = kMiniGameUnlockWon;
    harness.director()->popScene();
    ASSERT_TRUE(waitFor([&] { return stage() != nullptr; }));
    EXPECT_EQ(stage()->getMother()->getPosition(), standing) << "no walk while the gate was closed";

    TOV_WelcomePeopleTalk* doctor = nullptr;
    ASSERT_TRUE(waitFor([&] { return (doctor = findIn<TOV_WelcomePeopleTalk>(stage()->getPopUpLayer())) != nullptr; }));
    harness.step(kSeconds);
    harness.tapAt(Vec2(320, 480));
    // The doctor has to be gone before the play goes on, as playFromTheFall does not close pop-ups
    // left over the stage.
    ASSERT_TRUE(waitFor([&] { return findIn<TOV_WelcomePeopleTalk>(stage()->getPopUpLayer()) == nullptr; }));
    playFromTheFall();
}

}  // namespace
