/*
 * Moves opacity in a straight line from the value read at the start to a fixed goal. FadeIn and
 * FadeOut only choose that goal.
 */
#include "engine/actions/FadeActions.h"

#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr uint8_t kOpaque = 255;
constexpr uint8_t kTransparent = 0;
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeAction<FadeTo>(duration, opacity); }

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    _to = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a fade begins from whatever opacity the node has by then.
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setOpacity(_to);
        return;
    }
    // From 200 to 100, t = 0.25 gives 175.
    const float v = static_cast<float>(_from) + (static_cast<float>(_to) - static_cast<float>(_from)) * t;
    _target->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

FadeIn* FadeIn::create(float duration) { return makeAction<FadeIn>(duration, kOpaque); }
// The reverse fades to 0, not back to the opacity this fade began from.
FiniteTimeAction* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) { return makeAction<FadeOut>(duration, kTransparent); }
FiniteTimeAction* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace engine
