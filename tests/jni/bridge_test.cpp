// The game's outgoing Java calls against a stand-in of the app's bridge class that records what
// it receives.
#include "AppFrame/VWJni.h"
#include "AppFrame/VWSharers.h"
#include "AppFrame/VWSpread.h"
#include "engine/base/Log.h"
#include "jni/EmbeddedJvm.h"

#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

using engine::JniHelper;
using engine::JniMethodInfo;
using engine::Log;

namespace {
constexpr const char* kInstalled = "com.example.installed";
// "café 🎈 中"
const std::string kMixed = "caf\xC3\xA9 \xF0\x9F\x8E\x88 \xE4\xB8\xAD";

// Runs a static method of the stand-in class that its tests use to read and steer it.
template <typename Call>
auto withRecorder(const char* method, const char* signature, Call call) -> decltype(call(JniMethodInfo{})) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kVWJniClass, method, signature)) {
        // A missing method fails the test but does not stop it: the caller gets an empty value of
        // its own return type, such as an empty list, zero or "".
        ADD_FAILURE() << "stand-in bridge has no " << method;
        return decltype(call(JniMethodInfo{}))();
    }
    // The answer is held in a variable so that the class reference can be freed after the call.
    // This also means call must return something, which is why the setters below end with return
    // 0.
    auto result = call(info);
    info.env->DeleteLocalRef(info.classID);
    return result;
}

// What the Java side received since the last take, one "method(arguments)" line per call.
std::vector<std::string> takeJavaCalls() {
    // Tests rely on a take also emptying the Java list: whatever they compare afterwards holds
    // only the calls made since.
    return withRecorder("takeCalls", "()[Ljava/lang/String;", [](JniMethodInfo info) {
        std::vector<std::string> out;
        auto array = static_cast<jobjectArray>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
        // A null array counts as zero lines, so it gives an empty list.
        const jsize count = array ? info.env->GetArrayLength(array) : 0;
        for (jsize i = 0; i < count; ++i) {
            auto line = static_cast<jstring>(info.env->GetObjectArrayElement(array, i));
            out.push_back(JniHelper::jstring2string(line));
            // Freed inside the loop because a native thread has no Java caller whose return would
            // release local references. The two-thread test alone brings back over 400 lines.
            info.env->DeleteLocalRef(line);
        }
        if (array) info.env->DeleteLocalRef(array);
        return out;
    });
}

// The last text Java received, as UTF-16 units of four hex digits with spaces between, so "/p"
// reads "002f 0070". Plain hex comes back unharmed even if the conversion of other characters were
// broken, which keeps this check independent of the way back.
std::string lastTextUnits() {
    return withRecorder("lastTextUnits", "()Ljava/lang/String;", [](JniMethodInfo info) {
        auto s = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
        std::string out = JniHelper::jstring2string(s);
        info.env->DeleteLocalRef(s);
        return out;
    });
}

void setThrowing(bool on) {
    withRecorder("setThrowing", "(Z)V", [on](JniMethodInfo info) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, on ? JNI_TRUE : JNI_FALSE);
        return 0;
    });
}

// A null path makes the stand-in answer null.
void setAlbumPath(const char* path) {
    withRecorder("setAlbumPath", "(Ljava/lang/String;)V", [path](JniMethodInfo info) {
        // An empty path still makes a Java string, so "" and null stay two different answers on
        // the Java side.
        jstring s = path ? JniHelper::newStringUTF8(info.env, path) : nullptr;
        info.env->CallStaticVoidMethod(info.classID, info.methodID, s);
        if (s) info.env->DeleteLocalRef(s);
        return 0;
    });
}

// A caller's answer as text, so that one table holds void, boolean and text callers.
template <typename F>
std::function<std::string()> answerOf(F f) {
    // The function object is copied into the returned closure, so a temporary lambda may be passed
    // in. The branches are picked at compile time: a void call has no value to convert, and a bool
    // cannot be turned into a std::string, so each needs a branch of its own.
    return [f] {
        using R = decltype(f());
        if constexpr (std::is_void_v<R>) {
            f();
            return std::string();
        } else if constexpr (std::is_same_v<R, bool>) {
            return std::string(f() ? "true" : "false");
        } else {
            return std::string(f());
        }
    };
}

