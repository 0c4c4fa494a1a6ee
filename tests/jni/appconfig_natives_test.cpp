// The natives the Java classes AppConfig and PubShareService call, found by the VM under their
// JNI names in the loaded game library, called from Java, also from Java threads of their own
// while the native side replaces the configuration and the list.
#include "AppFrame/AppConfigAux.h"
#include "AppFrame/CustomCBImageDownload.h"
#include "engine/base/Log.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Host.h"
#include "engine/platform/UserDefault.h"
#include "jni/EmbeddedJvm.h"
#include "support/AppConfigAuxProbe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::FileUtils;
using engine::JniHelper;
using engine::JniMethodInfo;

namespace {
constexpr const char* kAppConfigClass = "com/fennix/pellam/template/AppConfig";
constexpr const char* kPubShareClass = "com/fennix/pellam/template/PubShareService";

// Calls a static Java method and hands the env, class and method to fn.
template <typename Fn>
auto callJava(const char* cls, const char* method, const char* signature, Fn fn) -> decltype(fn(JniMethodInfo{})) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, cls, method, signature)) {
        ADD_FAILURE() << "no " << cls << "." << method << signature;
        return decltype(fn(JniMethodInfo{}))();
    }
    auto result = fn(info);
    EXPECT_FALSE(info.env->ExceptionCheck()) << method;
    info.env->ExceptionClear();
    info.env->DeleteLocalRef(info.classID);
    return result;
}

int javaInt(const char* method) {
    return callJava(kAppConfigClass, method, "()I",
                    [](JniMethodInfo i) { return static_cast<int>(i.env->CallStaticIntMethod(i.classID, i.methodID)); });
}
float javaFloat(const char* method) {
    return callJava(kAppConfigClass, method, "()F", [](JniMethodInfo i) {
        return static_cast<float>(i.env->CallStaticFloatMethod(i.classID, i.methodID));
    });
}
bool javaBool(const char* method) {
    return callJava(kAppConfigClass, method, "()Z",
                    [](JniMethodInfo i) { return i.env->CallStaticBooleanMethod(i.classID, i.methodID) != JNI_FALSE; });
}
// The text, or "<null>" when Java got null.
std::string javaText(const char* cls, const char* method, const char* signature = "()Ljava/lang/String;") {
    return callJava(cls, method, signature, [](JniMethodInfo i) {
        auto s = static_cast<jstring>(i.env->CallStaticObjectMethod(i.classID, i.methodID));
        if (!s) return std::string("<null>");
        std::string out = JniHelper::jstring2string(s);
        i.env->DeleteLocalRef(s);
        return out;
    });
}
void javaVoid(const char* cls, const char* method) {
    callJava(cls, method, "()V", [](JniMethodInfo i) {
        i.env->CallStaticVoidMethod(i.classID, i.methodID);
        return 0;
    });
}
void javaWithText(const char* cls, const char* method, const std::string& text) {
    callJava(cls, method, "(Ljava/lang/String;)V", [&](JniMethodInfo i) {
        jstring s = JniHelper::newStringUTF8(i.env, text);
        i.env->CallStaticVoidMethod(i.classID, i.methodID, s);
        i.env->DeleteLocalRef(s);
        return 0;
    });
}

CustomCBData entry(int id) {
    CustomCBData e;
    e.id = id;
    e.name = "name" + std::to_string(id);
    e.bundleId = "b" + std::to_string(id);
    e.storeURL = "store" + std::to_string(id);
    e.imageURL = "http://h/p" + std::to_string(id) + ".png";
    return e;
}

AppConfigData settings(float banner, float rate) {
    AppConfigData r;
    r.valid = true;
    r.HBannerShowTime = banner;
    r.friendGameRate = rate;
    return r;
}

struct AppConfigNativesTest : ::testing::Test {
    TempDir resources;
    TempDir writable;
    AppConfigAux* aux = AppConfigAux::getInstance();

    void SetUp() override {
#ifndef JNI_TEST_AVAILABLE
        GTEST_SKIP() << "no JDK found at configure time: no embedded JVM";
#else
        ASSERT_NE(embeddedJvm(), nullptr);
        static const bool loaded = [] {
            javaWithText("enginetest/NativeLibrary", "load", GAME_LIBRARY_PATH);
            return true;
        }();
        ASSERT_TRUE(loaded);
        engine::Log::setEcho(false);
        auto& files = FileUtils::getInstance();
        files.reset();
        files.setResourceRoot(resources.path());
        files.setWritablePath(writable.path());
        engine::UserDefault::getInstance().reloadFromDisk();
        AppConfigAuxProbe::reset(aux);
        CustomCBImageDownload::getInstance()->reset();
        CustomCBData::setInstalledChecker([](const CustomCBData&) { return false; });
        for (int id = 1; id <= 7; ++id)
            resources.write("Configs/Images/p" + std::to_string(id) + ".png", "\x89PNG\r\n\x1a\n");
#endif
    }
    void TearDown() override {
        AppConfigAuxProbe::reset(aux);
        CustomCBData::setInstalledChecker(nullptr);
        engine::UserDefault::getInstance().reloadFromDisk();
        FileUtils::getInstance().reset();
    }
};
}  // namespace

