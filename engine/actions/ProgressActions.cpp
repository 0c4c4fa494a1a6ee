/*
 * Drives a timer's percentage between two values as the action's progress runs from 0 to 1.
 * ProgressTo is the same animation with its lower end read from the timer at each start. The cast
 * pointer found in startWithTarget is what update works through.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return makeAction<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercent, float toPercent) {
    ActionInterval::initWithDuration(duration);
    _from = fromPercent;
    _to = toPercent;
    return true;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _timer = dynamic_cast<ProgressTimer*>(target);
    if (!_timer) logError("progress action: the target is not a progress timer");
}

void ProgressFromTo::update(float t) {
    // With _timer null after a failed cast, each update is skipped without logging again.
    if (_timer && _target) _timer->setPercentage(lerpExact(_from, _to, t));
}

FiniteTimeAction* ProgressFromTo::reverse() const { return ProgressFromTo::create(getDuration(), _to, _from); }

ProgressTo* ProgressTo::create(float duration, float percent) { return makeAction<ProgressTo>(duration, percent); }

bool ProgressTo::initWithDuration(float duration, float percent) {
    // The 0 only fills the slot until startWithTarget replaces it with the timer's own percentage.
    return ProgressFromTo::initWithDuration(duration, 0, percent);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (_timer) _from = _timer->getPercentage();
}

FiniteTimeAction* ProgressTo::reverse() const {
    logError("progress action: ProgressTo has no reverse");
    return nullptr;
}

}  // namespace engine
