// A small stage scene for the gate's tests: a back-key layer that ends its set-up with the gate
// test, as the emergency and birth stages do, and counts what it is told. As in every stage, the
// pop-up layer stands in the scene beside the stage layer, above it.
#pragma once

#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXBaseScene.h"
#include "Classes/Stages/TOV_GoToMiniGameTipLayerProbe.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

class GateTestStage : public JXBaseScene, public TOV_GoToMiniGameTipLayerDelegate, public TOV_WelcomePeopleTalkDelegate {
public:
    static GateTestStage* create(int stage) {
        auto* layer = new GateTestStage();
        layer->_stage = stage;
        if (layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    static engine::Scene* scene(int stage, GateTestStage** out = nullptr) {
        engine::Scene* s = engine::Scene::create();
        GateTestStage* layer = create(stage);
        s->addChild(layer);
        s->addChild(layer->_popUpLayer.get(), 10);
        if (out) *out = layer;
        return s;
    }

    // The gate's board 600 by 560 and its buttons at the sizes its layout is set in, so taps on
    // them land.
    static void writeBoardPictures(Harness& h) {
        h.writePng("xiaobanzi1.png", 600, 560, engine::Color4B(240, 220, 170, 255));
        h.writePng("anniu5.png", 200, 90, engine::Color4B(90, 200, 90, 255));
        h.writePng("gb1.png", 60, 60, engine::Color4B(200, 60, 60, 255));
        h.writePng("ui_suo1.png", 120, 150, engine::Color4B(120, 120, 140, 255));
    }

    bool init() override {
        if (!JXBaseScene::init()) return false;
        _person = GameSharedService::getGameInstance()->getPeopleIndex();
        _popUpLayer = engine::Layer::create();
        addMiniGameTipLayer();
        return true;
    }
    void addMiniGameTipLayer() {
        _gate = TOV_GoToMiniGameTipLayer::addIfGateClosed(_popUpLayer.get(), _person, _stage, this);
    }
    void unlockStageSucceeded() override {
        ++unlocks;
        gateStillInScene = _gate && _gate->getParent() != nullptr;
        _doctor = TOV_WelcomePeopleTalk::greetAfterUnlock(_popUpLayer.get(), _person, this);
    }
    void closeLevelTipAlert() override { ++doctorCloses; }

    engine::Layer* popUpLayer() const { return _popUpLayer.get(); }
    // Held, so a test can still look at them once they have left.
    TOV_GoToMiniGameTipLayerProbe gate() const { return _gate.get(); }
    TOV_WelcomePeopleTalk* doctor() const { return _doctor.get(); }

    int unlocks = 0;
    int doctorCloses = 0;
    bool gateStillInScene = false;

private:
    GateTestStage() = default;

    int _stage = 3;
    int _person = 1;
    engine::RefPtr<engine::Layer> _popUpLayer;
    engine::RefPtr<TOV_GoToMiniGameTipLayer> _gate;
    engine::RefPtr<TOV_WelcomePeopleTalk> _doctor;
};
