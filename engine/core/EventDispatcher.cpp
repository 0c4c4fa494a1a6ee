#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"

namespace engine {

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
    listener->_frame = FrameClock::current();
    listener->_order = ++_nextOrder;
    _listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        logError("events: a scene-graph listener needs a node");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        logError("events: fixed priority 0 is kept for scene-graph listeners");
        return;
    }
    add(listener, nullptr, priority);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    listener->_registered = false;
    listener->_node = nullptr;
    // Dispatch works on its own references, so erasing here is safe inside a callback.
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                    [listener](const RefPtr<EventListener>& l) { return l.get() == listener; }),
                     _listeners.end());
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    std::vector<RefPtr<EventListener>> mine;
    for (auto& l : _listeners)
        if (l->_node == node) mine.push_back(l);
    for (auto& l : mine) removeEventListener(l.get());
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> all = _listeners;
    for (auto& l : all) removeEventListener(l.get());
}

size_t EventDispatcher::countListenersFor(const Node* node) const {
    return static_cast<size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                             [node](const RefPtr<EventListener>& l) { return l->_node == node; }));
}

bool EventDispatcher::isLive(const EventListener* l) {
    if (!l->_registered || !l->_enabled || FrameClock::isNew(l->_frame)) return false;
    return !l->_node || l->_node->isActive();
}

std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Kind kind) const {
    // Rank of each node on screen, topmost first.
    const std::vector<Node*> drawn = Director::getInstance()->getInputOrder();
    std::unordered_map<const Node*, size_t> rank;
    for (size_t i = 0; i < drawn.size(); ++i) rank[drawn[i]] = drawn.size() - 1 - i;

    struct Item {
        RefPtr<EventListener> l;
        int band;      // 0 fixed < 0, 1 scene graph, 2 fixed > 0
        long long key; // priority or rank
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
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.key != b.key) return a.key < b.key;
        return a.order < b.order;
    });
    std::vector<RefPtr<EventListener>> out;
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
    if (_touches.count(id)) touchFollowUp(id, TouchPhase::Cancelled, location, locationInView);
    auto record = std::make_shared<ActiveTouch>();
    record->touch = Touch::create(id, location, locationInView);
    _touches[id] = record;
    Touch* touch = record->touch.get();

    bool swallowed = false;
    for (auto& l : ordered(EventListener::Kind::TouchOneByOne)) {
        if (!isLive(l.get())) continue;
        auto* one = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (!one->onTouchBegan) continue;
        Node* node = one->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Touch);
        event.setCurrentTarget(node);
        auto began = one->onTouchBegan;
        if (!began(touch, &event)) continue;
        record->claimers.push_back(l);
        if (one->isSwallowTouches()) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed) allAtOnce(TouchPhase::Began, touch);
}

void EventDispatcher::touchFollowUp(int id, TouchPhase phase, const Vec2& location, const Vec2& locationInView) {
    auto found = _touches.find(id);
    if (found == _touches.end()) return;
    std::shared_ptr<ActiveTouch> record = found->second;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches.erase(found);
    Touch* touch = record->touch.get();
    touch->moveTo(location, locationInView);

    bool swallowed = false;
    // A handler may hand the touch over (cancelTouchForOthers), so walk a copy and skip the dropped.
    const std::vector<RefPtr<EventListener>> claimers = record->claimers;
    for (auto& l : claimers) {
        if (!isLive(l.get()) || !stillClaims(*record, l.get())) continue;
        auto* one = static_cast<EventListenerTouchOneByOne*>(l.get());
        std::function<void(Touch*, Event*)> handler = phase == TouchPhase::Moved   ? one->onTouchMoved
                                                      : phase == TouchPhase::Ended ? one->onTouchEnded
                                                                                   : one->onTouchCancelled;
        Node* node = one->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Touch);
        event.setCurrentTarget(node);
        if (handler) handler(touch, &event);
        if (one->isSwallowTouches()) {
            swallowed = true;
            break;
        }
    }
    if (!swallowed) allAtOnce(phase, touch);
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
    if (found == _touches.end() || found->second->touch.get() != touch) return;
    std::shared_ptr<ActiveTouch> record = found->second;
    std::vector<RefPtr<EventListener>> dropped;
    std::vector<RefPtr<EventListener>> kept;
    for (auto& l : record->claimers) (l->getNode() == keeper ? kept : dropped).push_back(l);
    record->claimers = kept;
    for (auto& l : dropped) {
        if (!isLive(l.get())) continue;
        auto* one = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (!one->onTouchCancelled) continue;
        Node* node = one->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Touch);
        event.setCurrentTarget(node);
        auto cancelled = one->onTouchCancelled;
        cancelled(record->touch.get(), &event);
    }
}

void EventDispatcher::allAtOnce(TouchPhase phase, Touch* touch) {
    const std::vector<Touch*> touches{touch};
    for (auto& l : ordered(EventListener::Kind::TouchAllAtOnce)) {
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
    for (auto& kv : _touches) ids.push_back(kv.first);
    for (int id : ids) {
        auto it = _touches.find(id);
        if (it == _touches.end()) continue;
        const Touch* t = it->second->touch.get();
        touchFollowUp(id, TouchPhase::Cancelled, t->getLocation(), t->getLocationInView());
    }
}

void EventDispatcher::dispatchKey(int keyCode) {
    for (auto& l : ordered(EventListener::Kind::Keyboard)) {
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
    for (auto& l : ordered(EventListener::Kind::Acceleration)) {
        if (!isLive(l.get())) continue;
        auto* a = static_cast<EventListenerAcceleration*>(l.get());
        if (!a->onAcceleration) continue;
        auto handler = a->onAcceleration;
        Node* node = a->getNode();
        RefGuard keepNode(node);
        Event event(Event::Type::Acceleration);
        event.setCurrentTarget(node);
        Acceleration copy = reading;
        handler(&copy, &event);
    }
}

void EventDispatcher::reset() {
    _touches.clear();
    removeAllEventListeners();
}

}  // namespace engine
