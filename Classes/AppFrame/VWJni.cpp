#include "AppFrame/VWJni.h"

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <mutex>
#include <utility>

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

std::mutex gObserverMutex;
VWJniObserver gObserver;
std::atomic<bool> gObserved{false};  // read without the lock on every call

std::string asText(bool value) { return value ? "true" : "false"; }
std::string asText(int value) { return std::to_string(value); }
std::string asText(const char* value) { return value ? value : ""; }

// The arguments are made into text only when an observer is set.
template <typename... Args>
void notifyObserver(const char* method, Args... args) {
    if (!gObserved.load(std::memory_order_acquire)) return;
    VWJniObserver observer;
    {
        std::lock_guard<std::mutex> lock(gObserverMutex);
        observer = gObserver;
    }
    // Called outside the lock so that an observer may itself call the bridge.
    if (observer) observer(VWJniCall{method, {asText(args)...}});
}

// The exception's toString(), for the log.
std::string describe(JNIEnv* env, jthrowable error) {
    std::string text = "an exception";
    jclass errorClass = env->GetObjectClass(error);
    jmethodID toString = errorClass ? env->GetMethodID(errorClass, "toString", "()Ljava/lang/String;") : nullptr;
    jobject description = toString ? env->CallObjectMethod(error, toString) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (description) {
        text = JniHelper::jstring2string(static_cast<jstring>(description));
    }
    if (description) env->DeleteLocalRef(description);
    if (errorClass) env->DeleteLocalRef(errorClass);
    return text;
}

// One call of a static method of the bridge class. It owns every local reference it makes (the
// class, the Java texts, the returned text) and deletes them when it goes out of scope: threads
// the engine attached never return to Java, so nothing else would free them.
class BridgeCall {
public:
    BridgeCall(const char* method, const char* signature) : method_(method) {
        found_ = JniHelper::getStaticMethodInfo(info_, kVWJniClass, method, signature);
    }
    ~BridgeCall() {
        if (!found_) return;
        for (jobject ref : refs_)
            if (ref) info_.env->DeleteLocalRef(ref);
        info_.env->DeleteLocalRef(info_.classID);
    }
    BridgeCall(const BridgeCall&) = delete;
    BridgeCall& operator=(const BridgeCall&) = delete;

    template <typename... Args>
    void callVoid(Args... args) {
        if (!prepare(args...)) return;
        info_.env->CallStaticVoidMethodA(info_.classID, info_.methodID, values_.data());
        threw();
    }

    template <typename... Args>
    bool callBool(Args... args) {
        if (!prepare(args...)) return false;
        const jboolean result = info_.env->CallStaticBooleanMethodA(info_.classID, info_.methodID, values_.data());
        return !threw() && result != JNI_FALSE;
    }

    template <typename... Args>
    std::string callString(Args... args) {
        if (!prepare(args...)) return std::string();
        jobject result = info_.env->CallStaticObjectMethodA(info_.classID, info_.methodID, values_.data());
        refs_.push_back(result);
        if (threw() || !result) return std::string();
        return JniHelper::jstring2string(static_cast<jstring>(result));
    }

private:
    jvalue toJava(bool value) {
        jvalue v;
        v.z = value ? JNI_TRUE : JNI_FALSE;
        return v;
    }
    jvalue toJava(int value) {
        jvalue v;
        v.i = static_cast<jint>(value);
        return v;
    }
    jvalue toJava(const char* value) {
        jvalue v;
        v.l = JniHelper::newStringUTF8(info_.env, value ? value : "");
        if (!v.l) argumentsMade_ = false;
        refs_.push_back(v.l);
        return v;
    }

    // Builds the Java arguments in order; false when the method is missing or a text could not
    // be made (then nothing is called: Java never sees a null where it expects a text).
    template <typename... Args>
    bool prepare(Args... args) {
        if (!found_) return false;
        values_ = {toJava(args)...};
        if (!argumentsMade_) engine::logError("JNI: cannot pass the arguments of %s.%s", kVWJniClass, method_);
        return argumentsMade_;
    }

    // Clears a pending exception so that it does not poison the thread's next JNI call.
    bool threw() {
        JNIEnv* env = info_.env;
        if (!env->ExceptionCheck()) return false;
        jthrowable error = env->ExceptionOccurred();
        env->ExceptionClear();
        engine::logError("JNI: %s.%s threw %s", kVWJniClass, method_, describe(env, error).c_str());
        env->DeleteLocalRef(error);
        return true;
    }

    const char* method_;
    JniMethodInfo info_;
    bool found_ = false;
    bool argumentsMade_ = true;
    std::vector<jvalue> values_;
    std::vector<jobject> refs_;
};

template <typename... Args>
void callVoid(const char* method, const char* signature, Args... args) {
    notifyObserver(method, args...);
    BridgeCall(method, signature).callVoid(args...);
}

