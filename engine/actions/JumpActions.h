// Jumping: the node moves by (or to) a point while hopping `jumps` parabolic arcs of a height.
//
//   JumpBy::create(duration, delta, height, jumps)     reverse(): JumpBy(-delta)
//   JumpTo::create(duration, position, height, jumps)  ends exactly on position
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

protected:
    Vec2 _start, _delta;
    float _height = 0;
    int _jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return FiniteTimeAction::reverse(); }

private:
    Vec2 _end;
};

}  // namespace engine
