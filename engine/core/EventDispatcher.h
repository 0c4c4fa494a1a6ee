// The event dispatcher: hands touches, keys and accelerometer readings to listeners.
//
//   addEventListenerWithSceneGraphPriority(listener, node)   bound to a node (several per node)
//   addEventListenerWithFixedPriority(listener, priority)    not bound; < 0 before the nodes' ones,
//                                                            > 0 after them (lower first)
//   removeEventListener(listener) / removeEventListenersForTarget(node) / removeAllEventListeners()
//   dispatchTouch(id, phase, location, locationInView)       the director's input step
//   dispatchKey(keyCode) / dispatchAcceleration(reading)
//   cancelAllTouches()                                       claimed touches get cancelled
//   cancelTouchForOthers(touch, keeper)                      the touch stays with keeper's listeners;
//                                                            every other claimer is cancelled now
//   forgetNode(node) / reset()
//
// Order: listeners are asked in reverse drawing order of the whole screen (running scene, then
// the notification node; higher global z first); several listeners of one node in the order
// added. Only listeners of running, unpaused nodes are asked; a listener registered during a
// frame is first asked in the next one. Removing listeners or nodes inside a callback is safe.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    // Listeners currently registered for a node (tests and menus).
    size_t countListenersFor(const Node* node) const;

    void dispatchTouch(int id, TouchPhase phase, const Vec2& location, const Vec2& locationInView);
    void dispatchKey(int keyCode);
    void dispatchAcceleration(const Acceleration& reading);
    void cancelAllTouches();
    // Lets a node take over a touch it claimed (a scroll view that turns a press into a drag):
    // the other listeners that claimed it get their cancelled phase at once and no later phase.
    void cancelTouchForOthers(const Touch* touch, const Node* keeper);
    size_t activeTouchCount() const { return _touches.size(); }

    void forgetNode(Node* node) { removeEventListenersForTarget(node); }
    void reset();

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimers;
    };
    void add(EventListener* listener, Node* node, int priority);
    std::vector<RefPtr<EventListener>> ordered(EventListener::Kind kind) const;
    static bool isLive(const EventListener* listener);
    static bool stillClaims(const ActiveTouch& record, const EventListener* listener);
    void touchBegan(int id, const Vec2& location, const Vec2& locationInView);
    void touchFollowUp(int id, TouchPhase phase, const Vec2& location, const Vec2& locationInView);
    void allAtOnce(TouchPhase phase, Touch* touch);

    std::vector<RefPtr<EventListener>> _listeners;
    std::map<int, std::shared_ptr<ActiveTouch>> _touches;
    uint64_t _nextOrder = 0;
};

}  // namespace engine
