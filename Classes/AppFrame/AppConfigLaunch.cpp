// Fills the launch's slots for the remote configuration and the promotion list's installed-app
// test when the library loads, so the application frame needs no header of these classes.
#include "AppFrame/AppConfig.h"
#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/CustomCBData.h"
#include "AppFrame/WeakListener.h"

namespace {
struct AppConfigLaunchRegistrar {
    AppConfigLaunchRegistrar() {
        AppFrameSeams& seams = AppFrameSeams::get();
        seams.configStart = [](const std::string& appVersion) { AppConfig::getInstance()->doGetConfig(appVersion); };
        seams.configRefresh = [] { AppConfig::getInstance()->refreshConfig(); };
        seams.installedCheckerInstall = [] {
            CustomCBData::setInstalledChecker(
                [](const CustomCBData& entry) { return WeakListener::checkAppIsInstall(entry); });
        };
    }
};
const AppConfigLaunchRegistrar registrar;
}  // namespace
