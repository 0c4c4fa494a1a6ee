#include "AppFrame/AppFrameSeams.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

#include <atomic>

namespace {
enum Slot { kStartScene, kShortcutOffer, kConfigStart, kConfigRefresh, kInstalledChecker, kMiniGameHub, kSlotCount };

const char* const kSlotNames[kSlotCount] = {"start scene", "shortcut offer", "configuration download",
                                            "configuration refresh", "installed-app checker", "mini-game hub"};

std::atomic<bool> gReported[kSlotCount];

void reportEmpty(Slot slot) {
    if (!gReported[slot].exchange(true)) engine::log("app frame: no %s yet, skipped", kSlotNames[slot]);
}
}  // namespace

AppFrameSeams& AppFrameSeams::get() {
    static AppFrameSeams seams;
    return seams;
}

engine::Scene* AppFrameSeams::makeStartScene() {
    if (get().startScene) return get().startScene();
    reportEmpty(kStartScene);
    return engine::Scene::create();
}

void AppFrameSeams::offerShortcut(bool forced) {
    if (get().shortcutOffer) return get().shortcutOffer(forced);
    reportEmpty(kShortcutOffer);
}

void AppFrameSeams::startConfig(const std::string& appVersion) {
    if (get().configStart) return get().configStart(appVersion);
    reportEmpty(kConfigStart);
}

void AppFrameSeams::refreshConfig() {
    if (get().configRefresh) return get().configRefresh();
    reportEmpty(kConfigRefresh);
}

void AppFrameSeams::installInstalledChecker() {
    if (get().installedCheckerInstall) return get().installedCheckerInstall();
    reportEmpty(kInstalledChecker);
}

engine::Scene* AppFrameSeams::makeMiniGameHub(int gameCount, bool flag) {
    if (get().miniGameHub) return get().miniGameHub(gameCount, flag);
    reportEmpty(kMiniGameHub);
    return nullptr;
}
