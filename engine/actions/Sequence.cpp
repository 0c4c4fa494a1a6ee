/*
 * Plays its parts back to back on a single timeline. Building the sequence records when each part
 * begins, and progress turns overall progress into seconds and hands the current part its own
 * fraction. Parts are started only when reached, so each one sees the node as the previous part
 * left it.
 */
#include "engine/actions/Sequence.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = new (std::nothrow) Sequence();
    if (s && s->initWithActions(actions)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        _parts.emplace_back(a);
        // Taken before the part's own length is added: lengths 1, 0 and 2 give starts 0, 1, 1 and
        // a total of 3.
        _starts.push_back(total);
        total += a->getDurationExact();
    }
    if (_parts.empty()) {
        logError("actions: a sequence needs at least one action");
        return false;
    }
    _duration = total;
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Finished parts were stopped in progress and later ones never started, so only a running part
    // needs stopping.
    if (_current < _parts.size() && _currentStarted) _parts[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::progress(double t) {
    Node* target = _target;
    const bool final = t >= 1.0;
    const double now = t * _duration;
    while (_current < _parts.size()) {
        FiniteTimeAction* part = _parts[_current].get();
        if (!_currentStarted) {
            part->startWithTarget(target);
            _currentStarted = true;
        }
        const double start = _starts[_current];
        const double length = part->getDurationExact();
        // Looping on lets one long frame finish several parts. At t = 1.0 every remaining part is
        // started, completed and stopped in order, even those skipped over entirely.
        if (final || now + kTimeTolerance >= start + length) {
            part->progress(1.0);
            part->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        part->progress(length > 0 ? (now - start) / length : 1.0);
        break;
    }
}

FiniteTimeAction* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One part that cannot be reversed makes the whole reverse fail.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Sequence::create(reversed);
}

}  // namespace engine
