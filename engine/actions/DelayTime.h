// Waiting: does nothing for its duration (used in sequences).
//
//   DelayTime::create(duration)
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    FiniteTimeAction* reverse() const override { return DelayTime::create(getDuration()); }
};

}  // namespace engine
