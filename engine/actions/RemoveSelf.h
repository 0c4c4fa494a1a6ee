// Instantly removes the node from its parent, with clean-up by default.
//
//   RemoveSelf::create(cleanup = true)
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return RemoveSelf::create(_cleanup); }

private:
    bool _cleanup = true;
};

}  // namespace engine
