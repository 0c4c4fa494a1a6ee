// The natives through which the Java class com.fennix.pellam.template.PubShareService reports to
// the game. Those that act at once run on the calling Java thread and touch only thread-safe state;
// the video completions and the offer bar only hand their work to the frame loop.
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAutoWarnVideo.h"
#include "AppFrame/VWSharers.h"
#include "AppFrame/VWSpread.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"

namespace {
// A null Java string counts as empty.
std::string textOf(jstring text) { return text ? engine::JniHelper::jstring2string(text) : std::string(); }
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_pictureDidSave(JNIEnv*, jclass, jint result) {
    VWSharers::pictureDidSave(result);
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_changeTotalMoney(JNIEnv*, jclass, jint) {}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_didReceiveRewardResponse(
    JNIEnv*, jclass, jboolean, jstring iconUrl, jstring appName, jstring appUrl, jstring appId, jstring localUrl) {
    engine::log(">>>>>>Response1");
    // Copied before the service is touched, so no Java call happens under its lock.
    const std::string texts[] = {textOf(iconUrl), textOf(appName), textOf(appUrl), textOf(appId), textOf(localUrl)};
    GameSharedService* service = GameSharedService::getGameInstance();
    service->setPreparedForRewardDownload(true);
    service->setRewardInfoCorrect(true);
    service->setRewardIconUrl(texts[0].c_str());
    service->setRewardAppName(texts[1].c_str());
    service->setRewardAppUrl(texts[2].c_str());
    service->setRewardAppID(texts[3].c_str());
    service->setRewardAppLocalUrl(texts[4].c_str());
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_didFailToReceiveRewardResponse(JNIEnv*, jclass) {
    engine::log(">>>>>>Response3");
    GameSharedService* service = GameSharedService::getGameInstance();
    service->setPreparedForRewardDownload(true);
    service->setRewardInfoCorrect(false);
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_didCompleteVideo(JNIEnv*, jclass) {
    GameSharedService::getGameInstance()->onVideoCompleted();
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_onUnityAdsVideoCompleted(JNIEnv*, jclass) {
    GameSharedService::getGameInstance()->onVideoCompleted();
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_showWarnVideo(JNIEnv*, jclass) {
    JXAutoWarnVideo::getInstance()->showWarnVideo();
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_removeWarnVideo(JNIEnv*, jclass) {
    JXAutoWarnVideo::getInstance()->removeWarn();
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_endDirector(JNIEnv*, jclass) {
    engine::log("---endDirector");
    VWSpread::scheduleSylphNotification();
}

// FileUtils and the settings store lock their own state, so the folder may change from this thread.
JNIEXPORT void JNICALL Java_com_fennix_pellam_template_PubShareService_setWritablePaht(JNIEnv*, jclass, jstring path) {
    if (!path) {
        engine::log("setWritablePaht: null path ignored");
        return;
    }
    const std::string folder = engine::JniHelper::jstring2string(path);
    if (folder.empty()) {
        engine::log("setWritablePaht: empty path ignored");
        return;
    }
    engine::FileUtils::getInstance().setWritablePath(folder);
}

}  // extern "C"
