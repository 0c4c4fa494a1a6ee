/*
 * Gives a window-sized node switches for key, accelerometer and touch input, each backed by one
 * listener that forwards events to the layer's virtual methods. The held listener is itself the
 * on/off state: switching on creates, stores and registers it, and switching off unregisters and
 * releases it. onEnter() registers again those still held but no longer registered. The touch mode
 * selects the listener type, so changing it while touches are on replaces the listener.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"

namespace engine {

namespace {
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The size is taken once, here; nothing in this class follows a later change of the window
    // size.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    // A clean-up unregisters the node's listeners; the switches the layer keeps bring them back.
    for (RefPtr<EventListener>* l : {&_keyboardListener, &_accelerationListener, &_touchListener})
        if (*l && !(*l)->isRegistered()) dispatcher().addEventListenerWithSceneGraphPriority(l->get(), this);
    Node::onEnter();
}

// Takes the member by reference, so the reset also turns the matching is...Enabled() to false. A
// null listener is accepted.
void Layer::dropListener(RefPtr<EventListener>& listener) {
    if (listener) dispatcher().removeEventListener(listener.get());
    listener.reset();
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    if (!enabled) {
        dropListener(_keyboardListener);
        return;
    }
    auto* l = EventListenerKeyboard::create();
    // The call is virtual, so a subclass's override receives the key. The lambda holds a plain
    // pointer to the layer and must not be called after the layer is gone.
    l->onKeyPressed = [this](int code, Event*) { onKeyPressed(code); };
    l->onKeyReleased = [this](int code, Event*) { onKeyReleased(code); };
    // This reference keeps the listener after its registration has been removed, which lets
    // onEnter() add the same one again.
    _keyboardListener = l;
    dispatcher().addEventListenerWithSceneGraphPriority(l, this);
}

void Layer::onKeyPressed(int) {}
void Layer::onKeyReleased(int) {}

void Layer::setAccelerometerEnabled(bool enabled) {
    // Comes before the early return, so the director is told on each call, even when this layer's
    // own listener does not change.
    Director::getInstance()->setAccelerometerEnabled(enabled);
    if (enabled == isAccelerometerEnabled()) return;
    if (!enabled) {
        dropListener(_accelerationListener);
        return;
    }
    auto* l = EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); });
    _accelerationListener = l;
    dispatcher().addEventListenerWithSceneGraphPriority(l, this);
}

// The interval goes to the director and is not kept in the layer.
void Layer::setAccelerometerInterval(double seconds) { Director::getInstance()->setAccelerometerInterval(seconds); }

void Layer::onAcceleration(Acceleration*, Event*) {}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        dropListener(_touchListener);
        return;
    }
    // The mode is read only when the listener is created, so it has to be set before this point or
    // through setTouchMode(), which rebuilds the listener.
    if (_touchMode == TouchMode::OneByOne) {
        auto* l = EventListenerTouchOneByOne::create();
        // Applies a choice made while touches were off; the all-at-once listener below has no such
        // setting applied.
        l->setSwallowTouches(_swallowsTouches);
        l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        _touchListener = l;
    } else {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        l->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        l->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        l->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        _touchListener = l;
    }
    dispatcher().addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == _touchMode) return;
    _touchMode = mode;
    if (isTouchEnabled()) {
        // Off and on again, because enabling alone would return early while a listener exists.
        // With touches off, the new mode just waits for the next enable.
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setSwallowsTouches(bool swallow) {
    _swallowsTouches = swallow;
    // The cast gives null when touches are off or all at once; the stored value is then used by
    // the next one-by-one listener.
    if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(_touchListener.get())) one->setSwallowTouches(swallow);
}

// The one-by-one listener passes this result on as its own answer, so a subclass that wants to
// decline some touches must override it.
bool Layer::onTouchBegan(Touch*, Event*) { return true; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}

}  // namespace engine
