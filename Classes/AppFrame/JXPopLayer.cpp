/*
 * Builds a modal layer, catches the touches that reach it and takes it off the screen together
 * with its background sprite. The factories share one allocate-and-init helper; init alone
 * registers the touch listener, while initPlain does the setup common to both kinds. Self
 * dismissal, the dialog buttons and closeView end in the same removeFromParent override, so
 * clean-up has one place. A target set beforehand is told when the layer enters and leaves the
 * scene.
 */
#include "AppFrame/JXPopLayer.h"

#include <cstdarg>
#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXUtilities.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace JXUI {

// fill runs the init step and reports success. On failure the layer has not been autoreleased yet,
// so it is deleted here and the caller gets null.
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
    // A null second ends the list before the variable arguments are read. Otherwise the list must
    // end in a real null pointer such as nullptr, or va_arg reads past it. A null first is skipped
    // while the others are still added.
    if (!layer || !second) return layer;
    layer->addChild(second);
    va_list rest;
    va_start(rest, second);
    while (engine::Node* child = va_arg(rest, engine::Node*)) layer->addChild(child);
    va_end(rest);
    return layer;
}

JXPopLayer* JXPopLayer::create(const char* background, engine::Node* scene, const char* titleBackground,
                               const char* backNormal, const char* backSelected, const char* rightNormal,
                               const char* rightSelected, const char* icon) {
    JXPopLayer* layer = create();
    if (!layer) return nullptr;
    const engine::Vec2 centre(kSizeDevice.width / 2, kSizeDevice.height / 2);
    if (background) {
        if (engine::Sprite* sprite = engine::Sprite::create(background)) {
            layer->setBackgroundSprite(sprite);
            sprite->setPosition(centre);
            // With a scene given, the sprite hangs there and not under the layer, so removing the
            // layer alone would leave it on screen; removeFromParent takes it off through
            // _backgroundSprite.
            if (scene) {
                sprite->setScale(JXUtilities::calculateFillScaleTimes(kSizeDevice));
                scene->addChild(sprite);
            } else {
                layer->addChild(sprite);
            }
        }
    }
    if (titleBackground && layer->setTitleBackground(titleBackground)) {
        if (backNormal) layer->addTitleButton(backNormal, backSelected, false);
        if (rightNormal) layer->addTitleButton(rightNormal, rightSelected, true);
    }
    if (icon) layer->setIcon(icon);
    return layer;
}

void JXPopLayer::addTitleButton(const char* normal, const char* selected, bool atRight) {
    auto* item = engine::MenuItemImage::create(normal, selected ? selected : "", this, &JXPopLayer::goBackCallBack);
    if (!item) return;
    const engine::Size title = _titleBackground->getContentSize();
    const float halfWidth = item->getContentSize().width / 2;
    // The strip starts at the left screen edge, so x on it equals x on the screen: with a 640-wide
    // screen and an 80-wide item, the centres lie at 40 and 600.
    item->setPosition(atRight ? kSizeDevice.width - halfWidth : halfWidth, title.height / 2);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    _titleBackground->addChild(menu);
    // With a button in place, closing is left to it; otherwise the first touch the layer claims
    // would remove the dialog.
    setIsSelfDismiss(false);
}

engine::Sprite* JXPopLayer::setTitleBackground(const char* picture) {
    if (_titleBackground) {
        _titleBackground->removeFromParentAndCleanup(true);
        _titleBackground = nullptr;
        _icon = nullptr;  // it sat on the old strip
    }
    engine::Sprite* strip = picture ? engine::Sprite::create(picture) : nullptr;
    if (!strip) return nullptr;
    strip->setAnchorPoint(engine::Vec2(0, 1));
    strip->setPosition(0, kSizeDevice.height);
    addChild(strip);
    _titleBackground = strip;
    return strip;
}

void JXPopLayer::setIcon(const char* picture) {
    if (!_titleBackground || !picture) return;
    if (_icon) {
        _icon->removeFromParentAndCleanup(true);
        _icon = nullptr;
    }
    engine::Sprite* icon = engine::Sprite::create(picture);
    if (!icon) return;
    const engine::Size title = _titleBackground->getContentSize();
    icon->setPosition(title.width / 2, title.height / 2);
    _titleBackground->addChild(icon);
    _icon = icon;
}

void JXPopLayer::goBackCallBack(engine::Ref*) { removeFromParent(); }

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
    // isVisible covers just the node itself, so the chain is walked up to the root; one hidden
    // ancestor is enough.
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return true;
    return false;
}

bool JXPopLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::log("pop layer: touch %d began", touch ? touch->getID() : -1);
    if (hiddenOnScreen()) return false;
    // The touch is still claimed after the layer goes, so this tap does not reach what lies
    // beneath. Nothing of the layer may be used after this call, which can free it.
    if (_isSelfDismiss) removeFromParent();
    return true;
}

void JXPopLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::logDebug("pop layer: touch %d moved", touch ? touch->getID() : -1);
}

void JXPopLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::log("pop layer: touch %d ended", touch ? touch->getID() : -1);
}

void JXPopLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void JXPopLayer::removeFromParent() {
    // The layer may be held only by its parent: keep it alive while it tidies up.
    engine::RefGuard keep(this);
    engine::LayerColor::removeFromParentAndCleanup(true);
    // The parent test covers a sprite that was never added or has already been detached.
    if (_backgroundSprite && _backgroundSprite->getParent()) _backgroundSprite->removeFromParentAndCleanup(true);
}

void JXPopLayer::closeView(engine::Node*) { removeFromParent(); }

void JXPopLayer::onEnter() {
    engine::LayerColor::onEnter();
    // The layer does not keep the target alive, so the target must outlive it or be cleared with
    // setTarget(nullptr); the selector must belong to the target's real class.
    if (_target && _onEnterSelector) (_target->*_onEnterSelector)(this);
}

void JXPopLayer::onExit() {
    engine::LayerColor::onExit();
    if (_target && _onExitSelector) (_target->*_onExitSelector)(this);
}

}  // namespace JXUI
