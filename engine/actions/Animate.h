// Plays a frame animation on a node that can show frames (see AnimationFrameTarget). It lasts the
// animation's length times its loops; when stopped or finished it puts the original frame back
// if the animation asks for it.
//
//   Animate::create(animation)     getAnimation()
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/Ref.h"

namespace engine {

class AnimationFrameTarget;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation.get(); }

private:
    void show(size_t index);

    RefPtr<Animation> _animation;
    std::vector<float> _splits;  // where each frame starts, as a fraction of one loop
    AnimationFrameTarget* _frameTarget = nullptr;
    RefPtr<Ref> _originalFrame;
    static constexpr size_t kNoFrame = static_cast<size_t>(-1);
    size_t _nextFrame = 0;
    size_t _shownFrame = kNoFrame;
    unsigned _executedLoops = 0;
};

}  // namespace engine
