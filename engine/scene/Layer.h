// A layer: a window-sized node (anchor (0.5, 0.5), positioned by its lower-left corner) that can
// switch on device keys, the accelerometer and touches of its own.
//
//   Layer::create()
//   setKeyboardEnabled(bool)                 virtual onKeyPressed(keyCode) / onKeyReleased(keyCode);
//                                            the back key is kKeyCodeBack (6)
//   setAccelerometerEnabled(bool)            virtual onAcceleration(reading, event)
//   setAccelerometerInterval(seconds)
//   setTouchEnabled(bool) / setTouchMode(mode) / setSwallowsTouches(bool)
//                                            virtual onTouchBegan / Moved / Ended / Cancelled (one by
//                                            one) or onTouchesBegan / ... (all at once, the default)
//
// What is switched on stays on: a layer cleaned up and added again hears keys, readings and
// touches as before.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

class Layer : public Node {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
    void onEnter() override;

    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return _keyboardListener.get() != nullptr; }
    virtual void onKeyPressed(int keyCode);
    virtual void onKeyReleased(int keyCode);

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return _accelerationListener.get() != nullptr; }
    void setAccelerometerInterval(double seconds);
    virtual void onAcceleration(Acceleration* reading, Event* event);

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener.get() != nullptr; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return _touchMode; }
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return _swallowsTouches; }
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

protected:
    Layer() = default;

private:
    void dropListener(RefPtr<EventListener>& listener);

    RefPtr<EventListener> _keyboardListener;
    RefPtr<EventListener> _accelerationListener;
    RefPtr<EventListener> _touchListener;
    TouchMode _touchMode = TouchMode::AllAtOnce;
    bool _swallowsTouches = true;
};

}  // namespace engine
