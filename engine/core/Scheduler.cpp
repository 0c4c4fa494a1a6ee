/*
 * Keeps updates and timers in two run lists, each paired with an index by target that holds only
 * live entries. Adding puts an entry in both; removing takes it out of the index at once but
 * merely marks it dead in the run list, so a loop walking that list keeps its positions.
 * runUpdates and runTimers sweep the dead as the outermost run ends, and removals outside a run
 * sweep once enough have gathered. _dead counts the marks and decides both.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"
#include "engine/scene/Node.h"

namespace engine {

bool Scheduler::waits(Ref* target, const Node* node) const {
    return node ? !node->isActive() : _paused.count(target) != 0;
}

void Scheduler::scheduleUpdate(Ref* target, Callback fn, bool paused) {
    addUpdate(target, nullptr, std::move(fn), paused);
}

void Scheduler::scheduleUpdateOf(const Node* node, Callback fn) {
    // The node is both the index key and the owner. No paused flag is needed, since waits()
    // ignores the paused set for an entry with an owner.
    addUpdate(const_cast<Node*>(node), node, std::move(fn), false);
}

void Scheduler::addUpdate(Ref* target, const Node* owner, Callback fn, bool paused) {
    if (!target || !fn) return;
    // The first registration wins: a second one changes neither the callback nor the paused mark.
    // To replace the callback, unschedule first.
    if (hasUpdate(target)) return;
    auto u = std::make_shared<Update>();
    u->target = target;
    u->node = owner;
    u->fn = std::move(fn);
    u->frame = FrameClock::current();
    _updateOf[target] = u;
    _updates.push_back(std::move(u));
    if (paused) _paused.insert(target);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto own = _updateOf.find(target);
    if (own == _updateOf.end()) return;
    own->second->dead = true;
    _updateOf.erase(own);
    ++_dead;
    compactIfWorthIt();
}

bool Scheduler::hasUpdate(Ref* target) const { return _updateOf.count(target) != 0; }

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const std::string& key, Ref* target) const {
    auto own = _timersOf.find(target);
    if (own == _timersOf.end()) return nullptr;
    for (auto& t : own->second)
        if (t->key == key) return t;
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
    // The callback, repeat, delay and paused passed in are dropped. A repeating timer with 1.5
    // elapsed of 2, given interval 1, is due at the next run and carries over what exceeds 1.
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
    // The count taken in runTimers includes timers added by this frame's update callbacks, so this
    // stamp is what holds them back until the next frame.
    t->frame = FrameClock::current();
    _timersOf[target].push_back(t);
    _timers.push_back(std::move(t));
    if (paused) _paused.insert(target);
}

// A live timer dies: out of its target's list now, out of the run list at the next sweep.
void Scheduler::kill(const std::shared_ptr<Timer>& t) {
    // Without this check a second kill would count the same timer twice in _dead.
    if (t->dead) return;
    t->dead = true;
    ++_dead;
    auto own = _timersOf.find(t->target);
    if (own != _timersOf.end()) {
        auto& timers = own->second;
        auto at = std::find(timers.begin(), timers.end(), t);
        if (at != timers.end()) timers.erase(at);
        if (timers.empty()) _timersOf.erase(own);
    }
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (auto t = findTimer(key, target)) kill(t);
    compactIfWorthIt();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto own = _timersOf.find(target);
    if (own != _timersOf.end()) {
        // Marked here rather than through kill(), which would erase from the list being walked.
        for (auto& t : own->second) {
            t->dead = true;
            ++_dead;
        }
        _timersOf.erase(own);
    }
    unscheduleUpdate(target);
    // unscheduleUpdate returns before its own sweep check when the target has no update, so the
    // timers killed above need this one.
    compactIfWorthIt();
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const { return findTimer(key, target) != nullptr; }

void Scheduler::pauseTarget(Ref* target) { _paused.insert(target); }
void Scheduler::resumeTarget(Ref* target) { _paused.erase(target); }
bool Scheduler::isTargetPaused(Ref* target) const { return _paused.count(target) != 0; }

void Scheduler::runUpdates(double dt) {
    ++_running;
    const size_t count = _updates.size();  // those registered now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that registers something can reallocate the list,
        // and the entry must outlive the call.
        std::shared_ptr<Update> u = _updates[i];
        if (u->dead || FrameClock::isNew(u->frame) || waits(u->target, u->node)) continue;
        RefGuard guard(u->target);
        Callback fn = u->fn;  // the callback may unschedule itself
        fn(static_cast<float>(dt));
    }
    --_running;
    if (_running == 0 && _dead > 0) compact();
}

void Scheduler::runTimers(double dt) {
    ++_running;
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> t = _timers[i];
        if (t->dead || FrameClock::isNew(t->frame) || waits(t->target, t->node)) continue;
        t->elapsed += dt;
        // With delay 3, interval 1 and repeat 2 the timer fires at about 3, 4 and 5: the delay
        // replaces the interval for the first fire only.
        const bool waitingForDelay = t->fired == 0 && t->delay > 0;
        const double due = waitingForDelay ? t->delay : t->interval;
        if (t->elapsed + kTimeTolerance < due) continue;
        // The excess carries over, so the average rate holds: interval 0.5 reached at 0.6 leaves
        // 0.1. After a long frame the backlog is worked off one fire per frame. The clamp covers a
        // fire that came early within the tolerance.
        t->elapsed = due > 0 ? std::max(0.0, t->elapsed - due) : 0.0;
        ++t->fired;
        // repeat counts the fires after the first; a delayed timer's first fire is the delay's.
        const bool last = t->repeat != kRepeatForever && t->fired > t->repeat;
        // Killed before its callback runs, so the callback can schedule the same key again and get
        // a new timer instead of updating this finished one.
        if (last) kill(t);
        RefGuard guard(t->target);
        Callback fn = t->fn;
        // The callback receives the nominal interval or delay, not the measured time; only a timer
        // due every frame gets dt.
        fn(static_cast<float>(due > 0 ? due : dt));
    }
    --_running;
    if (_running == 0 && _dead > 0) compact();
}

// Outside a run, once the dead are at least half of all: each removal pays a bounded share.
void Scheduler::compactIfWorthIt() {
    // Of 8 entries, 4 dead trigger a sweep and 3 do not.
    if (_running == 0 && _dead * 2 >= _timers.size() + _updates.size()) compact();
}

void Scheduler::compact() {
    // remove_if keeps the survivors in order, which the run order relies on.
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const std::shared_ptr<Timer>& t) { return t->dead; }),
                  _timers.end());
    _updates.erase(
        std::remove_if(_updates.begin(), _updates.end(), [](const std::shared_ptr<Update>& u) { return u->dead; }),
        _updates.end());
    _dead = 0;
}

void Scheduler::forgetTarget(Ref* target) {
    unscheduleAllForTarget(target);
    // The set is keyed by address: a mark left behind would pause a later object allocated at the
    // same place.
    _paused.erase(target);
}

void Scheduler::reset() {
    // With every entry marked, compact() empties both lists and zeroes _dead.
    for (auto& t : _timers) t->dead = true;
    for (auto& u : _updates) u->dead = true;
    _updateOf.clear();
    _timersOf.clear();
    compact();
    _paused.clear();
}

}  // namespace engine
