// Actions: things a node does over time (move, fade, call back...). The action manager steps them.
//
//   Action                      base: startWithTarget(node), step(dt), update(t), stop(), isDone()
//     getTarget() / getOriginalTarget() / setTag(tag) / getTag()
//   FiniteTimeAction            an action with a duration: getDuration(), reverse(), progress(t)
//
// Subclasses implement update(t) for t from 0 to 1; the engine guarantees a last call with exactly 1.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    // Binds the action to its node; the action manager calls it when the action is run.
    virtual void startWithTarget(Node* target);
    // Ends the action early or after its last step; the target is forgotten.
    virtual void stop();
    // One frame of dt seconds (the action manager calls it once a frame).
    virtual void step(double dt) = 0;
    // Progress from 0 to 1.
    virtual void update(float t);
    virtual bool isDone() const = 0;

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Action() = default;
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = kActionTagInvalid;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return static_cast<float>(_duration); }
    double getDurationExact() const { return _duration; }
    // The action that undoes this one, or null (logged) when it has none.
    virtual FiniteTimeAction* reverse() const;
    // Brings the action to progress t in [0, 1]; composites drive their parts through it. At t = 1
    // update() gets exactly 1.
    virtual void progress(double t) { update(t >= 1.0 ? 1.0f : static_cast<float>(t)); }

protected:
    double _duration = 0;
};

}  // namespace engine
