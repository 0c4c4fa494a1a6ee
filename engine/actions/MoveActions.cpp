/*
 * Slides a node along a straight line from the position it holds when the action starts. MoveTo
 * reuses MoveBy's capture of that position, so startWithTarget must run before update.
 */
#include "engine/actions/MoveActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return makeAction<MoveBy>(duration, delta); }

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t) {
    if (_target) _target->setPosition(_start + _delta * t);
}

FiniteTimeAction* MoveBy::reverse() const { return MoveBy::create(getDuration(), -_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeAction<MoveTo>(duration, position); }

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    _end = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs _start from the base call above: going from (10, 0) to (30, 5) gives a delta of (20,
    // 5).
    _delta = _end - _start;
}

void MoveTo::update(float t) {
    // Aims at _end itself, because _start + _delta can round to a slightly different float.
    if (_target) _target->setPosition(lerpExact(_start, _end, t));
}

FiniteTimeAction* MoveTo::reverse() const { return FiniteTimeAction::reverse(); }

}  // namespace engine
