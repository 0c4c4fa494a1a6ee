/*
 * Runs all its parts side by side from a shared start. Progress is converted to seconds and then
 * to a fraction of each part's own length, so shorter parts end sooner. The _finished flags, reset
 * at every start, keep ended parts from being progressed or stopped again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = new (std::nothrow) Spawn();
    if (s && s->initWithActions(actions)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) {
        // Null entries are skipped, and only a list with nothing else in it fails.
        if (!a) continue;
        _parts.emplace_back(a);
        _duration = std::max(_duration, a->getDurationExact());
    }
    if (_parts.empty()) {
        logError("actions: a spawn needs at least one action");
        return false;
    }
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_parts.size(), false);
    for (auto& p : _parts) p->startWithTarget(target);
}

void Spawn::stop() {
    // Before the first start _finished is empty, so the size check means no part is stopped.
    for (size_t i = 0; i < _parts.size(); ++i)
        if (i < _finished.size() && !_finished[i]) _parts[i]->stop();
    ActionInterval::stop();
}

void Spawn::progress(double t) {
    const double now = t * _duration;
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* part = _parts[i].get();
        const double length = part->getDurationExact();
        // With parts of 1 s and 2 s, t = 0.5 gives now = 1: the first completes and the second
        // gets 0.5. A zero-length part ends here too, which keeps the division below from dividing
        // by zero.
        if (t >= 1.0 || now + kTimeTolerance >= length) {
            part->progress(1.0);
            part->stop();
            _finished[i] = true;
        } else {
            part->progress(now / length);
        }
    }
}

FiniteTimeAction* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto& p : _parts) {
        FiniteTimeAction* r = p->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Spawn::create(reversed);
}

}  // namespace engine