// Resets the state that outlives a single test: the recorder's switches and list on the Java side,
// the engine log and the native observer. Tests can therefore run in any order.
struct BridgeTest : ::testing::Test {
    void SetUp() override {
#ifndef JNI_TEST_AVAILABLE
        GTEST_SKIP() << "no JDK found at configure time: no embedded JVM";
#else
        // A fatal failure here, like the skip above, keeps the test body from running, so tests
        // may use the VM without checking for it.
        ASSERT_NE(embeddedJvm(), nullptr);
        setThrowing(false);
        setAlbumPath(nullptr);
        // Drops calls left over from an earlier test. Several tests end without taking their last
        // ones.
        takeJavaCalls();
        // Comes last, so that messages logged during the setup itself do not count in a test's log
        // checks.
        Log::clear();
#endif
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, when there may be no VM to call.
        if (JniHelper::getJavaVM()) setThrowing(false);
        // The observers set by tests capture local variables by reference. Clearing here covers a
        // test that left early through a failed ASSERT.
        setVWJniObserver(nullptr);
    }
};
}  // namespace

// Runs each caller once and checks four things: its answer as text, that no Java exception is left
// pending, the exact line Java recorded and, at the end, that no lookup failed.
TEST_F(BridgeTest, EveryCallerReachesItsJavaMethodWithItsArgumentsInOrder) {
    struct Case {
        const char* received;  // as the Java side recorded it; null: no Java call at all
        std::function<std::string()> call;
        // "true" or "false" for a boolean caller, the text itself for a text caller and "" for a
        // void one.
        const char* answer;
    };
    // The recorder writes texts in quotes, and numbers and booleans bare. Native and Java names
    // need not match: loadRewardVideoJNI must arrive as loadRewardedVideo, so take the received
    // text of a new row from the Java side.
    const Case cases[] = {
        {"showMCAdStickee(true,2)", answerOf([] { showMCAdStickeeJNI(true, 2); }), ""},
        {"showMCAdStickee(false,7)", answerOf([] { showMCAdStickeeJNI(false, 7); }), ""},
        {"loadInmobi()", answerOf([] { loadInmobiJNI(); }), ""},
        {"showInmobi(true)", answerOf([] { showInmobiJNI(true); }), ""},
        {"loadAD()", answerOf([] { loadADJNI(); }), ""},
        {"removeAD()", answerOf([] { removeADJNI(); }), ""},
        {"showAD(true)", answerOf([] { showADJNI(true); }), ""},
        {"showAD(false)", answerOf([] { showADJNI(false); }), ""},
        {"showMoreApp()", answerOf([] { showMoreAppJNI(); }), ""},
        {"loadChartBoost()", answerOf([] { loadChartBoostJNI(); }), ""},
        {"showTJ()", answerOf([] { showTJJNI(); }), ""},
        {"isCacheRewardedVideo()", answerOf([] { return isCacheRewardedVideoJNI(); }), "true"},
        {"loadRewardedVideo()", answerOf([] { loadRewardVideoJNI(); }), ""},
        {"showUnityAds()", answerOf([] { showUnityAdsJNI(); }), ""},
        {"canShare()", answerOf([] { return canShareJNI(); }), "true"},
        {"showPickPhotoWindow()", answerOf([] { showPickPhotoWindowJNI(); }), ""},
        {"saveToAlbumWithFile(\"/sd/my album/a.png\")", answerOf([] { saveToAlbumWithFileJNI("/sd/my album/a.png"); }),
         ""},
        {"shareByEmailWithFile(\"/w/screen.png\")", answerOf([] { shareByEmailWithFileJNI("/w/screen.png"); }), ""},
        {"showNativeShareUI(\"\",\"/w/screen.png\")", answerOf([] { showNativeShareUIJNI("", "/w/screen.png"); }), ""},
        {"showNativeShareUI(\"look\",\"/p.png\")", answerOf([] { showNativeShareUIJNI("look", "/p.png"); }), ""},
        {"showExitConfirmDlg()", answerOf([] { showExitConfirmDlgJNI(); }), ""},
        {"moveAdTop()", answerOf([] { moveAdTopJNI(); }), ""},
        {"moveAdDown()", answerOf([] { moveAdDownJNI(); }), ""},
        {"showLoadingIndicator()", answerOf([] { showLoadingIndicatorJNI(); }), ""},
        {"hideLoadingIndicator()", answerOf([] { hideLoadingIndicatorJNI(); }), ""},
        {"shouldShowReward()", answerOf([] { return shouldShowRewardJNI(); }), "true"},
        {"loadRewardRequest(\"reward-1\")", answerOf([] { loadRewardRequestJNI("reward-1"); }), ""},
        {"cancleRewardRequest()", answerOf([] { cancleRewardRequestJNI(); }), ""},
        {"showADInterstritial()", answerOf([] { showADInterstritialJNI(); }), ""},
        {"openzantoUrl()", answerOf([] { openzantoUrlJNI(); }), ""},
        {"addToScreen()", answerOf([] { addToScreenJNI(); }), ""},
        {"logFlurryTimedEvent(\"Play\")", answerOf([] { logFlurryTimedEventJNI("Play"); }), ""},
        {"logFlurryEvent(\"ClickzantoOK\")", answerOf([] { logFlurryEventJNI("ClickzantoOK"); }), ""},
        {"logFlurryEvent(\"\")", answerOf([] { logFlurryEventJNI(nullptr); }), ""},  // never a Java null
        {"endFlurryTimedEvent(\"Play\")", answerOf([] { endFlurryTimedEventJNI("Play"); }), ""},
        {"setLocalNotification(7,\"title\",\"message\",42)",
         answerOf([] { setLocalNotificationJNI(7, "title", "message", 42); }), ""},
        {"cancelLocalNotification(2)", answerOf([] { cancelLocalNotificationJNI(2); }), ""},
        {"cancelIssuedNotification(-9)", answerOf([] { cancelIssuedNotificationJNI(-9); }), ""},
        {"getAlbumPath()", answerOf([] { return getAlbumPathJNI(); }), ""},  // Java answers null
        {"isVoltcapOpen()", answerOf([] { return isVoltcapOpenJNI(); }), "true"},
        {"showVoltcapAlert()", answerOf([] { showVoltcapAlertJNI(); }), ""},
        {"isAppInstalled(\"com.example.installed\")", answerOf([] { return isAppInstalledJNI(kInstalled); }), "true"},
        {"isAppInstalled(\"com.example.other\")", answerOf([] { return isAppInstalledJNI("com.example.other"); }),
         "false"},
        {"getAppVersion()", answerOf([] { return getAppVersionJNI(); }), "1.2.3"},
        {"showPrivacyPolicy()", answerOf([] { showPrivacyPolicyJNI(); }), ""},
        {nullptr, answerOf([] { openRewardUrlJNI("a", "b", "c", "d", "e"); }), ""},
    };
    JNIEnv* env = JniHelper::getEnv();
    for (const auto& c : cases) {
        // A row without a Java call has no text to label it, so the fallback names the one such
        // row. A second row of that kind would need a label of its own.
        SCOPED_TRACE(c.received ? c.received : "openRewardUrlJNI");
        EXPECT_EQ(c.call(), c.answer);
        EXPECT_FALSE(env->ExceptionCheck());
        // The whole list is compared, so a call made twice or an extra call fails as well. For a
        // null row the list must be empty.
        const std::vector<std::string> expected = c.received ? std::vector<std::string>{c.received}
                                                             : std::vector<std::string>{};
        EXPECT_EQ(takeJavaCalls(), expected);
    }
    // A void caller gives the same empty answer whether or not its method was found, and the null
    // row expects no Java call anyway. The log is what shows a failed lookup there.
    EXPECT_FALSE(Log::contains("not found"));
}