template <typename... Args>
bool callBool(const char* method, const char* signature, Args... args) {
    notifyObserver(method, args...);
    return BridgeCall(method, signature).callBool(args...);
}

template <typename... Args>
std::string callString(const char* method, const char* signature, Args... args) {
    notifyObserver(method, args...);
    return BridgeCall(method, signature).callString(args...);
}

constexpr const char* kVoid = "()V";
constexpr const char* kBool = "()Z";
constexpr const char* kFlag = "(Z)V";
constexpr const char* kInt = "(I)V";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTextResult = "()Ljava/lang/String;";

}  // namespace

void setVWJniObserver(VWJniObserver observer) {
    std::lock_guard<std::mutex> lock(gObserverMutex);
    gObserver = std::move(observer);
    gObserved.store(static_cast<bool>(gObserver), std::memory_order_release);
}

extern "C" {

void showMCAdStickeeJNI(bool show, int position) { callVoid("showMCAdStickee", "(ZI)V", show, position); }
void loadInmobiJNI() { callVoid("loadInmobi", kVoid); }
void showInmobiJNI(bool show) { callVoid("showInmobi", kFlag, show); }
void loadADJNI() { callVoid("loadAD", kVoid); }
void removeADJNI() { callVoid("removeAD", kVoid); }
void showADJNI(bool show) { callVoid("showAD", kFlag, show); }
void showMoreAppJNI() { callVoid("showMoreApp", kVoid); }
void loadChartBoostJNI() { callVoid("loadChartBoost", kVoid); }
void showTJJNI() { callVoid("showTJ", kVoid); }
bool isCacheRewardedVideoJNI() { return callBool("isCacheRewardedVideo", kBool); }
void loadRewardVideoJNI() { callVoid("loadRewardedVideo", kVoid); }
void showUnityAdsJNI() { callVoid("showUnityAds", kVoid); }
bool canShareJNI() { return callBool("canShare", kBool); }
void showPickPhotoWindowJNI() { callVoid("showPickPhotoWindow", kVoid); }
void saveToAlbumWithFileJNI(const char* path) { callVoid("saveToAlbumWithFile", kText, path); }
void shareByEmailWithFileJNI(const char* path) { callVoid("shareByEmailWithFile", kText, path); }
void showNativeShareUIJNI(const char* text, const char* path) {
    callVoid("showNativeShareUI", "(Ljava/lang/String;Ljava/lang/String;)V", text, path);
}
void showExitConfirmDlgJNI() { callVoid("showExitConfirmDlg", kVoid); }
void moveAdTopJNI() { callVoid("moveAdTop", kVoid); }
void moveAdDownJNI() { callVoid("moveAdDown", kVoid); }
void showLoadingIndicatorJNI() { callVoid("showLoadingIndicator", kVoid); }
void hideLoadingIndicatorJNI() { callVoid("hideLoadingIndicator", kVoid); }
bool shouldShowRewardJNI() { return callBool("shouldShowReward", kBool); }
void loadRewardRequestJNI(const char* text) { callVoid("loadRewardRequest", kText, text); }
void cancleRewardRequestJNI() { callVoid("cancleRewardRequest", kVoid); }
void showADInterstritialJNI() { callVoid("showADInterstritial", kVoid); }
void openzantoUrlJNI() { callVoid("openzantoUrl", kVoid); }
void addToScreenJNI() { callVoid("addToScreen", kVoid); }
void logFlurryTimedEventJNI(const char* event) { callVoid("logFlurryTimedEvent", kText, event); }
void logFlurryEventJNI(const char* event) { callVoid("logFlurryEvent", kText, event); }
void endFlurryTimedEventJNI(const char* event) { callVoid("endFlurryTimedEvent", kText, event); }
void setLocalNotificationJNI(int id, const char* title, const char* message, int delaySeconds) {
    callVoid("setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V", id, title, message, delaySeconds);
}
void cancelLocalNotificationJNI(int id) { callVoid("cancelLocalNotification", kInt, id); }
void cancelIssuedNotificationJNI(int id) { callVoid("cancelIssuedNotification", kInt, id); }
std::string getAlbumPathJNI() { return callString("getAlbumPath", kTextResult); }
bool isVoltcapOpenJNI() { return callBool("isVoltcapOpen", kBool); }
void showVoltcapAlertJNI() { callVoid("showVoltcapAlert", kVoid); }
bool isAppInstalledJNI(const char* bundleId) { return callBool("isAppInstalled", "(Ljava/lang/String;)Z", bundleId); }
std::string getAppVersionJNI() { return callString("getAppVersion", kTextResult); }
void showPrivacyPolicyJNI() { callVoid("showPrivacyPolicy", kVoid); }
void openRewardUrlJNI(const char*, const char*, const char*, const char*, const char*) {}

}  // extern "C"
