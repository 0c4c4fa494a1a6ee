/*
 * Turns a node from the angle it has at the start, either to a given angle or by a given amount.
 * RotateTo folds the starting angle and corrects the difference by a turn, while RotateBy adds its
 * step unfolded, so 720 makes two full turns.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
}  // namespace

RotateTo* RotateTo::create(float duration, float degrees) { return makeAction<RotateTo>(duration, degrees); }

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    _to = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start from the current angle folded into one turn, and take the shorter way round.
    _start = std::fmod(target->getRotation(), kFullTurn);
    _delta = _to - _start;
    // From 10 to 350 the difference is 340, which becomes -20, so the node turns back through 0.
    if (_delta > kHalfTurn) _delta -= kFullTurn;
    if (_delta < -kHalfTurn) _delta += kFullTurn;
}

void RotateTo::update(float t) {
    // The last step sets _to itself, since the short way can end on an equal angle with another
    // number: -10 instead of 350 in that case.
    if (_target) _target->setRotation(t >= 1.0f ? _to : _start + _delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) { return makeAction<RotateBy>(duration, degrees); }

bool RotateBy::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    _by = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _by * t);
}

FiniteTimeAction* RotateBy::reverse() const { return RotateBy::create(getDuration(), -_by); }

}  // namespace engine
