// The counting action of the picture-digit label: over its duration the label it runs on shows
// the numbers from the start value to the end value.
//
//   KLImageLabelSpriteFromTo::create(duration, start, end)
//   initWithDuration(duration, start, end)
//   update(progress)      shows start + (end - start) x progress, in single precision, truncated
//   reverse()             the same duration, end back to start
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

class KLImageLabelSpriteFromTo : public engine::ActionInterval {
public:
    static KLImageLabelSpriteFromTo* create(float duration, int64_t start, int64_t end);
    bool initWithDuration(float duration, int64_t start, int64_t end);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    engine::FiniteTimeAction* reverse() const override;

    int64_t getStartValue() const { return _start; }
    int64_t getEndValue() const { return _end; }

protected:
    KLImageLabelSpriteFromTo() = default;

    int64_t _end = 0;
    int64_t _start = 0;
};
