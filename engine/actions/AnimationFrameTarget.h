// What a node must offer to be animated frame by frame (sprites implement it): show a frame, and
// tell which frame it shows now so the animation can restore it. Frames are reference-counted
// objects the node understands (sprite frames).
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class AnimationFrameTarget {
public:
    virtual ~AnimationFrameTarget() = default;
    virtual void setDisplayFrameFor(Ref* frame) = 0;
    virtual Ref* getDisplayFrameForAnimation() = 0;
};

}  // namespace engine
