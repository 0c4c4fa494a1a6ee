// Advertising and analytics as the game asks for them; each member is one call of the Java layer
// (see VWJni.h), except cacheInterstritial and hasMoreApps, which answer on their own.
//
//   VWAD::loadAD() / removeAD()                      the banner's set-up and removal
//   VWAD::showAD(show)                               the banner, flag passed on unchanged
//   VWAD::showStickee(show, position)                the sticky advertisement at a position code
//   VWAD::showInmobi()                               always asks to show
//   VWAD::moveAdToTop() / moveAdToBottom()
//   VWAD::showInterstritial() / cacheInterstritial() (the latter does nothing)
//   VWAD::isCacheRewardedVideo()                     whether a rewarded video is ready
//   VWAD::showRewardedVideo()                        its end comes back through the incoming calls
//   VWAD::showUnityAds()
//   VWAD::logFlurryEvent(name) / logFlurryTimedEvent(name) / endFlurryTimedEvent(name)
//   VWAD::hasMoreApps()                              always true
#pragma once

#include <string>

class VWAD {
public:
    VWAD() = delete;

    static void loadAD();
    static void removeAD();
    static void showAD(bool show);
    static void showStickee(bool show, int position);
    static void showInmobi();
    static void moveAdToTop();
    static void moveAdToBottom();
    static void showInterstritial();
    static void cacheInterstritial();
    static bool isCacheRewardedVideo();
    static void showRewardedVideo();
    static void showUnityAds();
    static void logFlurryEvent(const std::string& name);
    static void logFlurryTimedEvent(const std::string& name);
    static void endFlurryTimedEvent(const std::string& name);
    static bool hasMoreApps();
};
