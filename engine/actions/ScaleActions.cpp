/*
 * Interpolates a node's two scale axes separately, from the values read at the start. ScaleBy only
 * replaces the end values and leaves the stepping to ScaleTo.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return makeAction<ScaleTo>(duration, sx, sy); }

bool ScaleTo::initWithDuration(float duration, float sx, float sy) {
    ActionInterval::initWithDuration(duration);
    _endX = sx;
    _endY = sy;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerpExact(_startX, _endX, t));
    _target->setScaleY(lerpExact(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    ScaleBy* a = makeAction<ScaleBy>(duration, sx, sy);
    if (a) {
        // Kept apart from _endX and _endY, which startWithTarget overwrites, so a restart applies
        // the same factors again.
        a->_byX = sx;
        a->_byY = sy;
    }
    return a;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scales just read by the base call: scale 2 with factor 1.5 ends at 3.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

FiniteTimeAction* ScaleBy::reverse() const {
    // A zero factor has no reciprocal to reverse with.
    if (_byX == 0 || _byY == 0) return FiniteTimeAction::reverse();
    return ScaleBy::create(getDuration(), 1.0f / _byX, 1.0f / _byY);
}

}  // namespace engine