TEST_F(AppConfigNativesTest, SettingsReachJavaWithTheirTypes) {
    EXPECT_EQ(javaInt("getHBannerShowTime"), 2);  // the default 2.0
    EXPECT_FLOAT_EQ(javaFloat("getFriendGameRate"), 0.7f);
    EXPECT_FALSE(javaBool("getIsStickee"));
    aux->setLocalAppConfigData(settings(5, 0.75f), "{}");
    AppConfigData more = settings(5, 0.75f);
    more.stickee = more.friendGame = more.moreGame = true;
    more.showCBRateMiniGame = 0.125f;
    more.showCBRateGame = 0.25f;
    aux->setLocalAppConfigData(more, "{}");
    EXPECT_EQ(javaInt("getHBannerShowTime"), 5);
    EXPECT_FLOAT_EQ(javaFloat("getFriendGameRate"), 0.75f);
    EXPECT_FLOAT_EQ(javaFloat("getShowCBRateMiniGame"), 0.125f);
    EXPECT_FLOAT_EQ(javaFloat("getShowCBRateGame"), 0.25f);
    EXPECT_TRUE(javaBool("getIsStickee"));
    EXPECT_TRUE(javaBool("getIsFriendGame"));
    EXPECT_TRUE(javaBool("getIsMoreGame"));
    // Truncated toward zero, and clamped where an int cannot hold it.
    for (auto c :
         std::vector<std::pair<float, int>>{{5.9f, 5}, {-2.5f, -2}, {1e20f, 2147483647}, {-1e20f, -2147483647 - 1}}) {
        aux->setLocalAppConfigData(settings(c.first, 0.5f), "{}");
        EXPECT_EQ(javaInt("getHBannerShowTime"), c.second) << c.first;
    }
}

TEST_F(AppConfigNativesTest, EntryFieldsComeFromOneAvailableEntry) {
    EXPECT_EQ(javaInt("getCustomCBDataTheId"), -1);
    for (const char* m :
         {"getCustomCBDataName", "getCustomCBDataBundleId", "getCustomCBDataStoreURL", "getCustomCBDataLocalImagePath"})
        EXPECT_EQ(javaText(kAppConfigClass, m), "") << m;  // never null
    CustomCBData seven = entry(7);
    seven.name = "caf\xC3\xA9 \xF0\x9F\x8E\x88";
    aux->setLocalCustomCBDatas({seven}, "[]");
    EXPECT_EQ(javaInt("getCustomCBDataTheId"), 7);
    EXPECT_EQ(javaText(kAppConfigClass, "getCustomCBDataName"), seven.name);
    EXPECT_EQ(javaText(kAppConfigClass, "getCustomCBDataBundleId"), "b7");
    EXPECT_EQ(javaText(kAppConfigClass, "getCustomCBDataStoreURL"), "store7");
    EXPECT_EQ(javaText(kAppConfigClass, "getCustomCBDataLocalImagePath"), resources.path() + "Configs/Images/p7.png");
    javaVoid(kAppConfigClass, "setCurrentCustomCBShowed");
    EXPECT_TRUE(aux->isMarkedShown("b7"));
}

TEST_F(AppConfigNativesTest, WritableFolderIsSetFromJavaThreads) {
    TempDir other;
    javaWithText(kPubShareClass, "setWritablePaht", other.path() + "a");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), other.path() + "a/");
    javaWithText(kPubShareClass, "setWritablePahtFromThread", other.path() + "b");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), other.path() + "b/");
    javaWithText(kPubShareClass, "setWritablePaht", "");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), other.path() + "b/");
    engine::Log::clear();
    javaVoid(kPubShareClass, "endDirector");
    EXPECT_TRUE(engine::Log::contains("---endDirector"));
    callJava(kPubShareClass, "pictureDidSave", "(I)V", [](JniMethodInfo i) {
        i.env->CallStaticVoidMethod(i.classID, i.methodID, 1);
        return 0;
    });
    FileUtils::getInstance().setWritablePath(writable.path());
}

