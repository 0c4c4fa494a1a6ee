/*
 * Moves a node along a straight line with hops added to y. JumpBy adds a fixed delta to the
 * position read at the start; JumpTo reuses it, working out the delta from its end point at each
 * start.
 */
#include "engine/actions/JumpActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Height of the arcs at progress t: each arc is a parabola that peaks at `height`.
float hop(float t, float height, int jumps) {
    // With 2 jumps, t = 0.25 gives frac 0.5 and the full height, and t = 0.5 gives 0, back on the
    // line.
    const float frac = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return height * 4.0f * frac * (1.0f - frac);
}
}  // namespace

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAction<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    ActionInterval::initWithDuration(duration);
    _delta = delta;
    _height = height;
    _jumps = std::max(1, jumps);
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setPosition(_start + _delta);
        return;
    }
    _target->setPosition(_start + Vec2(_delta.x * t, _delta.y * t + hop(t, _height, _jumps)));
}

// The height keeps its sign, so the way back hops in the same direction.
FiniteTimeAction* JumpBy::reverse() const { return JumpBy::create(getDuration(), -_delta, _height, _jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    // The zero delta is replaced in startWithTarget, once the start position is known.
    JumpTo* a = makeAction<JumpTo>(duration, Vec2(), height, jumps);
    if (a) a->_end = position;
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - _start;
}

void JumpTo::update(float t) {
    if (_target && t >= 1.0f) {
        // Sets the end point itself, since start plus delta can differ from it by rounding.
        _target->setPosition(_end);
        return;
    }
    JumpBy::update(t);
}

}  // namespace engine
