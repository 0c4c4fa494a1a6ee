// The game's calls into the app's Java layer: one free function per static method of the Java
// bridge class, each a synchronous call over JNI. Without a VM, or when the class or method is
// missing, a call does nothing and answers false / "". Text goes to Java as UTF-16 (bad bytes
// become U+FFFD), a null text pointer is sent as "", and a Java exception is logged and cleared.
//
//   Advertising     showMCAdStickeeJNI, loadInmobiJNI, showInmobiJNI, loadADJNI, removeADJNI,
//                   showADJNI, moveAdTopJNI, moveAdDownJNI, showADInterstritialJNI
//   Videos          isCacheRewardedVideoJNI, loadRewardVideoJNI ("loadRewardedVideo"),
//                   showUnityAdsJNI, shouldShowRewardJNI, loadRewardRequestJNI, cancleRewardRequestJNI
//   Promotion       showMoreAppJNI, loadChartBoostJNI, showTJJNI, openzantoUrlJNI, addToScreenJNI,
//                   openRewardUrlJNI (no Java call)
//   Sharing         canShareJNI, showPickPhotoWindowJNI, saveToAlbumWithFileJNI,
//                   shareByEmailWithFileJNI, showNativeShareUIJNI, showLoadingIndicatorJNI,
//                   hideLoadingIndicatorJNI, getAlbumPathJNI
//   Analytics       logFlurryTimedEventJNI, logFlurryEventJNI, endFlurryTimedEventJNI
//   Notifications   setLocalNotificationJNI, cancelLocalNotificationJNI, cancelIssuedNotificationJNI
//   App and device  showExitConfirmDlgJNI, isVoltcapOpenJNI, showVoltcapAlertJNI, isAppInstalledJNI,
//                   getAppVersionJNI, showPrivacyPolicyJNI
//
//   setVWJniObserver(fn)   test seam: fn sees every Java call (method, arguments as text) before
//                          it is attempted, from the calling thread; an empty fn removes it
#pragma once

#include <functional>
#include <string>
#include <vector>

// The Java class every call goes to.
constexpr const char* kVWJniClass = "com/fennix/pellam/template/VWJni";

#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"  // callers are all C++
#endif

extern "C" {
void showMCAdStickeeJNI(bool show, int position);
void loadInmobiJNI();
void showInmobiJNI(bool show);
void loadADJNI();
void removeADJNI();
void showADJNI(bool show);
void showMoreAppJNI();
void loadChartBoostJNI();
void showTJJNI();
bool isCacheRewardedVideoJNI();
void loadRewardVideoJNI();
void showUnityAdsJNI();
bool canShareJNI();
void showPickPhotoWindowJNI();
void saveToAlbumWithFileJNI(const char* path);
void shareByEmailWithFileJNI(const char* path);
void showNativeShareUIJNI(const char* text, const char* path);
void showExitConfirmDlgJNI();
void moveAdTopJNI();
void moveAdDownJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();
bool shouldShowRewardJNI();
void loadRewardRequestJNI(const char* text);
void cancleRewardRequestJNI();
void showADInterstritialJNI();
void openzantoUrlJNI();
void addToScreenJNI();
void logFlurryTimedEventJNI(const char* event);
void logFlurryEventJNI(const char* event);
void endFlurryTimedEventJNI(const char* event);
void setLocalNotificationJNI(int id, const char* title, const char* message, int delaySeconds);
void cancelLocalNotificationJNI(int id);
void cancelIssuedNotificationJNI(int id);
std::string getAlbumPathJNI();
bool isVoltcapOpenJNI();
void showVoltcapAlertJNI();
bool isAppInstalledJNI(const char* bundleId);
std::string getAppVersionJNI();
void showPrivacyPolicyJNI();
// Kept for the promotion facade; the Java layer has no such method.
void openRewardUrlJNI(const char* url1, const char* url2, const char* url3, const char* url4, const char* url5);
}

#ifdef __clang__
#pragma clang diagnostic pop
#endif

// One Java call as the test seam sees it: booleans as "true"/"false", ints in decimal, texts as
// given (a null text as "").
struct VWJniCall {
    std::string method;
    std::vector<std::string> args;
};
using VWJniObserver = std::function<void(const VWJniCall&)>;
void setVWJniObserver(VWJniObserver observer);
