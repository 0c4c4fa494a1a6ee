/*
 * Replays one inner action, a set number of times or without end. Each round is a full cycle on
 * the inner action: start, progress up to 1.0, then stop, so the inner action captures fresh
 * starting values every round. Repeat works out its round from overall progress, while
 * RepeatForever adds up frame time itself.
 */
#include "engine/actions/Repeat.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/FrameClock.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    Repeat* r = new (std::nothrow) Repeat();
    if (r && r->initWithAction(action, times)) {
        r->autorelease();
        return r;
    }
    delete r;
    return nullptr;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logError("actions: repeat of a null action");
        return false;
    }
    _inner = action;
    _times = times;
    _duration = action->getDurationExact() * times;
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero times the inner action is neither started, progressed nor stopped.
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round progress has already stopped the inner action, so it is not stopped
    // twice.
    if (_completed < _times) _inner->stop();
    ActionInterval::stop();
}

void Repeat::progress(double t) {
    Node* target = _target;
    const double round = _inner->getDurationExact();
    const double now = t * _duration;
    while (_completed < _times) {
        const double roundEnd = (_completed + 1) * round;
        // One call may finish several rounds, and t at 1.0 finishes all that remain despite
        // rounding. With three rounds of 0.5 s, t = 0.5 gives now = 0.75: round one ends, and
        // round two is left at 0.5. A zero-length round passes this test, so the division below
        // never gets it.
        if (t >= 1.0 || now + kTimeTolerance >= roundEnd) {
            _inner->progress(1.0);
            _inner->stop();
            ++_completed;
            if (_completed < _times) _inner->startWithTarget(target);
            continue;
        }
        _inner->progress((now - _completed * round) / round);
        break;
    }
}

FiniteTimeAction* Repeat::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    return r ? Repeat::create(r, _times) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* r = new (std::nothrow) RepeatForever();
    if (r && r->initWithAction(action)) {
        r->autorelease();
        return r;
    }
    delete r;
    return nullptr;
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        logError("actions: repeat-forever of a null action");
        return false;
    }
    _inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    Node* target = _target;
    if (!target) return;
    const double round = _inner->getDurationExact();
    if (round <= kTimeTolerance) {
        // A round of no length runs once a frame, not endlessly.
        _inner->progress(1.0);
        _inner->stop();
        _inner->startWithTarget(target);
        return;
    }
    _elapsed += dt;
    while (_elapsed + kTimeTolerance >= round) {
        _inner->progress(1.0);
        _inner->stop();
        // Subtracting rather than zeroing keeps the surplus: with 0.5 s rounds, 0.4 s elapsed and
        // a 0.3 s step, 0.2 s carries over and the new round stands at 0.4.
        _elapsed -= round;
        // The tolerance can end a round slightly early, which would leave a negative time.
        if (_elapsed < 0) _elapsed = 0;
        if (!_target) return;  // stopped from inside the round's last step
        _inner->startWithTarget(target);
    }
    _inner->progress(_elapsed / round);
}

}  // namespace engine
