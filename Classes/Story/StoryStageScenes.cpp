#include "Story/StoryStageScenes.h"

#include <array>
#include <cstdlib>

#include "Story/StoryTables.h"
#include "Story/TOV_HallScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace StoryStageScenes {

namespace {

// A function-local table, so registrars in other files may run first at load time.
std::array<Factory, StoryTables::kStageCount + 1>& slots() {
    static std::array<Factory, StoryTables::kStageCount + 1> table{};
    return table;
}

bool valid(int stage) { return stage >= 1 && stage <= StoryTables::kStageCount; }

}  // namespace

void setFactory(int stage, Factory factory) {
    if (!valid(stage)) {
        engine::logError("story: no stage %d to register a scene for", stage);
        return;
    }
    slots()[stage] = factory;
}

Factory getFactory(int stage) { return valid(stage) ? slots()[stage] : nullptr; }

engine::Scene* make(int stage) {
    Factory factory = getFactory(stage);
    if (!factory) {
        // Every stage registers itself at load: a card that finds none was wired wrong. The line
        // is shown whatever the echo, since it is the last the game says.
        engine::Log::setEcho(true);
        engine::logError("story: stage %d has no scene registered; the game cannot go on", stage);
        std::abort();
    }
    return factory();
}

engine::Scene* mapInstead(const char* stageName) {
    engine::logError("%s: the stage could not be set up; back to the stage map", stageName);
    return TOV_HallScene::scene();
}

void leaveForMap(const char* stageName) { engine::Director::getInstance()->replaceScene(mapInstead(stageName)); }

}  // namespace StoryStageScenes
