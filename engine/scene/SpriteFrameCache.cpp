/*
 * Keeps frames in a map that holds a reference to each, so a frame stays alive at least until its
 * name is removed or replaced; lookups hand out a plain pointer.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) {
        logError("sprite frame cache: a frame needs a frame and a name");
        return;
    }
    // Sprites already showing a replaced frame keep their picture, having copied its fields.
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        log("sprite frame cache: no frame named %s", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

}  // namespace engine
