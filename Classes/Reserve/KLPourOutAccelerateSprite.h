// A picture poured out by tilting the device or by a touch. Each accelerometer reading turns it
// a small step towards an angle that follows the tilt, inside an angle range; when it comes down
// to the pouring angle (the range's minimum), or when it is touched, it tells its listener that
// pouring starts and stops listening. A rocking hint arrow can be shown beside it.
//
//   KLPourOutAccelerateSpriteDelegate      didChangeSpriteRotation(r) / didStartSpritePourOut(sprite)
//   KLPourOutAccelerateSprite::spriteWithFileName(file)   null when the picture cannot be had
//   initSprite()                           touch and tilt on, range 0..0, step 2, threshold 20
//   setPourOutOrientationEnum(o)           only kPourOutOrientationNormal tilts
//   setPourOutAngleRange(start, min, max)  rotation := start; the target stays where it is
//   setSpritePourOutMode(m)                tilting (the flags only) / started (listeners off)
//   setTouchEnabled / setAccelerometerEnabled / getAccelerometerStatu
//   setDelegate / getDelegate              the listener (not owned)
//   onAcceleration(reading) / onTouchBegan(touch, event)   what the listeners call
//   startAccelerateTipAction() / stopAccelerateTipAction() / updateTipSpriteRotation(dt)
//   getTipSprite() / getTargetAngle() / getPourOutMode()   what tests look at
//
// Angles are node rotations in degrees, clockwise positive. Listeners exist only while the sprite
// is running and their flag is on; there is never more than one of each.
#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/scene/Sprite.h"

namespace engine {
class EventListener;
class Touch;
}  // namespace engine

enum PourOutOrientationEnum { kPourOutOrientationNormal = 0, kPourOutOrientationOther = 1 };
enum PourOutModeEnum { kPourOutModeTilting = 0, kPourOutModeStarted = 1 };

class KLPourOutAccelerateSprite;

class KLPourOutAccelerateSpriteDelegate {
public:
    virtual void didChangeSpriteRotation(float rotation) = 0;
    virtual void didStartSpritePourOut(KLPourOutAccelerateSprite* sprite) = 0;

protected:
    ~KLPourOutAccelerateSpriteDelegate() = default;
};

class KLPourOutAccelerateSprite : public engine::Sprite {
public:
    static constexpr float kTurnStep = 2;          // degrees per reading
    static constexpr float kTargetThreshold = 20;  // degrees the tilt must change to move the target
    static constexpr float kTiltToDegrees = 300;   // x reading in g to degrees
    static constexpr float kTouchTurnSpeed = 100;  // degrees a second when poured by touch
    static constexpr int kTipSwingLimit = 40;
    static constexpr float kTipInterval = 0.01f;
    static constexpr int kTipZ = 15;
    static constexpr const char* kTipPicture = "zzgc_gj_zsjt.png";

    static KLPourOutAccelerateSprite* spriteWithFileName(const char* file);
    ~KLPourOutAccelerateSprite() override;

    virtual void initSprite();
    virtual KLPourOutAccelerateSpriteDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(KLPourOutAccelerateSpriteDelegate* delegate) { _delegate = delegate; }
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onAcceleration(const engine::Acceleration& reading);

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return _accelerometerEnabled; }
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { _orientation = orientation; }
    void setPourOutAngleRange(float start, float minimum, float maximum);
    void setSpritePourOutMode(PourOutModeEnum mode);
    PourOutModeEnum getPourOutMode() const { return _mode; }
    float getTargetAngle() const { return _targetAngle; }

    engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node) const;
    engine::Rect getRect() const;

    void startSpritePourOutInTouchCallFunc();
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    void updateTipSpriteRotation(float dt);
    void tipSpriteRemoveCallFunc(engine::Node* node);
    engine::Sprite* getTipSprite() const { return _tip.get(); }

protected:
    KLPourOutAccelerateSprite() = default;

private:
    void addTouchListener();
    void addAccelerationListener();
    void removeTouchListener();
    void removeAccelerationListener();
    void startPouring();

    KLPourOutAccelerateSpriteDelegate* _delegate = nullptr;  // not owned
    engine::RefPtr<engine::Sprite> _tip;                     // held: it is not always added to a parent
    engine::RefPtr<engine::EventListener> _accelerationListener;
    bool _touchEnabled = false;
    bool _accelerometerEnabled = false;
    engine::RefPtr<engine::EventListener> _touchListener;
    PourOutOrientationEnum _orientation = kPourOutOrientationNormal;
    PourOutModeEnum _mode = kPourOutModeTilting;
    float _minAngle = 0, _maxAngle = 0;
    float _targetAngle = 0;
    float _step = 0;
    float _threshold = 0;
    int _swingLimit = 0;
    int _swing = 0;
    bool _swingingOut = false;
};
