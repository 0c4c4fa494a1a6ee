/*
 * Turns a picture step by step towards an angle taken from accelerometer readings, and reports
 * each turn and the start of pouring to a delegate. The enabled flags say what is wanted; onEnter,
 * onExit and the setters bring the registered listeners in line with them. Pouring starts either
 * from onAcceleration, near the minimum angle, or from onTouchBegan, after a timed turn to that
 * angle. The hint arrow runs apart from this, on its own scheduled update.
 */
#include "Reserve/KLPourOutAccelerateSprite.h"

#include <cmath>
#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"

using namespace engine;

KLPourOutAccelerateSprite* KLPourOutAccelerateSprite::spriteWithFileName(const char* file) {
    if (!file) return nullptr;
    auto* sprite = new (std::nothrow) KLPourOutAccelerateSprite();
    if (!sprite || !sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    // The flags must be set before the sprite enters a scene, because onEnter reads them to
    // register listeners.
    sprite->initSprite();
    sprite->autorelease();
    return sprite;
}

// The listeners' callbacks hold a bare pointer to this sprite, so they must not outlive it.
KLPourOutAccelerateSprite::~KLPourOutAccelerateSprite() {
    removeTouchListener();
    removeAccelerationListener();
}

void KLPourOutAccelerateSprite::initSprite() {
    _touchEnabled = true;
    _accelerometerEnabled = true;
    _orientation = kPourOutOrientationNormal;
    _mode = kPourOutModeTilting;
    _minAngle = _maxAngle = _targetAngle = 0;
    _step = kTurnStep;
    _threshold = kTargetThreshold;
    Director* director = Director::getInstance();
    director->setAccelerometerEnabled(true);
    // One reading per frame is asked for. As each reading turns the sprite by at most one step,
    // this also sets the speed: 2 degrees at 60 readings a second is 120 degrees a second.
    director->setAccelerometerInterval(director->getAnimationInterval());
}

void KLPourOutAccelerateSprite::addTouchListener() {
    // Keeps a second call from registering another listener and losing hold of the first.
    if (_touchListener) return;
    auto* listener = EventListenerTouchOneByOne::create();
    // The touch stays available to whatever else listens for it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void KLPourOutAccelerateSprite::addAccelerationListener() {
    if (_accelerationListener) return;
    auto* listener = EventListenerAcceleration::create([this](Acceleration* a, Event*) { onAcceleration(*a); });
    _accelerationListener = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void KLPourOutAccelerateSprite::removeTouchListener() {
    if (!_touchListener) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener.get());
    _touchListener.reset();
}

void KLPourOutAccelerateSprite::removeAccelerationListener() {
    if (!_accelerationListener) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(_accelerationListener.get());
    _accelerationListener.reset();
}

void KLPourOutAccelerateSprite::onEnter() {
    if (_touchEnabled) addTouchListener();
    Sprite::onEnter();
    if (_accelerometerEnabled) addAccelerationListener();
}

void KLPourOutAccelerateSprite::onExit() {
    // Whatever is registered goes, even if a flag was changed by hand while running.
    removeTouchListener();
    Sprite::onExit();
    removeAccelerationListener();
}

void KLPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    if (enabled) {
        // Before the sprite runs, only the flag is recorded; onEnter registers the listener later.
        if (isRunning()) addTouchListener();
    } else {
        removeTouchListener();
    }
    _touchEnabled = enabled;
}

void KLPourOutAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == _accelerometerEnabled) return;
    _accelerometerEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) addAccelerationListener();
    else removeAccelerationListener();
}

void KLPourOutAccelerateSprite::setPourOutAngleRange(float start, float minimum, float maximum) {
    // With another orientation the whole call is ignored, the start rotation included.
    if (_orientation != kPourOutOrientationNormal) return;
    setRotation(start);
    _minAngle = minimum;
    _maxAngle = maximum;
}

void KLPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    _mode = mode;
    // Tilting writes the flags directly, so registration follows at the next onEnter. Started goes
    // through the setters, which drop the listeners at once.
    if (mode == kPourOutModeTilting) {
        _accelerometerEnabled = true;
        _touchEnabled = false;
    } else if (mode == kPourOutModeStarted) {
        setTouchEnabled(false);
        setAccelerometerEnabled(false);
    }
}

Vec2 KLPourOutAccelerateSprite::getPointInParentNode(const Touch* touch, const Node* node) const {
    if (!touch || !node) return Vec2();
    return node->convertToNodeSpace(Director::getInstance()->convertToGL(touch->getLocationInView()));
}

Rect KLPourOutAccelerateSprite::getRect() const {
    // The rectangle is in the sprite's own space, starting at its corner. It fits a point
    // converted with this sprite as the node, so the rotation needs no extra handling.
    const Size size = getContentSize();
    return Rect(0, 0, size.width, size.height);
}

