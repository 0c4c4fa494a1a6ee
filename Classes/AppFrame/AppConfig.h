// The remote configuration as the rest of the app reads it. Every getter answers from the
// configuration in use (fetched, cached, shipped, or the defaults), from any thread.
//
//   AppConfig::getInstance()
//   doGetConfig(appVersion)        launch: remember the app's version, then refreshConfig()
//   refreshConfig()                a throttled refresh (see AppConfigAux)
//   getIsFriendGame / getIsMoreGame / getIsRatingPage / getIsStickee       flags
//   getShowCBRateMiniGame / getShowCBRateGame / getFriendGameRate           rates
//   getHBannerShowTime                                                      seconds
//   getCustomCBData()              the cross-promotion entry to show (id -1 when none)
//   setCurrentCustomCBShowed()     the Java layer showed it
#pragma once

#include "AppFrame/CustomCBData.h"

#include <string>

class AppConfig {
public:
    static AppConfig* getInstance();

    void doGetConfig(const std::string& appVersion);
    void refreshConfig();

    virtual bool getIsFriendGame() const;
    virtual bool getIsMoreGame() const;
    virtual bool getIsRatingPage() const;
    virtual float getShowCBRateMiniGame() const;
    virtual float getShowCBRateGame() const;
    virtual float getHBannerShowTime() const;
    virtual bool getIsStickee() const;
    virtual float getFriendGameRate() const;

    CustomCBData getCustomCBData() const;
    void setCurrentCustomCBShowed() const;

    virtual ~AppConfig() = default;

private:
    AppConfig() = default;
};
