#include "AppFrame/AppFrameSeams.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace {
enum Slot { kStartScene, kShortcutOffer, kConfigStart, kConfigRefresh, kInstalledChecker, kMiniGameHub, kSlotCount };

const char* const kSlotNames[kSlotCount] = {"start scene",           "shortcut offer",        "configuration download",
                                            "configuration refresh", "installed-app checker", "mini-game hub"};

[[noreturn]] void emptySlot(Slot slot) {
    engine::Log::setEcho(true);  // the last line before the abort must be seen
    engine::logError("app frame: the %s slot is empty: nothing filled it when the library loaded", kSlotNames[slot]);
    std::abort();
}
}  // namespace

AppFrameSeams& AppFrameSeams::get() {
    static AppFrameSeams seams;
    return seams;
}

engine::Scene* AppFrameSeams::makeStartScene() {
    if (get().startScene) return get().startScene();
    emptySlot(kStartScene);
}

void AppFrameSeams::offerShortcut(bool forced) {
    if (get().shortcutOffer) return get().shortcutOffer(forced);
    emptySlot(kShortcutOffer);
}

void AppFrameSeams::startConfig(const std::string& appVersion) {
    if (get().configStart) return get().configStart(appVersion);
    emptySlot(kConfigStart);
}

void AppFrameSeams::refreshConfig() {
    if (get().configRefresh) return get().configRefresh();
    emptySlot(kConfigRefresh);
}

void AppFrameSeams::installInstalledChecker() {
    if (get().installedCheckerInstall) return get().installedCheckerInstall();
    emptySlot(kInstalledChecker);
}

engine::Scene* AppFrameSeams::makeMiniGameHub(int gameCount, bool flag) {
    if (get().miniGameHub) return get().miniGameHub(gameCount, flag);
    emptySlot(kMiniGameHub);
}
