/*
 * Derives visibility from progress alone, and puts back the value saved at the start when finished
 * or stopped.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) { return makeAction<Blink>(duration, times); }

bool Blink::initWithDuration(float duration, int times) {
    ActionInterval::initWithDuration(duration);
    // At least 1, because update divides by it.
    _times = std::max(1, times);
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink is one slice: hidden in its first half, shown in its second.
    const float slice = 1.0f / static_cast<float>(_times);
    // With 2 blinks a slice is 0.5: t = 0.6 leaves 0.1, so hidden, and t = 0.8 leaves 0.3, so
    // shown.
    const float m = std::fmod(t, slice);
    _target->setVisible(m > slice / 2.0f);
}

void Blink::stop() {
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

}  // namespace engine