void KLPourOutAccelerateSprite::startPouring() {
    // Both inputs are off before the delegate is told, so what it switches on in its callback
    // stays on.
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
    if (_delegate) _delegate->didStartSpritePourOut(this);
}

void KLPourOutAccelerateSprite::onAcceleration(const Acceleration& reading) {
    if (!_accelerometerEnabled || _mode != kPourOutModeTilting || _orientation != kPourOutOrientationNormal) return;
    // Only a negative x moves the target. Other readings keep the last target, and the sprite goes
    // on turning towards it.
    if (reading.x < 0) {
        const float tilt = static_cast<float>(reading.x * kTiltToDegrees);
        // Small changes are ignored so that a trembling hand does not move the target. With a
        // range of -90 to 0 and target 0, x = -0.05 gives -15 and changes nothing; x = -0.1 gives
        // -30, which becomes the target.
        if (std::fabs(_targetAngle - tilt) > _threshold) {
            _targetAngle = tilt > _maxAngle ? _maxAngle : tilt < _minAngle ? _minAngle : tilt;
        }
    }
    const float r = getRotation();
    if (_minAngle <= r && r <= _maxAngle) {
        // Within one step of the target the sprite rests instead of rocking around it. With
        // minimum and target at -90 and step 2, a rotation of -86 turns to -88, one step above the
        // minimum, and pouring starts there.
        const bool farFromTarget = std::fabs(r - _targetAngle) > _step;
        if (r <= _targetAngle && farFromTarget) {
            const float turned = r + _step;
            setRotation(turned > _maxAngle ? _maxAngle : turned);
        } else if (r > _targetAngle && farFromTarget) {
            const float turned = r - _step;
            setRotation(turned);
            // The pour begins on the reading that brings the rotation one step above the minimum.
            if (turned == _minAngle + _step) {
                startPouring();
                // This reading reports the start of pouring and no rotation change.
                return;
            }
            if (turned < _minAngle) setRotation(_minAngle);
        }
    }
    // Sent even when the rotation did not change, for instance while resting at the target.
    if (_delegate) _delegate->didChangeSpriteRotation(getRotation());
}

bool KLPourOutAccelerateSprite::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = getPointInParentNode(touch, this);
    if (getRect().containsPoint(p)) {
        // From -30 to a minimum of -90 the turn is -60 degrees, which takes 0.6 seconds at
        // kTouchTurnSpeed.
        const float turn = _minAngle - getRotation();
        const float seconds = std::fabs(turn) / kTouchTurnSpeed;
        // The callback sets the exact minimum, so rounding in the timed turn leaves no trace, and
        // only then reports the pour.
        runAction(Sequence::create(RotateBy::create(seconds, turn), CallFunc::create([this]() {
                                       setRotation(_minAngle);
                                       startSpritePourOutInTouchCallFunc();
                                   })));
        // Drops both listeners while the turn runs, so a second touch cannot start another turn
        // and readings cannot work against it.
        setSpritePourOutMode(kPourOutModeStarted);
    }
    // Touches outside the picture are claimed as well, though without any effect here.
    return true;
}

void KLPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (_delegate) _delegate->didStartSpritePourOut(this);
}

void KLPourOutAccelerateSprite::startAccelerateTipAction() {
    // Ends an earlier hint first, so there is one arrow and one running update.
    stopAccelerateTipAction();
    _tip = Sprite::create(kTipPicture);
    if (_tip && getParent()) {
        // The arrow becomes a sibling, so it shares the sprite's coordinates but does not turn
        // with it. Without a parent it is held but not shown.
        _tip->setPosition(getPosition());
        getParent()->addChild(_tip.get(), kTipZ);
    }
    _swingLimit = kTipSwingLimit;
    _swing = 0;
    _swingingOut = true;
    schedule(&KLPourOutAccelerateSprite::updateTipSpriteRotation, kTipInterval);
}

void KLPourOutAccelerateSprite::updateTipSpriteRotation(float) {
    // Counts from 0 up to 40 and back, so 80 calls make one full swing. The minus sign below makes
    // the arrow rock between 0 and -40 degrees, counterclockwise.
    _swing += _swingingOut ? 1 : -1;
    if (_swing == _swingLimit) _swingingOut = false;
    if (_swing == 0) _swingingOut = true;
    if (_tip) _tip->setRotation(static_cast<float>(-_swing));
}

void KLPourOutAccelerateSprite::stopAccelerateTipAction() {
    unschedule(&KLPourOutAccelerateSprite::updateTipSpriteRotation);
    // The arrow leaves its parent before the held reference is dropped; with no arrow there is
    // only the update to stop.
    if (_tip) {
        _tip->removeFromParentAndCleanup(true);
        _tip.reset();
    }
}

void KLPourOutAccelerateSprite::tipSpriteRemoveCallFunc(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}
