// The fixture of the street-accident tests: the pop-ups' fixture plus the stage's pictures at
// plausible sizes, the stand-in mother on the search path, and a child's gestures on the stage.
#pragma once

#include <functional>
#include <string>

#include "Classes/Stages/StagesFixture.h"
#include "Classes/Stages/TOV_PregnentAccidentsSceneProbe.h"
#include "Classes/Story/StandInMother.h"
#include "Stages/TOV_PregnentAccidentsScene.h"
#include "engine/core/Touch.h"
#include "engine/platform/UserDefault.h"

class StreetTest : public StagesTest {
protected:
    using Stage = TOV_PregnentAccidentsScene;
    using Probe = TOV_PregnentAccidentsSceneProbe;

    void SetUp() override {
        StagesTest::SetUp();
        engine::FileUtils::getInstance().addSearchPath(standin::kFolder);
        streetPictures();
    }
    void streetPictures(int backgroundWidth = 700) {
        picture("BJ3_2.jpg", backgroundWidth, 500);
        picture("BJ0009.png", 640, 300);
        picture("common/ui_ad.png", 640, 100);
        picture("common/ui_gift.png", 100, 100);
        picture("ui_bg_3.jpg", 640, 960);
        picture("ui_bg_3_2.jpg", 300, 200);
        picture("ssjm_sz_1.png", 60, 60);
        picture("ui_jt_1.png", 98, 100);
        picture("ui_done_3.png", 120, 80);
        picture("ui_done_4.png", 120, 80);
        picture("jiantou 2.png", 40, 50);
        picture("ui_zz_2.png", 640, 200);
        picture("nose_ui_zj.png", 150, 120);
        picture("shigu_zhijin.png", 80, 80);
        picture("ssjm_xzt_sj.png", 90, 140);
        picture("qiche.png", 1030, 420);
        picture("qiche1.png", 120, 120);
        picture("qiche2.png", 120, 120);
    }
    static void openGate(int person = 1) {
        engine::UserDefault::getInstance().setBoolForKey(("LEVEL_1_MINI_" + std::to_string(person)).c_str(), true);
    }
    Probe openStage() {
        show(Stage::createScene());
        return runningLayer<Stage>();
    }
    Probe stage() const { return runningLayer<Stage>(); }

    static bool waitFor(const std::function<bool()>& done, int frames = 20 * 60) {
        for (int i = 0; i < frames && !done(); ++i) step();
        return done();
    }
    static const char* playing(const engine::SkeletonAnimation* mother, int track) {
        engine::skeleton::TrackEntry* e = mother ? mother->getCurrent(track) : nullptr;
        return e ? e->animationName().c_str() : "";
    }
    bool trayUp() { return stage()->getTool(Stage::kTissueIndex) != nullptr; }
    // The world point a tool must be brought to: the target mark, once a drag has placed it.
    engine::Vec2 arrowWorld() const {
        return stage()->getHolder()->convertToWorldSpace(stage()->getArrow()->getPosition());
    }
    // Where a finger grabs a tool: the tissue's hit box is centred on its own origin.
    static engine::Vec2 grabPoint(const KLTouchableSprite* tool) {
        if (tool->getTag() == Stage::kTissueTag) return tool->convertToWorldSpace(engine::Vec2::ZERO);
        return worldCentre(tool);
    }
    // Finger down on the tool; `to` (asked after the grab, when the mark is placed) gives where the
    // tool's centre should end up; moved there in steps and lifted.
    void dragTool(KLTouchableSprite* tool, const std::function<engine::Vec2()>& to, int moves = 6) {
        const engine::Vec2 from = grabPoint(tool);
        touch(1, from, engine::TouchPhase::Began);
        step();
        const engine::Vec2 delta = to() - worldCentre(tool);
        for (int k = 1; k <= moves; ++k) {
            touch(1, from + delta * (float(k) / moves), engine::TouchPhase::Moved);
            step();
        }
        touch(1, from + delta, engine::TouchPhase::Ended);
        step();
    }
    void dragOntoMark(KLTouchableSprite* tool) {
        dragTool(tool, [this] { return arrowWorld(); });
    }
    // Both wipes made and ended: the phone is due.
    void wipeTwice() {
        ASSERT_TRUE(waitFor([&] { return trayUp(); }));
        KLTouchableSprite* tissue = stage()->getTool(Stage::kTissueIndex);
        dragOntoMark(tissue);
        ASSERT_TRUE(waitFor([&] { return tissue->isTouchEnabled() && !stage()->isBusy(); }));
        dragOntoMark(tissue);
        ASSERT_TRUE(waitFor([&] { return stage()->isToolDone(Stage::kTissueIndex); }));
    }
};
