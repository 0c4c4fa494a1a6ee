// Promotion, notifications and app information as the game asks for them. The members that
// reach the Java layer are one call each (see VWJni.h); the rest do nothing.
//
//   VWSpread::getAppVersion()                        the app's version text, "" without Java
//   VWSpread::isAppInstalled(bundleId)               false without Java (safe from any thread)
//   VWSpread::showMoreApp() / openzantoUrl() / addToScreen() / showPrivacyPolicy()
//   VWSpread::loadChartBoost(unused)
//   VWSpread::isVoltcapOpen() / showVoltcapAlert()   the battery offer
//   VWSpread::shouldShowReward() / loadRewardRequest(text) / cancleRewardRequest()
//   VWSpread::getAlbumPath()                         "" without Java or when Java answers null
//   VWSpread::setLocalNotification(message, id, delaySeconds, unused)
//                                                    Java gets (id, "", message, whole seconds)
//   VWSpread::cancelLocalNotification(id)
//   VWSpread::scheduleBonusNotification(baseDelay)   cancels, then ids 1..3 one day apart
//   VWSpread::cancelBonusNotification()              cancels ids 1..3
//   VWSpread::openUrl(five texts)                    logs around a call that does nothing
//   Doing nothing: saveStartGameFlurryEvent(), saveDrawEvent(), showRewardDownloadView1() to
//   showRewardDownloadView8(), scheduleSylphNotification(), cancelSylphNotification()
#pragma once

#include <string>

class VWSpread {
public:
    VWSpread() = delete;

    static constexpr const char* kBonusMessage = "Your Daily Bonus is ready! Get it Now!";
    static constexpr int kBonusFirstId = 1;
    static constexpr int kBonusCount = 3;
    static constexpr int kSecondsPerDay = 86400;

    static std::string getAppVersion();
    static bool isAppInstalled(const std::string& bundleId);
    static void showMoreApp();
    static void openzantoUrl();
    static void addToScreen();
    static void showPrivacyPolicy();
    static void loadChartBoost(bool unused);
    static bool isVoltcapOpen();
    static void showVoltcapAlert();
    static bool shouldShowReward();
    static void loadRewardRequest(const std::string& text);
    static void cancleRewardRequest();
    static std::string getAlbumPath();

    static void setLocalNotification(const std::string& message, int id, double delaySeconds, int unused);
    static void cancelLocalNotification(int id);
    static void scheduleBonusNotification(int baseDelaySeconds);
    static void cancelBonusNotification();

    static void openUrl(const std::string& url1, const std::string& url2, const std::string& url3,
                        const std::string& url4, const std::string& url5);

    static void saveStartGameFlurryEvent();
    static void saveDrawEvent();
    static void showRewardDownloadView1();
    static void showRewardDownloadView2();
    static void showRewardDownloadView3();
    static void showRewardDownloadView4();
    static void showRewardDownloadView5();
    static void showRewardDownloadView6();
    static void showRewardDownloadView7();
    static void showRewardDownloadView8();
    static void scheduleSylphNotification();
    static void cancelSylphNotification();
};
