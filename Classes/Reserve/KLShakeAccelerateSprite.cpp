/*
 * Stores the latest accelerometer reading and tests it on the frame tick, so how often the
 * delegate is told depends on the frame rate and not on how often readings arrive. The listener's
 * lambda captures the sprite itself, so the setter, onExit and the destructor share one removal
 * routine that ends the registration. The hint arrows are separate from all this: they are
 * siblings of the sprite, moved by a timer of their own.
 */
#include "Reserve/KLShakeAccelerateSprite.h"

#include <cmath>
#include <new>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/Touch.h"

using namespace engine;

// The sprite is handed to autorelease only after initWithFile has succeeded, so until then a plain
// delete is the right way to drop it. The caller gets an autoreleased object and must retain it or
// add it to a parent to keep it.
KLShakeAccelerateSprite* KLShakeAccelerateSprite::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    auto* sprite = new (std::nothrow) KLShakeAccelerateSprite();
    if (!sprite || !sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

KLShakeAccelerateSprite::~KLShakeAccelerateSprite() { removeAccelerationListener(); }

void KLShakeAccelerateSprite::initSprite() {
    _touchEnabled = false;
    _accelerometerEnabled = false;
    _x = _y = _z = 0;
    _xLimit = _yLimit = _zLimit = kShakeLimit;
    scheduleUpdate();
}

void KLShakeAccelerateSprite::onEnter() { Sprite::onEnter(); }

void KLShakeAccelerateSprite::onExit() {
    Sprite::onExit();
    removeAccelerationListener();
}

void KLShakeAccelerateSprite::removeAccelerationListener() {
    // This guard lets the routine run twice, as it does when onExit is followed by the destructor.
    if (!_accelerationListener) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(_accelerationListener.get());
    _accelerationListener.reset();
}

void KLShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == _accelerometerEnabled) return;
    _accelerometerEnabled = enabled;
    // Off the stage only the flag changes; no listener is registered for it.
    if (!isRunning()) return;
    if (enabled) {
        removeAccelerationListener();
        auto* listener = EventListenerAcceleration::create([this](Acceleration* a, Event*) { onAcceleration(*a); });
        _accelerationListener = listener;
        Director* director = Director::getInstance();
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        director->setAccelerometerEnabled(true);
    } else {
        removeAccelerationListener();
    }
}

void KLShakeAccelerateSprite::onAcceleration(const Acceleration& reading) {
    if (!_accelerometerEnabled) return;
    _x = static_cast<float>(reading.x * kReadingScale);
    _y = static_cast<float>(reading.y * kReadingScale);
    _z = static_cast<float>(reading.z * kReadingScale);
}

void KLShakeAccelerateSprite::update(float) {
    if (!_accelerometerEnabled) return;
    // The sign is dropped, so a jolt either way counts. A reading of -1.6 g is stored as -160, and
    // 160 reaches the limit of 150; exactly 1.5 g counts too.
    const bool shaken = std::fabs(_x) >= _xLimit || std::fabs(_y) >= _yLimit || std::fabs(_z) >= _zLimit;
    if (shaken && _delegate) _delegate->didShakeSprite(this);
}

bool KLShakeAccelerateSprite::onTouchBegan(Touch*, Event*) { return true; }

// The result is in the space of the node passed in, not of that node's parent. A null argument
// gives the zero point, which a caller cannot tell from a real touch at the origin.
Vec2 KLShakeAccelerateSprite::getPointInParentNode(const Touch* touch, const Node* node) const {
    if (!touch || !node) return Vec2();
    return node->convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

Rect KLShakeAccelerateSprite::getRect() const {
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height);
}

void KLShakeAccelerateSprite::dropTips() {
    for (RefPtr<Sprite>* tip : {&_tip1, &_tip2}) {
        // The arrow leaves its parent before the reference is let go, so the pointer is still
        // valid for the call.
        if (*tip) (*tip)->removeFromParentAndCleanup(true);
        tip->reset();
    }
}

void KLShakeAccelerateSprite::startAccelerateTipAction() {
    // A second start replaces the arrows rather than leaving the old pair behind.
    dropTips();
    _tip1 = Sprite::create(kTipPicture1);
    _tip2 = Sprite::create(kTipPicture2);
    if (Node* parent = getParent()) {
        const Vec2 p = getPosition();
        const Size size = getContentSize();
        // For a 100 by 50 picture at (200, 100) the arrows rest at (140, 100) and (260, 110).
        _tip1Base = Vec2(p.x - kTipSideShare * size.width, p.y);
        _tip2Base = Vec2(p.x + kTipSideShare * size.width, p.y + kTipRiseShare * size.height);
        if (_tip1) {
            _tip1->setPosition(_tip1Base);
            parent->addChild(_tip1.get(), kTipZ);
        }
        if (_tip2) {
            _tip2->setPosition(_tip2Base);
            parent->addChild(_tip2.get(), kTipZ);
        }
    }
    _bobLimit = kTipBobLimit;
    _bob = 0;
    _dropping = true;
    schedule(&KLShakeAccelerateSprite::updateTipSpritePosition, kTipInterval);
}

void KLShakeAccelerateSprite::updateTipSpritePosition(float) {
    // The offset runs 0, 1 up to 30 and back to 0, which takes 60 calls. The equality tests catch
    // both ends because the step is always one. Positions are worked out from the stored bases, so
    // rounding never adds up.
    _bob += _dropping ? 1 : -1;
    if (_bob == _bobLimit) _dropping = false;
    if (_bob == 0) _dropping = true;
    const float drop = static_cast<float>(_bob);
    if (_tip1) _tip1->setPosition(Vec2(_tip1Base.x, _tip1Base.y - drop));
    if (_tip2) _tip2->setPosition(Vec2(_tip2Base.x, _tip2Base.y - drop));
}

void KLShakeAccelerateSprite::stopAccelerateTipAction() {
    unschedule(&KLShakeAccelerateSprite::updateTipSpritePosition);
    // The arrows are only hidden and stay held; the next start removes them.
    if (_tip1) _tip1->setVisible(false);
    if (_tip2) _tip2->setVisible(false);
}
