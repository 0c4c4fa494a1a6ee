/*
 * Dims the screen, waits for the first touch, then tells the delegate to start the game and
 * removes itself. init sets up the pop layer with a looping finger animation, and update polls
 * that layer each frame, so goStart runs from the frame update and not from the touch handler. A
 * null delegate just closes the overlay; a set one is held as a plain pointer and must stay alive
 * until the overlay has gone.
 */
#include "MiniGameFrame/MiniGameTapLayer.h"

#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

MiniGameTapLayer* MiniGameTapLayer::create(MiniGameTapLayerFinishedDelegate* delegate) {
    auto* layer = new (std::nothrow) MiniGameTapLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        layer->setDelegate(delegate);
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    engine::Scene* holder = engine::Scene::create();
    MiniGameTapLayer* layer = create(nullptr);
    if (!holder || !layer) return nullptr;
    holder->addChild(layer, 1);
    layer->setDelegate(delegate);
    return holder;
}

bool MiniGameTapLayer::init() {
    VWAD::showAD(true);
    if (!Layer::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();
    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    const std::string first = MiniGameUtil::getUICommonPath("shouzhi1.png");
    const std::string second = MiniGameUtil::getUICommonPath("shouzhi2.png");
    engine::Sprite* finger = engine::Sprite::create(first);
    if (!_popLayer || !finger) return false;
    // The pop layer has to stay until close, as update keeps reading its touch state.
    _popLayer->setIsSelfDismiss(false);
    _popLayer->setOpacity(kDimOpacity);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, design);
    addChild(_popLayer);
    finger->setPosition(design.width / 2, design.height / 2);
    _popLayer->addChild(finger);

    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : {first, second}) {
        if (engine::SpriteFrame* frame = engine::SpriteFrame::create(file)) animation->addSpriteFrame(frame);
    }
    // With both images loaded, one loop of the finger lasts 0.2 s.
    animation->setDelayPerUnit(kFingerFrameSeconds);
    finger->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float) {
    if (_started || !_popLayer->isTouched()) return;
    // Set before goStart, so the start is sent only once. The guard holds a reference because
    // goStart may remove this overlay, and close still runs on it afterwards.
    _started = true;
    engine::RefGuard keep(this);
    if (_delegate) _delegate->goStart();
    close();
}

void MiniGameTapLayer::close() { removeFromParentAndCleanup(true); }
