// Where the intro card finds the scene of each stage. Every stage scene registers its factory when
// the library loads (a static registrar in its own source file), so the card needs no include of
// any stage. Every stage is built: a stage with no factory when the card asks is a wiring fault,
// and the game stops with a message that names it.
//
//   StoryStageScenes::setFactory(stage, factory)   stage 1 to 6; null clears; others are logged
//   StoryStageScenes::getFactory(stage)            null when none
//   StoryStageScenes::make(stage)                  the stage's new scene; for a stage outside 1 to 6
//                                                  or one with no factory: logged, then abort
//   StoryStageScenes::Registrar                    fills a slot from a static object
//   StoryStageScenes::mapInstead(stageName)        for a stage whose set-up failed: logs it and
//                                                  gives the stage map's scene, never a dead screen
//   StoryStageScenes::leaveForMap(stageName)       the same for a stage already running that finds
//                                                  it cannot go on: the map replaces it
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
void leaveForMap(const char* stageName);

struct Registrar {
    Registrar(int stage, Factory factory) { setFactory(stage, factory); }
};

}  // namespace StoryStageScenes
