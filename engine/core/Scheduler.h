// The scheduler: per-frame updates and timers of any reference-counted target (a node or a service).
//
//   scheduleUpdate(target, fn, paused)       fn(dt) every frame, in registration order (one per target)
//   unscheduleUpdate(target)
//   schedule(fn, target, interval, repeat, delay, paused, key)   a timer; repeat = extra fires after the
//                                            first (kRepeatForever); interval 0 = every frame
//   schedule(&T::method, target, interval, repeat, delay, paused) the same, keyed by the member function
//   scheduleOnce(fn, target, delay, key)     one fire after delay (0: next frame, never at once)
//   unschedule(key, target) / unschedule(&T::method, target) / unscheduleAllForTarget(target)
//   isScheduled(key, target)
//   pauseTarget(target) / resumeTarget(target) / isTargetPaused(target)   what is scheduled here
//   scheduleUpdateOf(node, fn) / scheduleOf(node, fn, interval, repeat, delay, key)   a node's own
//                                            (Node::scheduleUpdate / schedule): they run only while
//                                            the node is active, the node being their one owner
//   runUpdates(dt) / runTimers(dt)           the frame loop's steps 3 and 4
//   forgetTarget(target)                     a target going away: drop its timers and its paused mark
//   reset()                                  drop everything (tests)
//
// A target scheduled here directly (a service, or a node that is never on stage) pauses only
// through pauseTarget or `paused`; a node's own timers and update follow the node's state instead.
// Rules: a timer fires when its elapsed time reaches its interval (or delay, before the first fire)
// within kTimeTolerance, at most once a frame, then subtracts the interval. Scheduling a key that
// is already scheduled on the target keeps the one timer and only takes the new interval. Anything
// scheduled during a frame first runs in the next frame. Removal from inside a callback is safe.
// The scheduler does not retain targets: a target unschedules itself before it goes away (nodes
// do so on clean-up and in their destructor). Scheduling and unscheduling cost the same however
// many targets are scheduled: each target's timers and update are indexed, and the dead ones are
// swept out in bulk.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/SelectorKey.h"

namespace engine {

constexpr unsigned kRepeatForever = UINT_MAX;

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    void scheduleUpdate(Ref* target, Callback fn, bool paused);
    void scheduleUpdateOf(const Node* node, Callback fn);
    void scheduleOf(const Node* node, Callback fn, float interval, unsigned repeat, float delay, const std::string& key);
    void unscheduleUpdate(Ref* target);
    bool hasUpdate(Ref* target) const;

    void schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback fn, Ref* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(fn), target, interval, kRepeatForever, 0.0f, paused, key);
    }
    void scheduleOnce(Callback fn, Ref* target, float delay, const std::string& key) {
        schedule(std::move(fn), target, 0.0f, 0, delay, false, key);
    }
    template <class T>
    void schedule(void (T::*member)(float), T* target, float interval, unsigned repeat, float delay, bool paused) {
        schedule([target, member](float dt) { (target->*member)(dt); }, target, interval, repeat, delay, paused,
                 selectorKey(member));
    }
    void unschedule(const std::string& key, Ref* target);
    template <class T>
    void unschedule(void (T::*member)(float), T* target) {
        unschedule(selectorKey(member), target);
    }
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(const std::string& key, Ref* target) const;
    template <class T>
    bool isScheduled(void (T::*member)(float), T* target) const {
        return isScheduled(selectorKey(member), target);
    }

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    void runUpdates(double dt);
    void runTimers(double dt);

    void forgetTarget(Ref* target);
    void reset();

private:
    struct Timer {
        Ref* target = nullptr;
        const Node* node = nullptr;  // the owning node whose state it follows, if any
        std::string key;
        Callback fn;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        uint64_t frame = 0;
        bool dead = false;
    };
    struct Update {
        Ref* target = nullptr;
        const Node* node = nullptr;
        Callback fn;
        uint64_t frame = 0;
        bool dead = false;
    };
    std::shared_ptr<Timer> findTimer(const std::string& key, Ref* target) const;
    bool waits(Ref* target, const Node* node) const;
    void addUpdate(Ref* target, const Node* owner, Callback fn, bool paused);
    void addTimer(Callback fn, Ref* target, const Node* owner, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void kill(const std::shared_ptr<Timer>& t);
    void compactIfWorthIt();
    void compact();

    std::vector<std::shared_ptr<Timer>> _timers;    // in the order they were scheduled
    std::vector<std::shared_ptr<Update>> _updates;  // in the order they were registered
    // What each target has scheduled and still live (timers in the order scheduled), from a pool of
    // its own, so the index does not scatter the targets and timers that a frame walks.
    std::pmr::unsynchronized_pool_resource _indexMemory;
    std::pmr::unordered_map<const Ref*, std::shared_ptr<Update>> _updateOf{&_indexMemory};
    std::pmr::unordered_map<const Ref*, std::pmr::vector<std::shared_ptr<Timer>>> _timersOf{&_indexMemory};
    size_t _dead = 0;                  // dead timers and updates not yet swept out
    int _running = 0;                  // inside runUpdates or runTimers: no sweep
    std::unordered_set<Ref*> _paused;  // of what is scheduled directly
};

}  // namespace engine
