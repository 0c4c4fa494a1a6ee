// A frame animation: frames with their lengths (in delay units), the time of one unit, a loop
// count and whether the original frame comes back at the end.
//
//   AnimationFrame::create(frame, delayUnits)        one frame (a sprite frame, as a Ref)
//   Animation::create()                              empty; then addSpriteFrame / addSpriteFrameWithFile
//   Animation::createWithSpriteFrames(frames, delayPerUnit, loops)
//   setDelayPerUnit / setLoops / setRestoreOriginalFrame and their getters
//   getFrames() / getTotalDelayUnits() / getDuration()   one loop's length in seconds
//   Animation::setFileFrameLoader(fn)                 how a file name becomes a frame (set by sprites)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(Ref* frame, float delayUnits);
    Ref* getSpriteFrame() const { return _frame.get(); }
    float getDelayUnits() const { return _delayUnits; }

private:
    RefPtr<Ref> _frame;
    float _delayUnits = 1;
};

class Animation : public Ref {
public:
    using FileFrameLoader = std::function<Ref*(const std::string& file)>;

    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops = 1);

    void addSpriteFrame(Ref* frame);
    // Makes a frame from a picture file through the loader the sprite module sets; logs and skips
    // the file when there is no loader or the file cannot be loaded.
    void addSpriteFrameWithFile(const std::string& file);
    static void setFileFrameLoader(FileFrameLoader loader);

    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

    const Vector<AnimationFrame*>& getFrames() const { return _frames; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }

private:
    Vector<AnimationFrame*> _frames;
    float _delayPerUnit = 0;
    float _totalDelayUnits = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
