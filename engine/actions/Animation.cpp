/*
 * Builds the frame lists that Animate plays. Both ways of adding a frame end in addSpriteFrame,
 * which also keeps the running total of delay units behind getDuration(). File names go through
 * one loader shared by all animations, which has to be set before files are added.
 */
#include "engine/actions/Animation.h"

#include <new>

#include "engine/base/Log.h"

namespace engine {

namespace {
Animation::FileFrameLoader& loader() {
    // Built on first use, so it exists whenever a caller sets or reads it.
    static Animation::FileFrameLoader l;
    return l;
}
}  // namespace

AnimationFrame* AnimationFrame::create(Ref* frame, float delayUnits) {
    if (!frame) return nullptr;
    AnimationFrame* f = new (std::nothrow) AnimationFrame();
    if (!f) return nullptr;
    f->_frame = frame;
    f->_delayUnits = delayUnits;
    f->autorelease();
    return f;
}

Animation* Animation::create() {
    Animation* a = new (std::nothrow) Animation();
    if (a) a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    if (!a) return nullptr;
    for (Ref* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(Ref* frame) {
    // Each frame lasts one unit: 4 frames at 0.1 s per unit make a 0.4 s loop. A null frame is
    // skipped and leaves the total unchanged.
    AnimationFrame* f = AnimationFrame::create(frame, 1.0f);
    if (!f) return;
    _frames.pushBack(f);
    _totalDelayUnits += f->getDelayUnits();
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    if (!loader()) {
        logError("animation: no frame loader for '%s'", file.c_str());
        return;
    }
    Ref* frame = loader()(file);
    if (!frame) {
        logError("animation: cannot make a frame of '%s'", file.c_str());
        return;
    }
    addSpriteFrame(frame);
}

void Animation::setFileFrameLoader(FileFrameLoader l) { loader() = std::move(l); }

}  // namespace engine
