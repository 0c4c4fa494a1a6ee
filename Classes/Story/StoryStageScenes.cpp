#include "Story/StoryStageScenes.h"

#include <array>

#include "Story/StoryTables.h"
#include "Story/TOV_HallScene.h"
#include "engine/base/Log.h"

namespace StoryStageScenes {

namespace {

struct Slot {
    Factory factory = nullptr;
    bool reported = false;
};

// A function-local table, so registrars in other files may run first at load time.
std::array<Slot, StoryTables::kStageCount + 1>& slots() {
    static std::array<Slot, StoryTables::kStageCount + 1> table;
    return table;
}

bool valid(int stage) { return stage >= 1 && stage <= StoryTables::kStageCount; }

}  // namespace

void setFactory(int stage, Factory factory) {
    if (!valid(stage)) {
        engine::logError("story: no stage %d to register a scene for", stage);
        return;
    }
    slots()[stage] = Slot{factory, false};
}

Factory getFactory(int stage) { return valid(stage) ? slots()[stage].factory : nullptr; }

engine::Scene* make(int stage) {
    if (!valid(stage)) return nullptr;
    Slot& slot = slots()[stage];
    if (slot.factory) return slot.factory();
    if (!slot.reported) {
        slot.reported = true;
        engine::log("story: stage %d is not built yet; its start button leads nowhere", stage);
    }
    return nullptr;
}

engine::Scene* mapInstead(const char* stageName) {
    engine::logError("%s: the stage could not be set up; back to the stage map", stageName);
    return TOV_HallScene::scene();
}

}  // namespace StoryStageScenes
