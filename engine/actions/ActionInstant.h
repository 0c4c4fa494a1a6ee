// An action that happens at once: in a sequence, in the frame it is reached; run on its own, in
// the frame after it was run. Subclasses implement update(t) (called once, with 1).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return _done; }

protected:
    bool _done = false;
};

}  // namespace engine
