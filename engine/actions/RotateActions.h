// Rotating a node (degrees, clockwise positive): RotateTo (the short way to an angle) and RotateBy.
//
//   RotateTo::create(duration, degrees)    ends on exactly `degrees`
//   RotateBy::create(duration, degrees)     reverse(): RotateBy(-degrees)
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _to = 0, _start = 0, _delta = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    float _by = 0, _start = 0;
};

}  // namespace engine
