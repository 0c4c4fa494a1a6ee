// Accelerometer readings for a node, delivered at the frame's input step.
//
//   EventListenerAcceleration::create(fn)     fn(Acceleration*, Event*)
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerAcceleration : public EventListener {
public:
    using Handler = std::function<void(Acceleration*, Event*)>;
    static EventListenerAcceleration* create(Handler fn);
    Handler onAcceleration;

private:
    EventListenerAcceleration() : EventListener(Kind::Acceleration) {}
};

}  // namespace engine
