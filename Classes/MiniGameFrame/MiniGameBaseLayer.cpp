/*
 * Gives mini-game screens their back-key handling and an optional top layer, which initTopLayer
 * builds and holds until addTopLayerTo hands it to the scene.
 */
#include "MiniGameFrame/MiniGameBaseLayer.h"

#include "AppFrame/VWJni.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"

bool MiniGameBaseLayer::init() {
    if (!Layer::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

void MiniGameBaseLayer::onKeyPressed(int keyCode) {
    if (keyCode == engine::kKeyCodeBack) showExitConfirmDlgJNI();
}

bool MiniGameBaseLayer::initTopLayer() {
    _design = MiniGameUtil::designSize();
    _topLayer = engine::Layer::create();
    if (!_topLayer) return false;
    MiniGameUtil::scaleLayerToMiddleTop(_topLayer.get(), _design);
    return true;
}

engine::Layer* MiniGameBaseLayer::addTopLayerTo(engine::Scene* scene) {
    engine::Layer* top = _topLayer.get();
    scene->addChild(top, kTopLayerZ);
    // The scene now holds the layer, and _topLayer is null from here on, so a second hand-over
    // needs a new initTopLayer first.
    _topLayer.reset();
    return top;
}
