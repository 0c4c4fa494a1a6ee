/*
 * Turns interval progress into frame changes on the target. Init works out where each frame starts
 * within one loop, starting saves the displayed frame and rewinds the cursor, and each update
 * shows the frames whose start has been reached. The cursor only moves forward within a loop.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/AnimationFrameTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    Animate* a = new (std::nothrow) Animate();
    if (a && a->initWithAnimation(animation)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        logError("animate: an animation with no frames");
        return false;
    }
    _animation = animation;
    ActionInterval::initWithDuration(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())));
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (AnimationFrame* f : animation->getFrames()) {
        // Units of 1, 1 and 2 give starts 0, 0.25 and 0.5. With a total of 0, each frame starts at
        // 0.
        _splits.push_back(total > 0 ? units / total : 0.0f);
        units += f->getDelayUnits();
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _frameTarget = dynamic_cast<AnimationFrameTarget*>(target);
    if (!_frameTarget) logError("animate: the node cannot show animation frames");
    _originalFrame = _frameTarget ? _frameTarget->getDisplayFrameForAnimation() : nullptr;
    _nextFrame = 0;
    _executedLoops = 0;
    _shownFrame = kNoFrame;
}

void Animate::stop() {
    if (_frameTarget && _animation->getRestoreOriginalFrame() && _originalFrame) {
        _frameTarget->setDisplayFrameFor(_originalFrame.get());
    }
    // Cleared so that an update after the stop shows nothing over the restored frame.
    _frameTarget = nullptr;
    _originalFrame.reset();
    ActionInterval::stop();
}

void Animate::show(size_t index) {
    if (!_frameTarget || index == _shownFrame) return;
    _shownFrame = index;
    _frameTarget->setDisplayFrameFor(_animation->getFrames().at(index)->getSpriteFrame());
}

void Animate::update(float t) {
    if (!_frameTarget) return;
    const size_t count = _splits.size();
    // Handled apart because the fmod below would turn 1 into 0 and start another loop.
    if (t >= 1.0f) {
        show(count - 1);
        return;
    }
    const unsigned loops = std::max(1u, _animation->getLoops());
    // A sequence's rounding can hand a part a progress a hair below 0: that is its start.
    float local = std::max(0.0f, t) * static_cast<float>(loops);
    const unsigned loop = static_cast<unsigned>(std::floor(local));
    // With 2 loops, t = 0.75 gives local 1.5: loop 1 has begun, so the cursor rewinds and 0.5 is
    // compared with the splits.
    if (loop > _executedLoops) {
        _nextFrame = 0;
        _executedLoops = loop;
    }
    local = std::fmod(local, 1.0f);
    // A long step sets each frame it passes in this loop, in order, and the latest one stays.
    while (_nextFrame < count && _splits[_nextFrame] <= local) {
        show(_nextFrame);
        ++_nextFrame;
    }
}

}  // namespace engine
