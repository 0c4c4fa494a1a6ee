/*
 * Turns the game's promotion, reward and notification requests into Java bridge calls, converting
 * arguments on the way and keeping no state. The daily bonus reminders are built from the
 * single-notification members, so they share one id range between scheduling and cancelling.
 */
#include "AppFrame/VWSpread.h"

#include "AppFrame/VWJni.h"
#include "engine/base/Log.h"

#include <cmath>
#include <limits>

namespace {
// Whole seconds toward zero; a delay out of int range is clamped rather than left undefined.
int wholeSeconds(double seconds) {
    // NaN compares false with both limits below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(seconds)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // A double holds both int limits exactly, so these tests are exact: 3e9 gives 2147483647,
    // while 2.9 gives 2 and -2.9 gives -2.
    if (seconds >= kMax) return std::numeric_limits<int>::max();
    if (seconds <= kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}
}  // namespace

std::string VWSpread::getAppVersion() { return getAppVersionJNI(); }
bool VWSpread::isAppInstalled(const std::string& bundleId) { return isAppInstalledJNI(bundleId.c_str()); }
void VWSpread::showMoreApp() { showMoreAppJNI(); }
void VWSpread::openzantoUrl() { openzantoUrlJNI(); }
void VWSpread::addToScreen() { addToScreenJNI(); }
void VWSpread::showPrivacyPolicy() { showPrivacyPolicyJNI(); }
void VWSpread::loadChartBoost(bool) { loadChartBoostJNI(); }
bool VWSpread::isVoltcapOpen() { return isVoltcapOpenJNI(); }
void VWSpread::showVoltcapAlert() { showVoltcapAlertJNI(); }
bool VWSpread::shouldShowReward() { return shouldShowRewardJNI(); }
void VWSpread::loadRewardRequest(const std::string& text) { loadRewardRequestJNI(text.c_str()); }
void VWSpread::cancleRewardRequest() { cancleRewardRequestJNI(); }
std::string VWSpread::getAlbumPath() { return getAlbumPathJNI(); }

void VWSpread::setLocalNotification(const std::string& message, int id, double delaySeconds, int) {
    setLocalNotificationJNI(id, "", message.c_str(), wholeSeconds(delaySeconds));
}

void VWSpread::cancelLocalNotification(int id) { cancelLocalNotificationJNI(id); }

void VWSpread::scheduleBonusNotification(int baseDelaySeconds) {
    // The same ids are used on each call, so the earlier set is withdrawn before new delays are
    // set.
    cancelBonusNotification();
    for (int day = 0; day < kBonusCount; ++day) {
        // In double: a base near the int limit must not overflow.
        const double delay = static_cast<double>(baseDelaySeconds) + static_cast<double>(day) * kSecondsPerDay;
        // A base of 3600 gives id 1 a delay of 3600 s, id 2 90000 s and id 3 176400 s.
        setLocalNotification(kBonusMessage, kBonusFirstId + day, delay, 0);
    }
}

void VWSpread::cancelBonusNotification() {
    // The range must match the scheduling loop. A notification set elsewhere under one of these
    // ids would be cancelled here too.
    for (int day = 0; day < kBonusCount; ++day) cancelLocalNotification(kBonusFirstId + day);
}

void VWSpread::openUrl(const std::string& url1, const std::string& url2, const std::string& url3,
                       const std::string& url4, const std::string& url5) {
    // The two log lines bracket the bridge call, so a log that holds just the first one shows that
    // the call did not return.
    engine::log(">>>>>>openRewardUrl1");
    openRewardUrlJNI(url1.c_str(), url2.c_str(), url3.c_str(), url4.c_str(), url5.c_str());
    engine::log(">>>>>>openRewardUrl2");
}

void VWSpread::saveStartGameFlurryEvent() {}
void VWSpread::saveDrawEvent() {}
void VWSpread::showRewardDownloadView1() {}
void VWSpread::showRewardDownloadView2() {}
void VWSpread::showRewardDownloadView3() {}
void VWSpread::showRewardDownloadView4() {}
void VWSpread::showRewardDownloadView5() {}
void VWSpread::showRewardDownloadView6() {}
void VWSpread::showRewardDownloadView7() {}
void VWSpread::showRewardDownloadView8() {}
void VWSpread::scheduleSylphNotification() {}
void VWSpread::cancelSylphNotification() {}
