/*
 * Each update adds just the share of the vector that has come due since the last one, so movement
 * from elsewhere is kept.
 */
#include "Stages/StackedMoveBy.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

using namespace engine;

StackedMoveBy* StackedMoveBy::create(float duration, const Vec2& delta) {
    return makeAction<StackedMoveBy>(duration, delta);
}

bool StackedMoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    return true;
}

void StackedMoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without this reset a second run would start from share 1 and first jump back.
    _doneShare = 0;
}

void StackedMoveBy::update(float t) {
    if (!_target) return;
    // With a delta of 100, going from t 0.25 to 0.5 adds 25.
    _target->setPosition(_target->getPosition() + _delta * (t - _doneShare));
    _doneShare = t;
}

FiniteTimeAction* StackedMoveBy::reverse() const { return StackedMoveBy::create(getDuration(), -_delta); }
