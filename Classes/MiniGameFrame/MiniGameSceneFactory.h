// The hand-over from the frame to a game: a table from game id to the function that builds the
// game's scene. Each game registers its own when it is built; a game that is not registered
// yet leads nowhere (its start is logged and changes nothing).
//
//   MiniGameSceneFactory::registerGame(id, factory)   replaces an earlier factory for the id
//   MiniGameSceneFactory::unregisterGame(id)
//   MiniGameSceneFactory::hasGame(id)
//   MiniGameSceneFactory::createScene(id)             the new scene, or null
//   MiniGameSceneFactory::replaceWithGame(id)         replaces the running scene; false when none
#pragma once

#include <functional>

#include "MiniGameFrame/MiniGameGlobals.h"

namespace engine {
class Scene;
}

class MiniGameSceneFactory {
public:
    using Factory = std::function<engine::Scene*()>;

    MiniGameSceneFactory() = delete;

    static bool registerGame(MiniGameId id, Factory factory);
    static void unregisterGame(MiniGameId id);
    static bool hasGame(MiniGameId id);
    static engine::Scene* createScene(MiniGameId id);
    static bool replaceWithGame(MiniGameId id);
};
