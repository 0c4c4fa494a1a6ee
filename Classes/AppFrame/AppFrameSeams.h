// Calls from the application frame into the game classes it does not include (the start screen,
// the shortcut offer, the remote configuration, the cross-promotion list, the mini-game hub), so the
// frame needs none of their headers. Each of those classes fills its slot from a static registrar
// when the library loads. A call through a slot left empty is a wiring fault: it logs the slot's
// name and aborts.
//
//   AppFrameSeams::get()            the one table of slots (fill a slot from a static registrar)
//   makeStartScene()                the first scene of the game
//   offerShortcut(forced)           the add-to-home-screen offer
//   startConfig(appVersion)         the first download of the remote configuration
//   refreshConfig()                 ask the remote configuration to refresh
//   installInstalledChecker()       hand the "is this app installed" test to the promotion list
//   makeMiniGameHub(gameCount, flag) the mini-game hub scene
//
// Tests swap slots by copying the table, changing it and copying the saved table back.
#pragma once

#include <string>

namespace engine {
class Scene;
}

struct AppFrameSeams {
    engine::Scene* (*startScene)() = nullptr;
    void (*shortcutOffer)(bool forced) = nullptr;
    void (*configStart)(const std::string& appVersion) = nullptr;
    void (*configRefresh)() = nullptr;
    void (*installedCheckerInstall)() = nullptr;
    engine::Scene* (*miniGameHub)(int gameCount, bool flag) = nullptr;

    static AppFrameSeams& get();

    static engine::Scene* makeStartScene();
    static void offerShortcut(bool forced);
    static void startConfig(const std::string& appVersion);
    static void refreshConfig();
    static void installInstalledChecker();
    static engine::Scene* makeMiniGameHub(int gameCount, bool flag);
};
