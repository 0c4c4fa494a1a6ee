// Feeds one fuzz input to the skeleton loader and runtime. The input is skeleton JSON text,
// optionally followed by the atlas marker line and atlas text. Shared by the fuzz target and the
// corpus test, so every corpus file is checked on each ordinary test run.
#pragma once

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonModel.h"

#include <algorithm>
#include <memory>
#include <string>

namespace skeleton_fuzz {

inline const std::string kAtlasMarker = "\n#atlas\n";
// Keeps one input quick however many animations it declares.
constexpr size_t kMaxAnimationsPlayed = 8;
constexpr int kStepsPerAnimation = 4;
constexpr float kStepSeconds = 0.35f;

// Returns whether the skeleton loaded.
inline bool run(const std::string& input) {
    using namespace engine::skeleton;
    size_t at = input.find(kAtlasMarker);
    std::string jsonText = input.substr(0, at);
    std::shared_ptr<const Atlas> atlas;
    if (at != std::string::npos) {
        atlas = Atlas::createFromText(input.substr(at + kAtlasMarker.size()), "", "fuzz.atlas");
        if (!atlas) return false;
    }
    SkeletonJson json(atlas);
    std::shared_ptr<SkeletonData> data = json.readText(jsonText, "fuzz.json");
    if (!data) return false;
    {
        engine::RefPtr<SkeletonModel> model(SkeletonModel::createWithData(data));
        SkeletonModel& m = *model;
        // Listeners that re-enter the state, as game code does.
        m.state().onEvent = [&m](int track, const Event&) {
            m.setAnimation(track + 1 < 3 ? track + 1 : 0, m.data().animations[0]->name(), false);
        };
        m.state().onComplete = [&m](int track, int) {
            if (track == 1) m.clearTrack(0);
        };
        m.state().onEnd = [&m](int track) {
            if (track == 2) m.clearTracks();
        };
        size_t played = std::min(data->animations.size(), kMaxAnimationsPlayed);
        std::vector<float> vertices;
        for (size_t i = 0; i < played; ++i) {
            const std::string& name = data->animations[i]->name();
            m.setAnimation(0, name, true);
            m.addAnimation(1, name, false, 0);
            m.setMix(name, data->animations[0]->name(), 0.1f);
            for (int s = 0; s < kStepsPerAnimation; ++s) m.step(kStepSeconds);
            for (const auto& slot : m.skeleton().slots())
                if (slot->attachment()) slot->attachment()->computeWorldVertices(*slot, vertices);
        }
        for (const auto& skin : data->skins) m.skeleton().setSkin(skin.get());
        m.skeleton().flipX = true;
        m.setToSetupPose();
        m.skeleton().getBounds();
        m.debugShapes();
        m.clearTracks();
    }
    engine::AutoreleasePool::instance().drain();
    return true;
}

}  // namespace skeleton_fuzz