// Java threads read while this thread, standing in for the frame loop, stores new settings and
// new lists; every read must see whole values and entries. The lists hold the same entries (in
// another order, so each is a new dealing): a list that withdraws the chosen entry changes the
// entry between two field reads, which no reader can be shielded from.
TEST_F(AppConfigNativesTest, JavaThreadsReadWhileTheFrameLoopStores) {
    constexpr int kReaderRounds = 3000;
    constexpr int kWriterRounds = 300;
    const std::vector<CustomCBData> listA = {entry(1), entry(2), entry(3), entry(4)};
    const std::vector<CustomCBData> listB = {entry(4), entry(2), entry(3), entry(1)};
    aux->setLocalAppConfigData(settings(5, 0.5f), "{}");
    aux->setLocalCustomCBDatas(listA, "[]");
    callJava(kAppConfigClass, "startReaders", "(I)V", [&](JniMethodInfo i) {
        i.env->CallStaticVoidMethod(i.classID, i.methodID, kReaderRounds);
        return 0;
    });
    for (int round = 0; round < kWriterRounds; ++round) {
        const bool odd = round % 2 != 0;
        aux->setLocalAppConfigData(odd ? settings(7, 0.75f) : settings(5, 0.5f), "{}");
        aux->setLocalCustomCBDatas(odd ? listB : listA, "[]");
        aux->getShowingCustomCBData();
    }
    EXPECT_EQ(javaText(kAppConfigClass, "joinReaders"), "");
}

// The Java layer names the folder for screenshots and pictures after progress was saved; the
// progress stays in the store it was saved to, and what is saved afterwards joins it there.
TEST_F(AppConfigNativesTest, ProgressStaysInOneStoreWhenJavaNamesAnotherWritableFolder) {
    TempDir other;
    auto& store = engine::UserDefault::getInstance();
    store.setIntegerForKey("UDK_PASS_1", 1);
    store.flush();
    javaWithText(kPubShareClass, "setWritablePahtFromThread", other.path() + "pictures");
    EXPECT_EQ(FileUtils::getInstance().getWritablePath(), other.path() + "pictures/");
    EXPECT_EQ(CustomCBImageDownload::getImageFolder(), other.path() + "pictures/" + CustomCBImageDownload::kImageFolder);
    store.setIntegerForKey("UDK_HIGH_SCORE", 42);
    store.flush();
    EXPECT_EQ(store.getIntegerForKey("UDK_PASS_1"), 1);
    EXPECT_EQ(store.getIntegerForKey("UDK_HIGH_SCORE"), 42);
    const std::string file = TempDir::read(writable / engine::UserDefault::kFileName);
    EXPECT_NE(file.find("UDK_PASS_1"), std::string::npos);
    EXPECT_NE(file.find("UDK_HIGH_SCORE"), std::string::npos);
    EXPECT_FALSE(FileUtils::getInstance().isFileExist(other.path() + "pictures/" + engine::UserDefault::kFileName));
    FileUtils::getInstance().setWritablePath(writable.path());
}

// The Java layer may read a setting before the platform has set the writable folder (on a phone,
// before the surface starts). That read must not settle the store anywhere: once the host starts,
// the store is the writable folder's file, its cached configuration wins over the shipped one,
// and what the launch saves lands beside the progress saved before.
TEST_F(AppConfigNativesTest, AJavaReadBeforeStartLeavesTheStoreToTheWritableFolder) {
    writable.write(engine::UserDefault::kFileName,
                   R"({"version":1,"values":{"LEVEL_1_PASSED_1":true,)"
                   R"("kAppConfigCache":"{\"ads\":{\"stickee\":true,\"HBannerShowTime\":9}}"}})");
    resources.write(AppConfigAux::kConfigResource, R"({"ads":{"stickee":false,"HBannerShowTime":3}})");
    FileUtils::getInstance().reset();
    FileUtils::getInstance().setResourceRoot(resources.path());
    engine::UserDefault::getInstance().reloadFromDisk();
    AppConfigAuxProbe::reset(aux);

    EXPECT_EQ(javaInt("getHBannerShowTime"), 3);  // only the shipped copy is known yet
    EXPECT_FALSE(javaBool("getIsStickee"));
    EXPECT_EQ(engine::UserDefault::getInstance().getFilePath(), "");

    engine::EmptyApplication app;
    engine::Host host;
    ASSERT_TRUE(host.start(engine::Size(64, 96), resources.path(), writable.path(), &app));
    EXPECT_EQ(javaInt("getHBannerShowTime"), 9);
    EXPECT_TRUE(javaBool("getIsStickee"));
    auto& store = engine::UserDefault::getInstance();
    EXPECT_EQ(store.getFilePath(), writable / engine::UserDefault::kFileName);
    store.setBoolForKey("LEVEL_2_PASSED_1", true);
    host.end();

    store.reloadFromDisk();
    EXPECT_TRUE(store.getBoolForKey("LEVEL_1_PASSED_1"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_2_PASSED_1"));
}
