/*
 * Keeps one scene-building function per game id and runs it to hand back a new scene or to replace
 * the running one. Ids start at 1 and slots at 0, so each access checks the id before it indexes
 * id - 1.
 */
#include "MiniGameFrame/MiniGameSceneFactory.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The table is built on the first call, so a registration made during static initialisation of
// another source file still finds it constructed.
std::array<MiniGameSceneFactory::Factory, kMiniGameCount>& factories() {
    static std::array<MiniGameSceneFactory::Factory, kMiniGameCount> table;
    return table;
}

}  // namespace

bool MiniGameSceneFactory::registerGame(MiniGameId id, Factory factory) {
    if (!isValidMiniGameId(id)) {
        engine::logError("mini-game: cannot register a scene for game %d", id);
        return false;
    }
    factories()[id - 1] = std::move(factory);
    return true;
}

void MiniGameSceneFactory::unregisterGame(MiniGameId id) {
    if (isValidMiniGameId(id)) factories()[id - 1] = nullptr;
}

bool MiniGameSceneFactory::hasGame(MiniGameId id) {
    return isValidMiniGameId(id) && static_cast<bool>(factories()[id - 1]);
}

engine::Scene* MiniGameSceneFactory::createScene(MiniGameId id) {
    if (!hasGame(id)) {
        engine::log("mini-game: game %d is not playable yet", id);
        return nullptr;
    }
    engine::Scene* scene = factories()[id - 1]();
    if (!scene) engine::logError("mini-game: game %d failed to build its scene", id);
    return scene;
}

bool MiniGameSceneFactory::replaceWithGame(MiniGameId id) {
    engine::Scene* scene = createScene(id);
    // Checked before the Director is touched, so a failed build leaves the running scene in place.
    if (!scene) return false;
    engine::Director::getInstance()->replaceScene(scene);
    return true;
}
