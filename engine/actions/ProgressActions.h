// Animating a progress timer's percentage.
//
//   ProgressTo::create(duration, percent)           from the timer's percentage when started
//   ProgressFromTo::create(duration, from, to)      reverse(): ProgressFromTo(duration, to, from)
//
// Run on anything but a progress timer, they log once and do nothing.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTimer;

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool initWithDuration(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

protected:
    ProgressTimer* _timer = nullptr;
    float _from = 0, _to = 0;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;
};

}  // namespace engine
