/*
 * Keeps the registered listeners and turns touches, keys and accelerometer readings into calls of
 * their handlers. A dispatch looks at the count of its kind, takes that kind's kept asking order
 * and tests each listener with isLive just before calling it. A touch has a record in _touches
 * from its began phase to its ended or cancelled one, and that record carries who claimed it and
 * whether it was swallowed. Handlers may call back into the dispatcher, so the loops walk copies
 * or shared orders and hold references to what they are calling.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"

namespace engine {

// Both public add methods end here; a null node marks a fixed-priority listener. The listener goes
// into the flat list, into its node's index if it has one, and into the count of its kind, and
// removeEventListener has to undo all three.
void EventDispatcher::add(EventListener* listener, Node* node, int priority) {
    if (!listener) {
        logError("events: add of a null listener");
        return;
    }
    if (listener->_registered) {
        logError("events: a listener can be added only once");
        return;
    }
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = priority;
    // With this stamp isLive refuses the listener until the clock advances: one added in frame 7
    // is first asked in frame 8, even if it joins the order earlier.
    listener->_frame = FrameClock::current();
    listener->_order = ++_nextOrder;
    // Read before the append, so it is the index the listener is about to get.
    listener->_slot = _listeners.size();
    _listeners.emplace_back(listener);
    if (node) _byNode[node].push_back(listener);
    ++_kindCount[static_cast<size_t>(listener->_kind)];
    // Only this kind's order goes stale. A dispatch already walking the old one holds its own
    // shared pointer to it.
    _orders[static_cast<size_t>(listener->_kind)] = CachedOrder();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        logError("events: a scene-graph listener needs a node");
        return;
    }
    // The 0 plays no part in sorting, as buildOrder uses the node's rank for bound listeners.
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        logError("events: fixed priority 0 is kept for scene-graph listeners");
        return;
    }
    add(listener, nullptr, priority);
}

// Does nothing for null or for a listener that is not registered, so removing twice is harmless.
// Clearing _registered also silences it in orders and touch records that still refer to it,
// because isLive tests that flag.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    assert(listener->_slot < _listeners.size() && _listeners[listener->_slot].get() == listener);
    RefPtr<EventListener> keep(listener);  // until it is out of every list
    listener->_registered = false;
    if (const Node* node = listener->_node) {
        auto mine = _byNode.find(node);
        if (mine != _byNode.end()) {
            std::pmr::vector<EventListener*>& list = mine->second;
            auto at = std::find(list.begin(), list.end(), listener);
            // Erasing in place keeps the node's other listeners in the order added. An emptied
            // entry is dropped so that no key remains for a node without listeners.
            if (at != list.end()) list.erase(at);
            if (list.empty()) _byNode.erase(mine);
        }
    }
    listener->_node = nullptr;
    assert(_kindCount[static_cast<size_t>(listener->_kind)] > 0);
    --_kindCount[static_cast<size_t>(listener->_kind)];
    // Let go of the kept order now: it holds the listener, and so whatever its handlers hold.
    _orders[static_cast<size_t>(listener->_kind)] = CachedOrder();
    // Dispatch works on its own references, so taking it out here is safe inside a callback.
    const size_t slot = listener->_slot;
    // The last listener fills the gap, which avoids shifting the rest: with five listeners,
    // removing slot 1 moves the one from slot 4 there and sets its _slot to 1. If the removed one
    // is already last, the pop alone is enough.
    if (slot + 1 != _listeners.size()) {
        _listeners[slot] = std::move(_listeners.back());
        _listeners[slot]->_slot = slot;
    }
    _listeners.pop_back();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    auto mine = _byNode.find(node);
    if (mine == _byNode.end()) return;
    // A copy, because each removal edits the node's own list and the last one erases its map
    // entry.
    std::vector<RefPtr<EventListener>> list(mine->second.begin(), mine->second.end());
    for (auto& l : list) removeEventListener(l.get());
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> all = _listeners;
    for (auto& l : all) removeEventListener(l.get());
}

size_t EventDispatcher::countListenersFor(const Node* node) const {
    auto mine = _byNode.find(node);
    return mine == _byNode.end() ? 0 : mine->second.size();
}

// Asked right before a call and not when the order is built, so a listener disabled, removed or
// paused with its node by an earlier handler is passed over in the same dispatch. Fixed-priority
// listeners have no node to check.
bool EventDispatcher::isLive(const EventListener* l) {
    if (!l->_registered || !l->_enabled || FrameClock::isNew(l->_frame)) return false;
    return !l->_node || l->_node->isActive();
}

// Compares the tree revision, the scene change count and the notification node with those the kept
// order was built under, and rebuilds on any difference. Listener changes need no number of their
// own, since add and remove empty the kept order. Enabling or pausing does not count either;
// isLive covers that.
std::shared_ptr<const EventDispatcher::Order> EventDispatcher::ordered(EventListener::Kind kind) {
    CachedOrder& cached = _orders[static_cast<size_t>(kind)];
    Director* director = Director::getInstance();
    const uint64_t tree = Node::getTreeRevision();
    const uint64_t scenes = director->getSceneChangeCount();
    const Node* note = director->getNotificationNode();
    if (!cached.order || cached.treeRevision != tree || cached.sceneChanges != scenes || cached.notificationNode != note) {
        cached.order = std::make_shared<const Order>(buildOrder(kind));
        cached.treeRevision = tree;
        cached.sceneChanges = scenes;
        cached.notificationNode = note;
    }
    return cached.order;
}

EventDispatcher::Order EventDispatcher::buildOrder(EventListener::Kind kind) const {
    // Rank of each node on screen, topmost first.
    const std::vector<Node*> drawn = Director::getInstance()->getInputOrder();
    std::unordered_map<const Node*, size_t> rank;
    rank.reserve(drawn.size());
    // Reverses the drawing order: of three nodes, the first drawn gets rank 2 and the last drawn
    // rank 0, so the topmost sorts first.
    for (size_t i = 0; i < drawn.size(); ++i) rank[drawn[i]] = drawn.size() - 1 - i;

    struct Item {
        RefPtr<EventListener> l;
        int band;       // 0 fixed < 0, 1 scene graph, 2 fixed > 0
        long long key;  // priority or rank
        uint64_t order;
    };
    std::vector<Item> items;
    for (const auto& l : _listeners) {
        if (l->_kind != kind) continue;
        if (l->_node) {
            auto it = rank.find(l->_node);
            if (it == rank.end()) continue;  // not on screen
            items.push_back({l, 1, static_cast<long long>(it->second), l->_order});
        } else {
            items.push_back({l, l->_fixedPriority < 0 ? 0 : 2, l->_fixedPriority, l->_order});
        }
    }
    // Band first, then priority or rank, then registration. Priorities 3 and -1 and one bound
    // listener come out as -1, the bound one, 3. std::sort is not stable, so the registration
    // number is what keeps equal keys in the order added.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.key != b.key) return a.key < b.key;
        return a.order < b.order;
    });
    Order out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.l);
    return out;
}

void EventDispatcher::dispatchTouch(int id, TouchPhase phase, const Vec2& location, const Vec2& locationInView) {
    if (phase == TouchPhase::Began) {
        touchBegan(id, location, locationInView);
    } else {
        touchFollowUp(id, phase, location, locationInView);
    }
}

void EventDispatcher::touchBegan(int id, const Vec2& location, const Vec2& locationInView) {
    // The id is still in use, so the earlier touch is cancelled first; otherwise its claimers
    // would lose it without a closing phase when the record is replaced.
    if (_touches.count(id)) touchFollowUp(id, TouchPhase::Cancelled, location, locationInView);
    auto record = std::make_shared<ActiveTouch>();
    record->touch = Touch::create(id, location, locationInView);
    // Stored before any handler runs, so that cancelTouchForOthers can find the touch during its
    // began phase.
    _touches[id] = record;
    Touch* touch = record->touch.get();

    if (countOf(EventListener::Kind::TouchOneByOne) > 0) {
        const std::shared_ptr<const Order> order = ordered(EventListener::Kind::TouchOneByOne);
        for (const auto& l : *order) {
            if (!isLive(l.get())) continue;
            auto* one = static_cast<EventListenerTouchOneByOne*>(l.get());
            if (!one->onTouchBegan) continue;
            Node* node = one->getNode();
            RefGuard keepNode(node);
            Event event(Event::Type::Touch);
            event.setCurrentTarget(node);
            // Called through a copy, since the handler may replace or clear onTouchBegan while it
            // runs.
            auto began = one->onTouchBegan;
            _handling.emplace_back(touch, l.get());
            const bool claimed = began(touch, &event);
            _handling.pop_back();
            // Swallowing counts only together with a claim; a swallowing listener that returns
            // false lets the touch go on.
            if (!claimed) continue;
            // A node that stopped running inside its own handler claims nothing more.
            if (!node || node->isRunning()) record->claimers.push_back(l);
            // Tested even when the node has just stopped and was not recorded as a claimer: the
            // touch is still hidden from the listeners below.
            if (one->isSwallowTouches()) {
                record->swallowed = true;
                break;
            }
        }
    }
    if (!record->swallowed) allAtOnce(TouchPhase::Began, touch);
}

// Handles every phase after the first. An id without a record is ignored, for instance one that
// was already cancelled.
void EventDispatcher::touchFollowUp(int id, TouchPhase phase, const Vec2& location, const Vec2& locationInView) {
    auto found = _touches.find(id);
    if (found == _touches.end()) return;
    std::shared_ptr<ActiveTouch> record = found->second;
    // Removed before the handlers run, so a handler that cancels all touches or begins a new one
    // with this id does not meet the finished one. The local pointer keeps the record alive.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches.erase(found);
    Touch* touch = record->touch.get();
    touch->moveTo(location, locationInView);

    // A handler may hand the touch over (cancelTouchForOthers), so walk a copy and skip the dropped.
    const std::vector<RefPtr<EventListener>> claimers = record->claimers;
    for (auto& l : claimers) {
        assert(l->_kind == EventListener::Kind::TouchOneByOne);
        // The second test covers a handover during this walk: if A and B claimed the touch and A's
        // moved handler keeps it for A, B has had its cancelled phase and must not get moved as
        // well.
        if (!isLive(l.get()) || !stillClaims(*record, l.get())) continue;
        callOneByOne(*record, l.get(), phase);
    }
    if (!record->swallowed) allAtOnce(phase, touch);
}

// The listener must be a one-by-one one, as the cast is unchecked, and the phase must not be
// Began, which would end up in onTouchCancelled. Whether the listener may be called is for the
// caller to decide.
void EventDispatcher::callOneByOne(const ActiveTouch& record, EventListener* l, TouchPhase phase) {
    auto* one = static_cast<EventListenerTouchOneByOne*>(l);
    std::function<void(Touch*, Event*)> handler = phase == TouchPhase::Moved   ? one->onTouchMoved
                                                  : phase == TouchPhase::Ended ? one->onTouchEnded
                                                                               : one->onTouchCancelled;
    if (!handler) return;
    Node* node = one->getNode();
    RefGuard keepNode(node);
    RefGuard keepListener(l);
    Event event(Event::Type::Touch);
    event.setCurrentTarget(node);
    Touch* touch = record.touch.get();
    _handling.emplace_back(touch, l);
    handler(touch, &event);
    _handling.pop_back();
}

// Works in two passes: claims are first taken out of every record, then the cancelled handlers
// run. Calling them during the first pass would let them change _touches and the claimers under
// the iterators.
void EventDispatcher::cancelTouchesOf(const Node* node) {
    if (_touches.empty() || !node) return;
    struct Cancel {
        std::shared_ptr<ActiveTouch> record;
        RefPtr<EventListener> listener;
    };
    std::vector<Cancel> cancels;
    for (auto& kv : _touches) {
        ActiveTouch& record = *kv.second;
        auto& claimers = record.claimers;
        for (auto it = claimers.begin(); it != claimers.end();) {
            if ((*it)->_node != node) {
                ++it;
                continue;
            }
            const std::pair<const Touch*, const EventListener*> call(record.touch.get(), it->get());
            // Matches touch and listener together, so a listener busy with one touch is still told
            // about losing another.
            const bool handlingNow = std::find(_handling.begin(), _handling.end(), call) != _handling.end();
            if (!handlingNow) cancels.push_back({kv.second, *it});
            it = claimers.erase(it);
        }
    }
    for (const Cancel& c : cancels) {
        // Not isLive, which would also ask the node, and this is called when the node has stopped
        // running.
        if (!c.listener->_registered || !c.listener->_enabled) continue;
        callOneByOne(*c.record, c.listener.get(), TouchPhase::Cancelled);
    }
}

bool EventDispatcher::stillClaims(const ActiveTouch& record, const EventListener* listener) {
    for (const auto& l : record.claimers) {
        if (l.get() == listener) return true;
    }
    return false;
}

void EventDispatcher::cancelTouchForOthers(const Touch* touch, const Node* keeper) {
    if (!touch) return;
    auto found = _touches.find(touch->getID());
    // Ids are reused, so the pointer must match too; an old touch cannot affect a newer one with
    // the same id.
    if (found == _touches.end() || found->second->touch.get() != touch) return;
    std::shared_ptr<ActiveTouch> record = found->second;
    std::vector<RefPtr<EventListener>> dropped;
    std::vector<RefPtr<EventListener>> kept;
    // A null keeper keeps the fixed-priority claimers, whose node is null. A keeper that claimed
    // nothing leaves the touch without claimers.
    for (auto& l : record->claimers) (l->getNode() == keeper ? kept : dropped).push_back(l);
    // Set before the cancelled calls, so a touchFollowUp walk further up the stack sees the change
    // through stillClaims.
    record->claimers = kept;
    for (auto& l : dropped) {
        if (!isLive(l.get())) continue;
        callOneByOne(*record, l.get(), TouchPhase::Cancelled);
    }
}

// Hands over one touch per call, in a vector of one. Callers check the swallowed flag first.
void EventDispatcher::allAtOnce(TouchPhase phase, Touch* touch) {
    if (countOf(EventListener::Kind::TouchAllAtOnce) == 0) return;
    const std::vector<Touch*> touches{touch};
    const std::shared_ptr<const Order> order = ordered(EventListener::Kind::TouchAllAtOnce);
    for (auto& l : *order) {
        if (!isLive(l.get())) continue;
        auto* all = static_cast<EventListenerTouchAllAtOnce*>(l.get());
        const EventListenerTouchAllAtOnce::Handler& h = phase == TouchPhase::Began   ? all->onTouchesBegan
                                                        : phase == TouchPhase::Moved ? all->onTouchesMoved
                                                        : phase == TouchPhase::Ended ? all->onTouchesEnded
                                                                                     : all->onTouchesCancelled;
        if (!h) continue;
        auto handler = h;
        Node* node = all->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Touch);
        event.setCurrentTarget(node);
        handler(touches, &event);
    }
}

void EventDispatcher::cancelAllTouches() {
    std::vector<int> ids;
    // The ids are collected first because touchFollowUp erases from the map; each is looked up
    // again, as a handler may have finished other touches meanwhile.
    for (auto& kv : _touches) ids.push_back(kv.first);
    for (int id : ids) {
        auto it = _touches.find(id);
        if (it == _touches.end()) continue;
        const Touch* t = it->second->touch.get();
        touchFollowUp(id, TouchPhase::Cancelled, t->getLocation(), t->getLocationInView());
    }
}

void EventDispatcher::dispatchKey(int keyCode) {
    if (countOf(EventListener::Kind::Keyboard) == 0) return;
    const std::shared_ptr<const Order> order = ordered(EventListener::Kind::Keyboard);
    for (auto& l : *order) {
        if (!isLive(l.get())) continue;
        auto* k = static_cast<EventListenerKeyboard*>(l.get());
        if (!k->onKeyPressed) continue;
        auto handler = k->onKeyPressed;
        Node* node = k->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Keyboard);
        event.setCurrentTarget(node);
        handler(keyCode, &event);
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& reading) {
    if (countOf(EventListener::Kind::Acceleration) == 0) return;
    const std::shared_ptr<const Order> order = ordered(EventListener::Kind::Acceleration);
    for (auto& l : *order) {
        if (!isLive(l.get())) continue;
        auto* a = static_cast<EventListenerAcceleration*>(l.get());
        if (!a->onAcceleration) continue;
        auto handler = a->onAcceleration;
        Node* node = a->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Acceleration);
        event.setCurrentTarget(node);
        // The handler gets a non-const pointer, so each listener has its own copy and cannot alter
        // what the next one reads.
        Acceleration copy = reading;
        handler(&copy, &event);
    }
}

// Touch records go first and no handler is called, so claimers get no cancelled phase here.
void EventDispatcher::reset() {
    _touches.clear();
    _handling.clear();
    removeAllEventListeners();
    assert(_listeners.empty());
    for (auto& c : _orders) c = CachedOrder();
}

}  // namespace engine
