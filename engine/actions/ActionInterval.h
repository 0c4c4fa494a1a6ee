// An action that lasts a given time. Subclass it for custom actions:
//
//   initWithDuration(d)         call from your init
//   startWithTarget(node)       take start values here (call the base first)
//   update(t)                   t from 0 to 1, reaching exactly 1 at the end
//   reverse()                   optional
//
// Timing: started in frame N, the first step is in frame N+1 and counts that frame's dt; the
// action finishes in the frame where its elapsed time reaches the duration (within 1e-6 s).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return _done; }
    double getElapsed() const { return _elapsed; }

protected:
    double _elapsed = 0;
    bool _done = false;
};

}  // namespace engine
