/*
 * Calls progress(1.0) on the first step after a start; starting again re-arms it.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(double) {
    if (_done) return;
    // Set before progress() so that a nested step() returns at once.
    _done = true;
    progress(1.0);
}

}  // namespace engine
