// Sprite frames by name, for sprites and picture labels that name frames instead of files.
//
//   SpriteFrameCache::getInstance()
//   addSpriteFrame(frame, name)            replaces a frame of the same name
//   getSpriteFrameByName(name)             null, with one log line, when there is none
//   removeSpriteFrameByName(name) / removeSpriteFrames()
//   reset()                                tests: empty
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }
    void removeSpriteFrames() { _frames.clear(); }
    size_t getFrameCount() const { return _frames.size(); }
    void reset() { _frames.clear(); }

private:
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
};

}  // namespace engine
