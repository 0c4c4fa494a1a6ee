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
//   cancelTouchesOf(node)                                    the node stopped running (Node::onExit)
//   forgetNode(node) / reset()
//
// Order: listeners are asked in reverse drawing order of the whole screen (running scene, then
// the notification node; higher global z first); several listeners of one node in the order
// added. The order is kept until the tree, the running scene or the listeners change. Only
// listeners of running, unpaused nodes are asked; a listener registered during a frame is first
// asked in the next one. Removing listeners or nodes inside a callback is safe. Adding and
// removing a listener cost the same however many are registered.
//
// A touch that a one-by-one listener swallowed at its start never reaches the all-at-once
// listeners, in any later phase either. When the node of a listener that claimed a touch stops
// running (its scene is covered or replaced, or it leaves the tree), that listener gets one
// cancelled phase at once, unless it is the one handling that touch at that moment, and no later
// phase of the touch.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <memory_resource>
#include <unordered_map>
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
    void cancelTouchesOf(const Node* node);
    size_t activeTouchCount() const { return _touches.size(); }

    void forgetNode(Node* node) { removeEventListenersForTarget(node); }
    // Drops every touch in progress without telling anyone (the director's reset).
    void forgetTouches() { _touches.clear(); }
    void reset();

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimers;
        bool swallowed = false;  // hidden from the all-at-once listeners for its whole life
    };
    using Order = std::vector<RefPtr<EventListener>>;
    struct CachedOrder {
        std::shared_ptr<const Order> order;
        uint64_t treeRevision = 0;
        uint64_t sceneChanges = 0;
        const Node* notificationNode = nullptr;
    };
    static constexpr size_t kKinds = 4;
    void add(EventListener* listener, Node* node, int priority);
    // The listeners of a kind in asking order, kept until the tree, the running scene or that kind's
    // listeners change; shared, so a dispatch keeps its own while its handlers change them.
    std::shared_ptr<const Order> ordered(EventListener::Kind kind);
    Order buildOrder(EventListener::Kind kind) const;
    size_t countOf(EventListener::Kind kind) const { return _kindCount[static_cast<size_t>(kind)]; }
    void callOneByOne(const ActiveTouch& record, EventListener* listener, TouchPhase phase);
    static bool isLive(const EventListener* listener);
    static bool stillClaims(const ActiveTouch& record, const EventListener* listener);
    void touchBegan(int id, const Vec2& location, const Vec2& locationInView);
    void touchFollowUp(int id, TouchPhase phase, const Vec2& location, const Vec2& locationInView);
    void allAtOnce(TouchPhase phase, Touch* touch);

    // Every registered listener, in no particular order (the asking order is built from their
    // registration order); each knows its slot, so removal swaps the last one into it.
    std::vector<RefPtr<EventListener>> _listeners;
    // The listeners of each node, in the order added; from a pool of its own, so the index does not
    // scatter the nodes and listeners.
    std::pmr::unsynchronized_pool_resource _indexMemory;
    std::pmr::unordered_map<const Node*, std::pmr::vector<EventListener*>> _byNode{&_indexMemory};
    std::map<int, std::shared_ptr<ActiveTouch>> _touches;
    uint64_t _nextOrder = 0;
    std::array<size_t, kKinds> _kindCount{};
    std::array<CachedOrder, kKinds> _orders;
    // The one-by-one calls in progress: (touch, listener).
    std::vector<std::pair<const Touch*, const EventListener*>> _handling;
};

}  // namespace engine
