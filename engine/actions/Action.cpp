/*
 * Base defaults for actions: stop() clears just the current target, so getOriginalTarget() still
 * answers; reverse() logs and returns null.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

void Action::update(float) {}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    logError("action: this action has no reverse");
    return nullptr;
}

}  // namespace engine
