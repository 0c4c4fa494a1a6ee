/*
 * Drives a counting label: the action turns its progress into a whole number and hands it to the
 * label's displayString, which skips the rebuild while the number is unchanged.
 */
#include "AppFrame/KLImageLabelSpriteFromTo.h"

#include <new>

#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "engine/base/StringUtils.h"

KLImageLabelSpriteFromTo* KLImageLabelSpriteFromTo::create(float duration, int64_t start, int64_t end) {
    auto* action = new (std::nothrow) KLImageLabelSpriteFromTo();
    if (action && action->initWithDuration(duration, start, end)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool KLImageLabelSpriteFromTo::initWithDuration(float duration, int64_t start, int64_t end) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    _start = start;
    _end = end;
    return true;
}

void KLImageLabelSpriteFromTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
}

void KLImageLabelSpriteFromTo::update(float progress) {
    auto* label = dynamic_cast<KLImageLabelSpriteFormated*>(getTarget());
    // On a node of another type the action runs its time without effect.
    if (!label) return;
    // The cast cuts towards zero, so counts lag in both directions: at 0.375, 100 to 200 shows 137
    // and 200 to 100 shows 163. Differences up to 16777216 are exact as a float.
    const int64_t value = _start + static_cast<int64_t>(static_cast<float>(_end - _start) * progress);
    label->displayString(engine::StringUtils::format("%lld", static_cast<long long>(value)));
}

engine::FiniteTimeAction* KLImageLabelSpriteFromTo::reverse() const { return create(getDuration(), _end, _start); }
