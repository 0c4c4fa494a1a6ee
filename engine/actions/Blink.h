// Blinking: the node turns invisible and visible `times` times over the duration, and has its
// original visibility again at the end (or when stopped).
//
//   Blink::create(duration, times)
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool initWithDuration(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* reverse() const override { return Blink::create(getDuration(), _times); }

private:
    int _times = 1;
    bool _originalVisible = true;
};

}  // namespace engine
