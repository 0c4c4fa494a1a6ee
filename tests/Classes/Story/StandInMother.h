// The stand-in mother skeleton for the dressing-room tests, loaded as the room loads it, and the
// small look-ups the tests compare slots with.
#pragma once

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace standin {

inline const std::string kFolder = std::string(GAME_SOURCE_DIR) + "/resources/standin";

inline engine::SkeletonAnimation* loadMother(float scale = 0.85f) {
    engine::FileUtils::getInstance().addSearchPath(kFolder);
    return engine::SkeletonAnimation::createWithFile("SkeletalAnimation/mama/mama.json",
                                                     "SkeletalAnimation/mama/mama.atlas", scale);
}

// The name of the slot's attachment; "" when it has none, "?" when there is no such slot.
inline std::string attachmentOf(const engine::SkeletonAnimation& mother, const std::string& slot) {
    engine::skeleton::Slot* s = mother.findSlot(slot);
    if (!s) return "?";
    return s->attachment() ? s->attachment()->name() : "";
}

inline float alphaOf(const engine::SkeletonAnimation& mother, const std::string& slot) {
    engine::skeleton::Slot* s = mother.findSlot(slot);
    return s ? s->color().a : -1;
}

}  // namespace standin
