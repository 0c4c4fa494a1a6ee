// Scaling a node: ScaleTo (to a scale, both axes or each) and ScaleBy (multiplies the scale it has
// when started).
//
//   ScaleTo::create(duration, s) / ScaleTo::create(duration, sx, sy)
//   ScaleBy::create(duration, s) / ScaleBy::create(duration, sx, sy)   reverse(): ScaleBy(1/s)
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s) { return create(duration, s, s); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;

private:
    float _byX = 1, _byY = 1;
};

}  // namespace engine
