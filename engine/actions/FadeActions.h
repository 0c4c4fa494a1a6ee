// Fading a node's opacity (0..255, the node's own; it does not pass to children).
//
//   FadeTo::create(duration, opacity)
//   FadeIn::create(duration)      to 255, from the current opacity; reverse(): FadeOut
//   FadeOut::create(duration)     to 0; reverse(): FadeIn
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _from = 255, _to = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FiniteTimeAction* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FiniteTimeAction* reverse() const override;
};

}  // namespace engine
