#include "AppFrame/AppConfig.h"

#include "AppFrame/AppConfigAux.h"

namespace {
AppConfigData current() { return AppConfigAux::getInstance()->getLocalAppConfigData(); }
}  // namespace

AppConfig* AppConfig::getInstance() {
    static AppConfig* instance = new AppConfig();
    return instance;
}

void AppConfig::doGetConfig(const std::string& appVersion) {
    AppConfigAux::getInstance()->setAppVersion(appVersion);
    refreshConfig();
}

void AppConfig::refreshConfig() { AppConfigAux::getInstance()->refreshConfig(); }

bool AppConfig::getIsFriendGame() const { return current().friendGame; }
bool AppConfig::getIsMoreGame() const { return current().moreGame; }
bool AppConfig::getIsRatingPage() const { return current().ratingPage; }
float AppConfig::getShowCBRateMiniGame() const { return current().showCBRateMiniGame; }
float AppConfig::getShowCBRateGame() const { return current().showCBRateGame; }
float AppConfig::getHBannerShowTime() const { return current().HBannerShowTime; }
bool AppConfig::getIsStickee() const { return current().stickee; }
float AppConfig::getFriendGameRate() const { return current().friendGameRate; }

CustomCBData AppConfig::getCustomCBData() const { return AppConfigAux::getInstance()->getShowingCustomCBData(); }

void AppConfig::setCurrentCustomCBShowed() const { AppConfigAux::getInstance()->setCurrentCustomCBShowed(); }
