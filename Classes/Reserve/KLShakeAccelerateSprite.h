// A picture that notices a shake of the device. Once its accelerometer is switched on while it is
// on the stage, it keeps the latest reading and checks it every frame: while any axis reaches
// 1.5 g it tells its listener, frame after frame. Two bobbing hint arrows can be shown beside it.
//
//   KLShakeAccelerateSpriteDelegate        didShakeSprite(sprite)
//   KLShakeAccelerateSprite::spriteWithFileName(file)   null when the picture cannot be had
//   initSprite()                           accelerometer off, limits 150, per-frame test on
//   setAccelerometerEnabled(on)            registers or drops the listener only while running
//   getAccelerometerStatu() / hasAccelerationListener()
//   onAcceleration(reading)                keeps x, y, z times 100
//   update(dt)                             the shake test
//   setDelegate / getDelegate              the listener (not owned)
//   setTouchEnabled(on) / onTouchBegan     kept for the interface; they do nothing
//   getPointInParentNode(touch, node) / getRect()
//   startAccelerateTipAction() / stopAccelerateTipAction() / updateTipSpritePosition(dt)
//   getTipSprite1() / getTipSprite2()
//
// Leaving the stage drops the listener but keeps the flag: switch it off and on again while
// running to listen once more.
#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/scene/Sprite.h"

namespace engine {
class EventListener;
class Touch;
}  // namespace engine

class KLShakeAccelerateSprite;

class KLShakeAccelerateSpriteDelegate {
public:
    virtual void didShakeSprite(KLShakeAccelerateSprite* sprite) = 0;

protected:
    ~KLShakeAccelerateSpriteDelegate() = default;
};

class KLShakeAccelerateSprite : public engine::Sprite {
public:
    static constexpr float kReadingScale = 100;  // g to reading units
    static constexpr float kShakeLimit = 150;    // 1.5 g
    static constexpr int kTipBobLimit = 30;
    static constexpr float kTipInterval = 0.01f;
    static constexpr int kTipZ = 2;
    static constexpr float kTipSideShare = 0.6f;  // of the picture's width, either side
    static constexpr float kTipRiseShare = 0.2f;  // of its height, for the right arrow
    static constexpr const char* kTipPicture1 = "zzgc_gj_jt_1.png";
    static constexpr const char* kTipPicture2 = "zzgc_gj_jt_2.png";

    static KLShakeAccelerateSprite* spriteWithFileName(const char* file);
    ~KLShakeAccelerateSprite() override;

    virtual void initSprite();
    virtual KLShakeAccelerateSpriteDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(KLShakeAccelerateSpriteDelegate* delegate) { _delegate = delegate; }
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onAcceleration(const engine::Acceleration& reading);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return _accelerometerEnabled; }
    bool hasAccelerationListener() const { return _accelerationListener.get() != nullptr; }
    void setTouchEnabled(bool) {}

    engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node) const;
    engine::Rect getRect() const;

    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    void updateTipSpritePosition(float dt);
    engine::Sprite* getTipSprite1() const { return _tip1.get(); }
    engine::Sprite* getTipSprite2() const { return _tip2.get(); }

protected:
    KLShakeAccelerateSprite() = default;

private:
    void removeAccelerationListener();
    void dropTips();

    KLShakeAccelerateSpriteDelegate* _delegate = nullptr;  // not owned
    engine::RefPtr<engine::EventListener> _accelerationListener;
    bool _touchEnabled = false;
    bool _accelerometerEnabled = false;
    float _x = 0, _xLimit = 0;
    float _y = 0, _yLimit = 0;
    float _z = 0, _zLimit = 0;
    engine::RefPtr<engine::Sprite> _tip1, _tip2;  // held: they are not always added to a parent
    engine::Vec2 _tip1Base, _tip2Base;
    int _bobLimit = 0;
    int _bob = 0;
    bool _dropping = false;
};
