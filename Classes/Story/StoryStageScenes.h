// Where the intro card finds the scene of each stage. Every stage scene registers its factory when
// the library loads (a static registrar in its own source file), so the card needs no include of
// any stage. A stage that is not built yet has no factory: its card's start button leads nowhere.
//
//   StoryStageScenes::setFactory(stage, factory)   stage 1 to 6; null clears; others are logged
//   StoryStageScenes::getFactory(stage)            null when none
//   StoryStageScenes::make(stage)                  the stage's new scene, or null (logged once per
//                                                  stage) when the stage has no factory
//   StoryStageScenes::Registrar                    fills a slot from a static object
//   StoryStageScenes::mapInstead(stageName)        for a stage whose set-up failed: logs it and
//                                                  gives the stage map's scene, never a dead screen
#pragma once

namespace engine {
class Scene;
}

namespace StoryStageScenes {

using Factory = engine::Scene* (*)();

void setFactory(int stage, Factory factory);
Factory getFactory(int stage);
engine::Scene* make(int stage);
engine::Scene* mapInstead(const char* stageName);

struct Registrar {
    Registrar(int stage, Factory factory) { setFactory(stage, factory); }
};

}  // namespace StoryStageScenes
