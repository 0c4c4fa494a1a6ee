#include "AppFrame/JXPopLayer.h"

#include <cstdarg>
#include <new>

#include "AppFrame/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"

namespace JXUI {

template <class Fill>
JXPopLayer* JXPopLayer::make(Fill fill) {
    JXPopLayer* layer = new (std::nothrow) JXPopLayer();
    if (layer && fill(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

JXPopLayer* JXPopLayer::create() {
    return make([](JXPopLayer* layer) { return layer->init(); });
}

JXPopLayer* JXPopLayer::create(engine::Node* child) {
    return make([child](JXPopLayer* layer) {
        if (!layer->initPlain()) return false;
        if (child) layer->addChild(child);
        return true;
    });
}

JXPopLayer* JXPopLayer::create(engine::Node* first, engine::Node* second, ...) {
    JXPopLayer* layer = create(first);
    if (!layer || !second) return layer;
    layer->addChild(second);
    va_list rest;
    va_start(rest, second);
    while (engine::Node* child = va_arg(rest, engine::Node*)) layer->addChild(child);
    va_end(rest);
    return layer;
}

bool JXPopLayer::init() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return initPlain();
}

bool JXPopLayer::initPlain() {
    if (!engine::LayerColor::init()) return false;
    const float w = kSizeDevice.width, h = kSizeDevice.height;
    _touchFrame = engine::Rect(0, h, w, h);
    _unTouchFrame = engine::Rect(-w, -h, 0, 0);
    return true;
}

bool JXPopLayer::hiddenOnScreen() const {
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return true;
    return false;
}

bool JXPopLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::log("pop layer: touch %d began", touch ? touch->getID() : -1);
    if (hiddenOnScreen()) return false;
    if (_isSelfDismiss) removeFromParent();
    return true;
}

void JXPopLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::log("pop layer: touch %d moved", touch ? touch->getID() : -1);
}

void JXPopLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::log("pop layer: touch %d ended", touch ? touch->getID() : -1);
}

void JXPopLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void JXPopLayer::removeFromParent() {
    // The layer may be held only by its parent: keep it alive while it tidies up.
    engine::RefGuard keep(this);
    engine::LayerColor::removeFromParentAndCleanup(true);
    if (_backgroundSprite && _backgroundSprite->getParent()) _backgroundSprite->removeFromParentAndCleanup(true);
}

void JXPopLayer::closeView(engine::Node*) { removeFromParent(); }

void JXPopLayer::onEnter() {
    engine::LayerColor::onEnter();
    if (_target && _onEnterSelector) (_target->*_onEnterSelector)(this);
}

void JXPopLayer::onExit() {
    engine::LayerColor::onExit();
    if (_target && _onExitSelector) (_target->*_onExitSelector)(this);
}

}  // namespace JXUI
