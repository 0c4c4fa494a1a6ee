// Touch listeners.
//
// EventListenerTouchOneByOne: each touch on its own. onTouchBegan returns whether the listener
//   claims the touch; only a claimed touch brings onTouchMoved / onTouchEnded / onTouchCancelled.
//   setSwallowTouches(true): a claimed touch is hidden from the listeners below.
// EventListenerTouchAllAtOnce: onTouchesBegan / Moved / Ended / Cancelled with the touches that
//   no one-by-one listener swallowed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace engine {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
    bool _swallow = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    static EventListenerTouchAllAtOnce* create();

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
};

}  // namespace engine