TEST_F(BridgeTest, FacadesPassTheirArgumentsToJavaInTheOrderJavaExpects) {
    VWSharers::showNativeShareUI("", "/w/screen.png");
    // The three reminders are a day, 86400 seconds, apart: 3600, 3600 + 86400 = 90000 and 3600 +
    // 172800 = 176400. All three old ones must be cancelled before the first new one is set, since
    // they use the same ids 1 to 3.
    VWSpread::scheduleBonusNotification(3600);
    // The outer quotes are those the recorder puts around a text; they are not part of the
    // message.
    const std::string message = "\"Your Daily Bonus is ready! Get it Now!\"";
    EXPECT_EQ(takeJavaCalls(), (std::vector<std::string>{
                                   "showNativeShareUI(\"\",\"/w/screen.png\")",
                                   "cancelLocalNotification(1)",
                                   "cancelLocalNotification(2)",
                                   "cancelLocalNotification(3)",
                                   "setLocalNotification(1,\"\"," + message + ",3600)",
                                   "setLocalNotification(2,\"\"," + message + ",90000)",
                                   "setLocalNotification(3,\"\"," + message + ",176400)",
                               }));
    EXPECT_EQ(VWSpread::getAppVersion(), "1.2.3");
    EXPECT_TRUE(VWSpread::isAppInstalled(kInstalled));
    // Only the answer for an empty name is checked here, not whether Java was asked.
    EXPECT_FALSE(VWSpread::isAppInstalled(""));
}

