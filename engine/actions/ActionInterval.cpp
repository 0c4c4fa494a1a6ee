/*
 * Adds up frame time and passes it to progress() as a fraction of the duration, ending with
 * exactly 1.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

#include "engine/core/FrameClock.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _done = false;
}

void ActionInterval::step(double dt) {
    if (_done) return;
    _elapsed += dt;
    // With a duration of 0, the first step ends here, before the division below.
    if (_elapsed + kTimeTolerance >= _duration) {
        _done = true;
        progress(1.0);
    } else {
        progress(_elapsed / _duration);
    }
}

}  // namespace engine
