/*
 * Launches by creating an empty scene and handing it to the director; without a scene the launch
 * fails.
 */
#include "engine/platform/EmptyApplication.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

bool EmptyApplication::applicationDidFinishLaunching() {
    Scene* scene = Scene::create();
    if (!scene) return false;
    Director::getInstance()->runWithScene(scene);
    return true;
}

}  // namespace engine
