#include "AppFrame/VWAD.h"

#include "AppFrame/VWJni.h"

void VWAD::loadAD() { loadADJNI(); }
void VWAD::removeAD() { removeADJNI(); }
void VWAD::showAD(bool show) { showADJNI(show); }
void VWAD::showStickee(bool show, int position) { showMCAdStickeeJNI(show, position); }
void VWAD::showInmobi() { showInmobiJNI(true); }
void VWAD::moveAdToTop() { moveAdTopJNI(); }
void VWAD::moveAdToBottom() { moveAdDownJNI(); }
void VWAD::showInterstritial() { showADInterstritialJNI(); }
void VWAD::cacheInterstritial() {}
bool VWAD::isCacheRewardedVideo() { return isCacheRewardedVideoJNI(); }
void VWAD::showRewardedVideo() { loadRewardVideoJNI(); }
void VWAD::showUnityAds() { showUnityAdsJNI(); }
void VWAD::logFlurryEvent(const std::string& name) { logFlurryEventJNI(name.c_str()); }
void VWAD::logFlurryTimedEvent(const std::string& name) { logFlurryTimedEventJNI(name.c_str()); }
void VWAD::endFlurryTimedEvent(const std::string& name) { endFlurryTimedEventJNI(name.c_str()); }
bool VWAD::hasMoreApps() { return true; }
