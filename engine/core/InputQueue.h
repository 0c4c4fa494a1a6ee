// Input from the host (touches, keys, accelerometer readings), queued from any thread and taken
// by the frame loop at its input step, in arrival order.
//
//   pushTouch(id, viewPoint, phase) / pushKey(code) / pushAcceleration(reading)
//   take()      everything queued so far
//   clear()
#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Event.h"
#include "engine/core/Touch.h"

namespace engine {

struct InputEvent {
    enum class Kind { Touch, Key, Acceleration } kind = Kind::Touch;
    int touchId = 0;
    Vec2 viewPoint;
    TouchPhase phase = TouchPhase::Began;
    int keyCode = 0;
    Acceleration acceleration;
};

class InputQueue {
public:
    void pushTouch(int id, const Vec2& viewPoint, TouchPhase phase);
    void pushKey(int keyCode);
    void pushAcceleration(const Acceleration& reading);
    std::vector<InputEvent> take();
    void clear();
    size_t size() const;

private:
    mutable std::mutex _mutex;
    std::vector<InputEvent> _events;
};

}  // namespace engine
