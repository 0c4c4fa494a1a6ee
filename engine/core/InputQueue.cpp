/*
 * Collects host input under one mutex and hands it over in batches. The push methods build their
 * event before locking, so only the append is guarded.
 */
#include "engine/core/InputQueue.h"

namespace engine {

void InputQueue::pushTouch(int id, const Vec2& viewPoint, TouchPhase phase) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.touchId = id;
    e.viewPoint = viewPoint;
    e.phase = phase;
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(e);
}

void InputQueue::pushKey(int keyCode) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.keyCode = keyCode;
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(e);
}

void InputQueue::pushAcceleration(const Acceleration& reading) {
    InputEvent e;
    e.kind = InputEvent::Kind::Acceleration;
    e.acceleration = reading;
    std::lock_guard<std::mutex> lock(_mutex);
    _events.push_back(e);
}

// Swapping leaves the queue empty and holds the lock only briefly. Input pushed while the caller
// works through the batch waits for the next take.
std::vector<InputEvent> InputQueue::take() {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<InputEvent> out;
    out.swap(_events);
    return out;
}

void InputQueue::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _events.clear();
}

// Only a snapshot: another thread may push right after the lock is released.
size_t InputQueue::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events.size();
}

}  // namespace engine
