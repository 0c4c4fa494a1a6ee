/*
 * Lets a finger drag a sprite and reports the drag to a delegate. onEnter registers a touch
 * listener whose callbacks lead to onTouchBegan, onTouchMoved and onTouchEnded. These share
 * _dragging, which marks a claimed touch, and _lastTouchPoint, the finger's last place in the
 * parent's space. Hit tests use the sprite's own space instead, where getRect is defined.
 */
#include "AppFrame/KLTouchableSprite.h"

#include <algorithm>
#include <new>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/platform/Application.h"

using namespace engine;

namespace {
constexpr float kNarrowPhoneWidth = 320;
}

KLTouchableSprite* KLTouchableSprite::create(const char* file) {
    if (!file) return nullptr;
    auto* sprite = new (std::nothrow) KLTouchableSprite();
    if (!sprite || !sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

KLTouchableSprite::~KLTouchableSprite() {
    // The listener's callbacks hold a bare this, so it must not outlive the sprite.
    if (_listener) Director::getInstance()->getEventDispatcher()->removeEventListener(_listener.get());
}

// Leaves _delegate and _listener as they are.
void KLTouchableSprite::initSprite() {
    _touchEnabled = true;
    _dragging = false;
    _lastTouchPoint = Vec2();
    _rect = Rect();
    _rectSet = false;
    _moveDelegateOnExit = true;
    _touchPriority = kDefaultTouchPriority;
    _needUsedToolLevel = kNoToolLevel;
}

void KLTouchableSprite::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    // Enabling again under the same finger does not resume the drag; a new touch has to be
    // claimed.
    if (!enabled) _dragging = false;
}

void KLTouchableSprite::setRect(Rect rect) {
    _rect = rect;
    // The flag, not the rectangle's size, marks a custom box, so even an empty one replaces the
    // default until initSprite runs.
    _rectSet = true;
}

Rect KLTouchableSprite::getRect() const {
    if (_rectSet) return _rect;
    const Size size = getContentSize();
    const float side = shouldShowHighRetinaImages() ? kMinimumHitSideHighResolution : kMinimumHitSide;
    const float w = std::max(size.width, side);
    const float h = std::max(size.height, side);
    // Half the growth goes to each side. A 30 by 80 picture with a minimum side of 50 gets (-10,
    // 0, 50, 80).
    return Rect(-(w - size.width) / 2, -(h - size.height) / 2, w, h);
}

bool KLTouchableSprite::shouldShowHighRetinaImages() {
    Application* app = Application::getInstance();
    // Without an application object the answer is that of Android: false.
    const Platform platform = app ? app->getTargetPlatform() : Platform::Android;
    if (platform == Platform::iPad) return true;
    return platform == Platform::iPhone && Director::getInstance()->getWinSize().width > kNarrowPhoneWidth;
}

void KLTouchableSprite::onEnter() {
    Sprite::onEnter();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // One listener at a time: a covered scene enters again without having been cleaned up.
    if (_listener) dispatcher->removeEventListener(_listener.get());
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    // A cancelled touch ends the drag like a lifted finger, so the delegate still hears the end.
    _listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

// The listener is not removed here; the next onEnter replaces it or the destructor removes it.
void KLTouchableSprite::onExit() { Sprite::onExit(); }

bool KLTouchableSprite::shownWithAncestors() const {
    // A sprite's own flag stays visible under a hidden parent, so the whole chain is checked.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

Vec2 KLTouchableSprite::pointInParent(const Touch* touch) const {
    const Node* parent = getParent();
    // Positions are in the parent's space, so finger steps must be too: under a parent scaled to
    // 0.5, 10 window points are 20 units.
    return parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
}

bool KLTouchableSprite::onTouchBegan(Touch* touch, Event*) {
    if (!_touchEnabled || !shownWithAncestors()) return false;
    // A finger that misses the sprite leaves a drag in progress alone: only a touch the sprite
    // claims starts (or restarts) one.
    if (!getRect().containsPoint(convertTouchToNodeSpace(touch))) return false;
    _dragging = true;
    if (_delegate) {
        _delegate->didStartMovingSprite(this);
        _delegate->didStartMovingSpriteWithTouch(this, touch);
    }
    // Taken after the delegate calls, so if the delegate moves the sprite to another parent, the
    // drag starts in that parent's space.
    _lastTouchPoint = pointInParent(touch);
    return true;
}

void KLTouchableSprite::onTouchMoved(Touch* touch, Event*) {
    if (!_touchEnabled) return;
    const Vec2 q = pointInParent(touch);
    if (!_dragging) return;
    // Adding only the finger's step keeps the grip point: a sprite at (100, 100) held at (110, 95)
    // goes to (105, 105) when the finger reaches (115, 100).
    setPosition(getPosition() + (q - _lastTouchPoint));
    _lastTouchPoint = q;
    if (_delegate) {
        _delegate->didMoveSprite(this);
        _delegate->didMoveSpriteWithTouch(this, touch);
    }
}

void KLTouchableSprite::onTouchEnded(Touch* touch, Event*) {
    if (!_touchEnabled || !_dragging) return;
    // Cleared before the reports, so isDragging() is already false inside them.
    _dragging = false;
    if (_delegate) {
        _delegate->didEndMovingSprite(this);
        _delegate->didEndMovingSpriteWithTouch(this, touch);
    }
}
