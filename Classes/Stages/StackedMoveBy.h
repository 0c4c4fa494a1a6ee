// A move by a vector that adds to wherever the node is, frame by frame, instead of setting the
// position from where it started: it can run beside a MoveTo or a re-placement of the node (the
// ambulance bobs while it drives and after it has been put in the middle of the road).
//
//   StackedMoveBy::create(duration, delta)
//   reverse()                     the same move by -delta
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class StackedMoveBy : public engine::ActionInterval {
public:
    static StackedMoveBy* create(float duration, const engine::Vec2& delta);
    bool initWithDuration(float duration, const engine::Vec2& delta);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::FiniteTimeAction* reverse() const override;

private:
    engine::Vec2 _delta;
    float _doneShare = 0;  // the part of the move already added
};