// Checks the units Java holds rather than a round trip, which could hide an error made the same
// way in both directions.
TEST_F(BridgeTest, TextReachesJavaAsUtf16WithEmojiIntactAndBadBytesReplaced) {
    struct Case {
        const char* name;
        std::string text;
        const char* units;
    };
    // The emoji U+1F388 needs two units: less 0x10000 it is 0xF388, whose upper bits 0x3C give
    // d83c and lower ten bits 0x388 give df88. Bad input gives one fffd per byte: FF, C0 and 80
    // make three, and so do the three bytes of the cut-short emoji.
    const Case cases[] = {
        {"accent, emoji, CJK", kMixed, "0063 0061 0066 00e9 0020 d83c df88 0020 4e2d"},
        {"stray and overlong bytes", "a\xFF\xC0\x80z", "0061 fffd fffd fffd 007a"},
        {"cut-short emoji", "x\xF0\x9F\x8E", "0078 fffd fffd fffd"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logFlurryEventJNI(c.text.c_str());
        // Exactly one call proves that the units read next belong to this row. The take also
        // empties the list for the following row.
        ASSERT_EQ(takeJavaCalls().size(), 1u);
        EXPECT_EQ(lastTextUnits(), c.units);
    }
    // Both texts of a two-text call are made safely, not only the first.
    showNativeShareUIJNI(kMixed.c_str(), "/p\xFF");
    // The path is the second argument and so the last text received; its stray FF byte becomes
    // fffd after "/p".
    EXPECT_EQ(lastTextUnits(), "002f 0070 fffd");
    takeJavaCalls();
}

TEST_F(BridgeTest, ReturnedTextIsCopiedBackAsUtf8AndNullBecomesEmpty) {
    // Crosses twice, into Java through setAlbumPath and back through getAlbumPath, with both a
    // four-byte and a two-byte character.
    const std::string path = "/sd/\xF0\x9F\x8E\x88/caf\xC3\xA9";
    setAlbumPath(path.c_str());
    EXPECT_EQ(VWSpread::getAlbumPath(), path);
    setAlbumPath("");
    EXPECT_EQ(VWSpread::getAlbumPath(), "");
    // Null and empty give the same answer, so a native caller cannot tell them apart.
    setAlbumPath(nullptr);
    EXPECT_EQ(VWSpread::getAlbumPath(), "");
}

// Covers a boolean, a text and a void caller. A pending exception must be cleared before control
// returns to the engine, because most JNI functions must not be called while one is pending.
TEST_F(BridgeTest, AThrowingJavaMethodIsLoggedClearedAndAnswersFalseOrEmpty) {
    JNIEnv* env = JniHelper::getEnv();
    setThrowing(true);
    EXPECT_FALSE(isAppInstalledJNI(kInstalled));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(getAppVersionJNI(), "");
    loadADJNI();
    EXPECT_FALSE(env->ExceptionCheck());
    // The log line holds the method, the exception class and its message, enough to trace a
    // failure that the caller only sees as false.
    EXPECT_TRUE(
        Log::contains("isAppInstalled threw java.lang.IllegalStateException: bridge told to throw in isAppInstalled"));
    EXPECT_TRUE(Log::contains("loadAD threw"));

    // The thread is not poisoned: the next calls go through as usual.
    setThrowing(false);
    EXPECT_TRUE(isAppInstalledJNI(kInstalled));
    EXPECT_EQ(takeJavaCalls(), (std::vector<std::string>{"isAppInstalled(\"com.example.installed\")", "getAppVersion()",
                                                         "loadAD()", "isAppInstalled(\"com.example.installed\")"}));
}

#ifdef JNI_TEST_INCOMPLETE_CLASS_PATH
TEST_F(BridgeTest, AnOlderJavaLayerWithoutSomeMethodsAnswersFalseOrEmptyForThem) {
    JavaVM* vm = JniHelper::getJavaVM();
    JNIEnv* env = JniHelper::getEnv();
    // Point the engine at a class loader that sees only the incomplete bridge class; the loader
    // switcher is kept at hand, since it cannot be found through that loader.
    jclass loaders = JniHelper::findClass(env, "enginetest/BridgeLoader");
    ASSERT_NE(loaders, nullptr);
    // Both method ids are fetched before the switch and stay usable through the class reference
    // held in loaders.
    jmethodID useOnly = env->GetStaticMethodID(loaders, "useOnly", "(Ljava/lang/String;)V");
    jmethodID restore = env->GetStaticMethodID(loaders, "restore", "()V");
    ASSERT_TRUE(useOnly && restore);
    jstring folder = JniHelper::newStringUTF8(env, JNI_TEST_INCOMPLETE_CLASS_PATH);
    env->CallStaticVoidMethod(loaders, useOnly, folder);
    env->DeleteLocalRef(folder);
    ASSERT_FALSE(env->ExceptionCheck());
    // The VM itself does not change. Taking it away and handing it back makes the helper use the
    // class loader now in force instead of the one it had before.
    JniHelper::setJavaVM(nullptr);
    JniHelper::setJavaVM(vm);
    struct Restore {
        JavaVM* vm;
        JNIEnv* env;
        jclass loaders;
        jmethodID restore;
        // Runs at the end of the test body, also when a later check leaves early. The loader is
        // put back before the VM is handed over again, otherwise the helper would pick up the
        // incomplete one. It also runs before TearDown, whose setThrowing needs the full bridge
        // class.
        ~Restore() {
            env->CallStaticVoidMethod(loaders, restore);
            env->DeleteLocalRef(loaders);
            JniHelper::setJavaVM(nullptr);
            JniHelper::setJavaVM(vm);
        }
    } restoreAtEnd{vm, env, loaders, restore};

    EXPECT_EQ(getAppVersionJNI(), "0.9");  // the one method it has: the class was reached
    EXPECT_FALSE(isAppInstalledJNI(kInstalled));
    EXPECT_FALSE(isVoltcapOpenJNI());
    EXPECT_EQ(getAlbumPathJNI(), "");
    // Methods are looked up by name and signature together, so showAD with other parameters counts
    // as missing.
    showADJNI(true);  // there with another signature
    showNativeShareUIJNI("", "/p.png");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(Log::contains("static method com/fennix/pellam/template/VWJni.showAD(Z)V not found"));
    EXPECT_TRUE(Log::contains("isAppInstalled(Ljava/lang/String;)Z not found"));
}
#endif

// Two threads make 200 calls each, and the second also asks for two values. The test counts what
// Java recorded and what the observer saw.
TEST_F(BridgeTest, NativeThreadsCallJavaAtTheSameTimeAndEveryCallArrives) {
    constexpr int kCallsPerThread = 200;
    std::mutex seenMutex;
    int seen = 0;
    // The observer runs on whichever thread makes the call, so both threads may be in it at once
    // and the counter needs the lock.
    setVWJniObserver([&](const VWJniCall&) {
        std::lock_guard<std::mutex> lock(seenMutex);
        ++seen;
    });
    std::string version;
    bool installed = false;
    auto work = [](const char* event) {
        for (int i = 0; i < kCallsPerThread; ++i) logFlurryEventJNI(event);
    };
    std::thread first(work, "first");
    std::thread second([&] {
        work("second");
        // Written by the second thread and read only after join, so no lock is needed.
        version = getAppVersionJNI();
        installed = isAppInstalledJNI(kInstalled);
    });
    first.join();
    second.join();
    setVWJniObserver(nullptr);

    EXPECT_EQ(version, "1.2.3");
    EXPECT_TRUE(installed);
    int fromFirst = 0, fromSecond = 0;
    // The two threads interleave differently from run to run, so calls are counted by event name
    // instead of compared in order.
    for (const auto& call : takeJavaCalls()) {
        if (call == "logFlurryEvent(\"first\")") ++fromFirst;
        if (call == "logFlurryEvent(\"second\")") ++fromSecond;
    }
    EXPECT_EQ(fromFirst, kCallsPerThread);
    EXPECT_EQ(fromSecond, kCallsPerThread);
    // 2 * 200 events plus the version and the installed query, 402 in all.
    EXPECT_EQ(seen, 2 * kCallsPerThread + 2);
}

TEST_F(BridgeTest, TheObserverSeesWhatJavaReceives) {
    std::vector<VWJniCall> seen;
    // The call arrives by reference, so it is copied in order to be checked after the observer is
    // gone.
    setVWJniObserver([&](const VWJniCall& call) { seen.push_back(call); });
    VWSharers::showNativeShareUI("", "/w/screen.png");
    // The facade takes the message first and the id second, while Java gets id, title, message and
    // delay. The delay of 59.9 is cut to 59, not rounded, and the last argument does not show up
    // in the Java call.
    VWSpread::setLocalNotification("hello", 4, 59.9, 0);
    setVWJniObserver(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "showNativeShareUI");
    EXPECT_EQ(seen[0].args, (std::vector<std::string>{"", "/w/screen.png"}));
    EXPECT_EQ(seen[1].method, "setLocalNotification");
    // The observer gets every argument as plain text, numbers included and without the quotes the
    // Java recorder adds.
    EXPECT_EQ(seen[1].args, (std::vector<std::string>{"4", "", "hello", "59"}));
    EXPECT_EQ(takeJavaCalls(), (std::vector<std::string>{"showNativeShareUI(\"\",\"/w/screen.png\")",
                                                         "setLocalNotification(4,\"\",\"hello\",59)"}));
}
