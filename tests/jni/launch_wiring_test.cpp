// Launch with the Java layer present: the app's version comes from Java, the launch starts the
// version download against a loopback server, installs the Java installed-app test, and a return
// from the background refreshes the configuration 0.4 s later.
#include "AppFrame/AppConfigAux.h"
#include "AppFrame/CustomCBData.h"
#include "AppFrame/CustomCBImageDownload.h"
#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "Classes/AppFrame/ConfigHttpServer.h"
#include "engine/base/Clock.h"
#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "jni/JavaStatic.h"
#include "support/AppConfigAuxProbe.h"
#include "support/GameState.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// One mainLoop() call stands for 1/60 s, which is how the 0.4 s delay becomes a frame count: 24 x
// 1/60 = 0.4.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kWaitLimit = 10.0;
constexpr double kStartTime = 2000000.0;
constexpr int kRefreshFrames = 24;                // 0.4 s
constexpr double kLongAbsence = 120.0;            // past the 90 s refresh throttle
constexpr const char* kJavaAppVersion = "1.2.3";  // what the test's Java layer reports
constexpr const char* kInstalledBundle = "com.example.installed";

// Drives a real launch against singletons that outlive each test, so the same state is reset
// before and after. The server and folders are members: they are destroyed only after TearDown(),
// so the last requests can still be answered while it waits.
struct LaunchWiringTest : ::testing::Test {
    TempDir writable;
    TempDir resources;
    ConfigHttpServer server;

    void SetUp() override {
#ifndef JNI_TEST_AVAILABLE
        GTEST_SKIP() << "no JDK found at configure time: no embedded JVM";
#else
        // A failed load ends SetUp() and skips the test body, but TearDown() still runs.
        ASSERT_TRUE(loadGameLibrary());
        engine::Log::setEcho(false);
        engine::Director::getInstance()->reset();
        // Work still queued by an earlier test would otherwise run in this test's first frame.
        engine::HandOver::instance().clear();
        auto& files = engine::FileUtils::getInstance();
        files.reset();
        files.setResourceRoot(resources.path());
        files.setWritablePath(writable.path());
        // Must follow setWritablePath(): the settings live in the writable folder, so an earlier
        // reload would pick up another folder's store.
        engine::UserDefault::getInstance().reloadFromDisk();
        AppConfigAuxProbe::reset();
        CustomCBImageDownload::getInstance()->reset();
        CustomCBData::setInstalledChecker(nullptr);
        AppConfigAux::getInstance()->setConfigBaseURL(server.url("/cfg"));
        AppConfigAux::getInstance()->setListBaseURL(server.url("/ccb"));
        // With a fixed clock the test decides how long an absence lasts and needs no real waiting
        // to get past the throttle.
        engine::Clock::setFixed(kStartTime);
        resetGameSharedState();
#endif
    }
    void TearDown() override {
        // Comes first so that no late answer lands in the state reset below.
        engine::HttpClient::getInstance()->waitUntilIdle(kWaitLimit);
        engine::Director::getInstance()->reset();
        AppConfigAuxProbe::reset();
        CustomCBImageDownload::getInstance()->reset();
        CustomCBData::setInstalledChecker(nullptr);
        resetGameSharedState();
        engine::UserDefault::getInstance().reloadFromDisk();
        engine::FileUtils::getInstance().reset();
        engine::Clock::useSystem();
    }
    // Frames, then until every request sent so far has reached the server.
    static void step(int frames = 1) {
        // A failed assertion in here leaves only step(), not the test that called it.
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitUntilIdle(kWaitLimit));
    }
    // Gives /cfg/android/config/1.2.3.ver.json. The version is part of the path, so a launch that
    // got another version from Java would leave this path's request count at 0.
    static std::string versionPath() { return std::string("/cfg/android/config/") + kJavaAppVersion + ".ver.json"; }
};
}  // namespace

#ifdef JNI_TEST_AVAILABLE

TEST_F(LaunchWiringTest, LaunchStartsTheVersionDownloadAndInstallsTheJavaInstalledTest) {
    // The answer has to be in place before the launch, which sends the request.
    server.set(versionPath(), 200, "{\"ver\":\"7\"}");
    GameApplication app;
    CustomCBData installed;
    installed.bundleId = kInstalledBundle;
    EXPECT_FALSE(CustomCBData::isInstalled(installed));  // before launch nothing counts as installed
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    step();
    EXPECT_EQ(server.requests(versionPath()), 1);
    EXPECT_EQ(AppConfigAux::getInstance()->getAppVersion(), kJavaAppVersion);
    EXPECT_TRUE(CustomCBData::isInstalled(installed));
    // A second bundle id shows that the installed test looks at the id and does not simply say yes
    // once launched.
    CustomCBData other;
    other.bundleId = "com.example.other";
    EXPECT_FALSE(CustomCBData::isInstalled(other));
}

TEST_F(LaunchWiringTest, ReturnFromTheBackgroundRefreshesFourTenthsOfASecondLater) {
    server.set(versionPath(), 200, "{\"ver\":\"7\"}");
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    step(2);
    ASSERT_EQ(server.requests(versionPath()), 1);

    app.applicationDidEnterBackground();
    engine::Clock::advance(kLongAbsence);
    app.applicationWillEnterForeground();
    // 23 frames are about 0.383 s, just short of the delay; the single step after it is the 24th
    // frame.
    step(kRefreshFrames - 1);
    EXPECT_EQ(server.requests(versionPath()), 1) << "refreshed before 0.4 s";
    step();
    EXPECT_EQ(server.requests(versionPath()), 2);
    // Another 0.8 s, long enough for a timer that repeats every 0.4 s to show itself by a third
    // request.
    step(kRefreshFrames * 2);
    EXPECT_EQ(server.requests(versionPath()), 2) << "one refresh per return";

    // A short absence comes back inside the throttle: the timer runs, the refresh is dropped.
    app.applicationDidEnterBackground();
    // The last refresh came right after the long absence, so one more second stays far below 90 s
    // and the count must remain 2.
    engine::Clock::advance(1.0);
    app.applicationWillEnterForeground();
    step(kRefreshFrames * 2);
    EXPECT_EQ(server.requests(versionPath()), 2);
}

#endif
