#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"

namespace engine {

bool Scheduler::waits(Ref* target, const Node* node) const {
    return node ? !node->isActive() : _paused.count(target) != 0;
}

void Scheduler::scheduleUpdate(Ref* target, Callback fn, bool paused) { addUpdate(target, nullptr, std::move(fn), paused); }

void Scheduler::scheduleUpdateOf(const Node* node, Callback fn) {
    addUpdate(const_cast<Node*>(node), node, std::move(fn), false);
}

void Scheduler::addUpdate(Ref* target, const Node* owner, Callback fn, bool paused) {
    if (!target || !fn) return;
    if (hasUpdate(target)) return;
    auto u = std::make_shared<Update>();
    u->target = target;
    u->node = owner;
    u->fn = std::move(fn);
    u->frame = FrameClock::current();
    _updates.push_back(std::move(u));
    if (paused) _paused.insert(target);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& u : _updates)
        if (u->target == target) u->dead = true;
}

bool Scheduler::hasUpdate(Ref* target) const {
    return std::any_of(_updates.begin(), _updates.end(),
                       [target](const std::shared_ptr<Update>& u) { return !u->dead && u->target == target; });
}

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const std::string& key, Ref* target) const {
    for (auto& t : _timers)
        if (!t->dead && t->target == target && t->key == key) return t;
    return nullptr;
}

void Scheduler::schedule(Callback fn, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    addTimer(std::move(fn), target, nullptr, interval, repeat, delay, paused, key);
}

void Scheduler::scheduleOf(const Node* node, Callback fn, float interval, unsigned repeat, float delay,
                           const std::string& key) {
    addTimer(std::move(fn), const_cast<Node*>(node), node, interval, repeat, delay, false, key);
}

void Scheduler::addTimer(Callback fn, Ref* target, const Node* owner, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || !fn) {
        logError("scheduler: schedule of '%s' without a target or a callback", key.c_str());
        return;
    }
    if (auto existing = findTimer(key, target)) {
        // Same target and key: one timer, new interval, elapsed time kept.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->node = owner;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    t->frame = FrameClock::current();
    _timers.push_back(std::move(t));
    if (paused) _paused.insert(target);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (auto& t : _timers)
        if (t->target == target && t->key == key) t->dead = true;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& t : _timers)
        if (t->target == target) t->dead = true;
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::pauseTarget(Ref* target) { _paused.insert(target); }
void Scheduler::resumeTarget(Ref* target) { _paused.erase(target); }
bool Scheduler::isTargetPaused(Ref* target) const { return _paused.count(target) != 0; }

void Scheduler::runUpdates(double dt) {
    const size_t count = _updates.size();  // those registered now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Update> u = _updates[i];
        if (u->dead || FrameClock::isNew(u->frame) || waits(u->target, u->node)) continue;
        RefGuard guard(u->target);
        Callback fn = u->fn;  // the callback may unschedule itself
        fn(static_cast<float>(dt));
    }
    compact();
}

void Scheduler::runTimers(double dt) {
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> t = _timers[i];
        if (t->dead || FrameClock::isNew(t->frame) || waits(t->target, t->node)) continue;
        t->elapsed += dt;
        const bool waitingForDelay = t->fired == 0 && t->delay > 0;
        const double due = waitingForDelay ? t->delay : t->interval;
        if (t->elapsed + kTimeTolerance < due) continue;
        t->elapsed = due > 0 ? std::max(0.0, t->elapsed - due) : 0.0;
        ++t->fired;
        // repeat counts the fires after the first; a delayed timer's first fire is the delay's.
        const bool last = t->repeat != kRepeatForever && t->fired > t->repeat;
        if (last) t->dead = true;
        RefGuard guard(t->target);
        Callback fn = t->fn;
        fn(static_cast<float>(due > 0 ? due : dt));
    }
    compact();
}

void Scheduler::compact() {
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const std::shared_ptr<Timer>& t) { return t->dead; }),
                  _timers.end());
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const std::shared_ptr<Update>& u) { return u->dead; }),
        _updates.end());
}

void Scheduler::forgetTarget(Ref* target) {
    unscheduleAllForTarget(target);
    _paused.erase(target);
}

void Scheduler::reset() {
    for (auto& t : _timers) t->dead = true;
    for (auto& u : _updates) u->dead = true;
    compact();
    _paused.clear();
}

}  // namespace engine
