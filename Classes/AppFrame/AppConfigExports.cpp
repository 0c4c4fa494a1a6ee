// The natives through which the Java class com.fennix.pellam.template.AppConfig reads the remote
// configuration and the cross-promotion entry. They run on the calling Java thread; AppConfigAux
// locks what they read.
#include "AppFrame/AppConfig.h"
#include "engine/platform/JniHelper.h"

#include <climits>
#include <cmath>
#include <string>

namespace {

// Truncated toward zero; NaN gives 0 and values beyond int are clamped.
jint toJavaInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<jint>(value);
}

jboolean toJava(bool value) { return value ? JNI_TRUE : JNI_FALSE; }

// One entry per call: each answer is taken from one copy that was tested available.
template <class Field>
jstring entryText(JNIEnv* env, Field field) {
    const CustomCBData entry = AppConfig::getInstance()->getCustomCBData();
    return engine::JniHelper::newStringUTF8(env, entry.isAvailable() ? field(entry) : std::string());
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_fennix_pellam_template_AppConfig_getIsStickee(JNIEnv*, jclass) {
    return toJava(AppConfig::getInstance()->getIsStickee());
}

JNIEXPORT jboolean JNICALL Java_com_fennix_pellam_template_AppConfig_getIsFriendGame(JNIEnv*, jclass) {
    return toJava(AppConfig::getInstance()->getIsFriendGame());
}

JNIEXPORT jfloat JNICALL Java_com_fennix_pellam_template_AppConfig_getFriendGameRate(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getFriendGameRate();
}

JNIEXPORT jboolean JNICALL Java_com_fennix_pellam_template_AppConfig_getIsMoreGame(JNIEnv*, jclass) {
    return toJava(AppConfig::getInstance()->getIsMoreGame());
}

JNIEXPORT jfloat JNICALL Java_com_fennix_pellam_template_AppConfig_getShowCBRateMiniGame(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getShowCBRateMiniGame();
}

JNIEXPORT jfloat JNICALL Java_com_fennix_pellam_template_AppConfig_getShowCBRateGame(JNIEnv*, jclass) {
    return AppConfig::getInstance()->getShowCBRateGame();
}

JNIEXPORT jint JNICALL Java_com_fennix_pellam_template_AppConfig_getHBannerShowTime(JNIEnv*, jclass) {
    return toJavaInt(AppConfig::getInstance()->getHBannerShowTime());
}

JNIEXPORT jint JNICALL Java_com_fennix_pellam_template_AppConfig_getCustomCBDataTheId(JNIEnv*, jclass) {
    const CustomCBData entry = AppConfig::getInstance()->getCustomCBData();
    return entry.isAvailable() ? entry.id : CustomCBData::kNoId;
}

JNIEXPORT jstring JNICALL Java_com_fennix_pellam_template_AppConfig_getCustomCBDataName(JNIEnv* env, jclass) {
    return entryText(env, [](const CustomCBData& e) { return e.name; });
}

JNIEXPORT jstring JNICALL Java_com_fennix_pellam_template_AppConfig_getCustomCBDataBundleId(JNIEnv* env, jclass) {
    return entryText(env, [](const CustomCBData& e) { return e.bundleId; });
}

JNIEXPORT jstring JNICALL Java_com_fennix_pellam_template_AppConfig_getCustomCBDataStoreURL(JNIEnv* env, jclass) {
    return entryText(env, [](const CustomCBData& e) { return e.storeURL; });
}

JNIEXPORT jstring JNICALL Java_com_fennix_pellam_template_AppConfig_getCustomCBDataLocalImagePath(JNIEnv* env, jclass) {
    return entryText(env, [](const CustomCBData& e) { return e.getLocalImagePath(); });
}

JNIEXPORT void JNICALL Java_com_fennix_pellam_template_AppConfig_setCurrentCustomCBShowed(JNIEnv*, jclass) {
    AppConfig::getInstance()->setCurrentCustomCBShowed();
}

}  // extern "C"
