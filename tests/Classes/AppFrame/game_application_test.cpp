/*
 * Drives a GameApplication through launch, background and return under a test clock, and checks
 * what it does to the director, the sounds, the Java layer and the replaceable slots of
 * AppFrameSeams. The fixture fills four of those slots with lambdas that write into a SeamRecord,
 * so a test launches, steps frames or moves the clock, and then reads the record. Launch itself
 * makes a shortcut offer, which is why tests that count later offers clear the list first. The
 * return tests rest on two rules: an absence must exceed 45 seconds to bring an offer, and a
 * return counts only after a background call. Death tests cover slots left empty.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppFrame/GameApplication.h"
#include "AppFrame/WeakListener.h"
#include "AppFrameFixture.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "support/JavaCallRecorder.h"

using engine::AudioEngine;
using engine::Size;

namespace {
// What the frame asked of the classes that come later.
struct SeamRecord {
    // One element for each offer, holding the forced flag it was made with, so comparing with
    // {false} checks both the count and the flag.
    std::vector<bool> offers;
    int refreshes = 0;
    int checkerInstalls = 0;
    std::vector<std::string> configStarts;
};
// The lambdas in the slots capture nothing and reach the running test's record through this
// pointer. It is set only between SetUp and TearDown.
SeamRecord* gRecord = nullptr;

class GameApplicationTest : public AppFrameTest {
protected:
    // The base runs first, so nothing it puts into the slots can replace the lambdas set here. The
    // start scene and mini-game hub slots are not touched.
    void SetUp() override {
        AppFrameTest::SetUp();
        gRecord = &record;
        auto& seams = AppFrameSeams::get();
        seams.shortcutOffer = [](bool forced) { gRecord->offers.push_back(forced); };
        seams.configRefresh = [] { ++gRecord->refreshes; };
        seams.installedCheckerInstall = [] { ++gRecord->checkerInstalls; };
        seams.configStart = [](const std::string& version) { gRecord->configStarts.push_back(version); };
    }
    void TearDown() override {
        gRecord = nullptr;
        AppFrameTest::TearDown();
    }
    // The frame size has to be set before launching because the design size is worked out from it.
    // A failed ASSERT in here ends only this helper, not the test that called it.
    void launch(float frameWidth = 640, float frameHeight = 960) {
        director()->setFrameSize(frameWidth, frameHeight);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    // Goes to the background, lets the clock run, and comes back.
    void awayFor(double seconds) {
        // No frame is stepped while away; only the clock moves, so timers driven by frames do not
        // advance during the absence.
        app.applicationDidEnterBackground();
        engine::Clock::advance(seconds);
        app.applicationWillEnterForeground();
    }

    SeamRecord record;
    GameApplication app;
};
}  // namespace

TEST_F(GameApplicationTest, DesignSizeFollowsTheFrameShape) {
    struct Case {
        Size frame;
        Size design;
    };
    // The design never gets smaller than 640 by 960. For 720x1280 the width is held at 640 and the
    // height becomes 1280 * 640 / 720 = 1137.78. For 1536x2048 that would give a height of only
    // 853.33, so the height is held at 960 and the width becomes 1536 * 960 / 2048 = 720.
    const Case cases[] = {
        {{640, 960}, {640, 960}},          // exactly the design shape: the width branch
        {{720, 1280}, {640, 1137.7778f}},  // taller phone
        {{1536, 2048}, {720, 960}},        // tablet
        {{1280, 720}, {1706.6667f, 960}},  // landscape-shaped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        const Size got = GameApplication::adaptDesignSize(c.frame);
        EXPECT_NEAR(got.width, c.design.width, 1e-3);
        EXPECT_NEAR(got.height, c.design.height, 1e-3);
    }
    // At the exact design shape the width must be 640 without any rounding error, hence no
    // tolerance.
    EXPECT_EQ(GameApplication::adaptDesignSize(Size(640, 960)).width, 640.0f);
}

TEST_F(GameApplicationTest, LaunchSetsTheWindowAndBothGlobalSizes) {
    launch(720, 1280);
    const Size win = director()->getWinSize();
    EXPECT_EQ(win.width, 640.0f);
    EXPECT_NEAR(win.height, 1137.7778f, 1e-3);
    // Both globals are compared exactly, as they must hold the window size itself and not a second
    // calculation that could differ in the last digit.
    EXPECT_EQ(kSizeDevice.width, win.width);
    EXPECT_EQ(kSizeDevice.height, win.height);
    EXPECT_EQ(kMiniGameSizeDevice.width, win.width);
    EXPECT_EQ(kMiniGameSizeDevice.height, win.height);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    ASSERT_NE(director()->getOpenGLView(), nullptr) << "a view is made when there is none";
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "HelloWorld");
}

TEST_F(GameApplicationTest, AnExistingViewIsKeptAndItsFrameDecides) {
    // The application is started directly here, since launch() would first set a frame size of its
    // own. The 720x960 window below can then only come from this view's 1536x2048 frame.
    engine::RefPtr<engine::GLView> view(engine::GLView::createWithFrameSize("device", Size(1536, 2048)));
    director()->setOpenGLView(view.get());
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director()->getOpenGLView(), view.get());
    EXPECT_EQ(director()->getWinSize().width, 720.0f);
    EXPECT_EQ(director()->getWinSize().height, 960.0f);
}

TEST_F(GameApplicationTest, AndroidRunsAtHalfContentScaleWithoutTheTabletPictures) {
    // The whole path list is compared, so a path added anywhere in it would show.
    const auto pathsBefore = engine::FileUtils::getInstance().getSearchPaths();
    launch();
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 0.5f);
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(), pathsBefore);
}

TEST_F(GameApplicationTest, ATabletSearchesItsPicturesLastAndKeepsTheScale) {
    // The platform must be set before launch, which is when the paths and the scale are chosen.
    engine::Application::setTargetPlatform(engine::Platform::iPad);
    const auto pathsBefore = engine::FileUtils::getInstance().getSearchPaths();
    launch(1536, 2048);
    const auto paths = engine::FileUtils::getInstance().getSearchPaths();
    // Exactly one path is added, and at the end, so a file found under an earlier path wins over
    // the tablet's copy.
    ASSERT_EQ(paths.size(), pathsBefore.size() + 1);
    EXPECT_EQ(paths.back(), "ipad/");
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.0f);
}

TEST_F(GameApplicationTest, LaunchMakesTheRootNodeStartsTheSoundsAndRunsAScene) {
    launch();
    engine::Node* root = director()->getNotificationNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameSharedService::getGameInstance()->getNotificationRootNode(), root);
    EXPECT_FALSE(root->isRunning()) << "the director never enters the notification node";
    EXPECT_NE(director()->getRunningScene(), nullptr);

    const auto events = AudioEngine::getInstance().events();
    // Stops the test before the indexing below could run past the end of the events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AudioEngine::EventKind::PreloadMusic);
    EXPECT_EQ(events[1].kind, AudioEngine::EventKind::PlayMusic);
    EXPECT_EQ(events[1].file, "game.mp3");
    EXPECT_TRUE(events[1].loop);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance().getBackgroundMusicVolume(), 0.2f);

    // 72 frames are 1.2 seconds at 60 frames a second; by then all eleven effects must have been
    // preloaded.
    step(6 * 12);
    EXPECT_EQ(countAudio(AudioEngine::EventKind::PreloadEffect), 11);

    EXPECT_EQ(record.checkerInstalls, 1);
    EXPECT_EQ(record.configStarts.size(), 1u);
    EXPECT_EQ(record.offers, std::vector<bool>{false}) << "launch always makes the offer";
}

TEST_F(GameApplicationTest, LaunchLoadsTheAdvertisementAndStartsTheConfigurationWithTheAppVersion) {
    // The recorder has to exist before launch to catch the calls made during it.
    JavaCallRecorder java;
    launch();
    const auto lines = java.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "loadAD()");
    EXPECT_EQ(lines[1], "getAppVersion()");
    // Without a Java layer the version is empty, and launch still completes.
    EXPECT_EQ(record.configStarts, std::vector<std::string>{""});
}

TEST_F(GameApplicationTest, InstalledCheckerAsksTheJavaLayerForTheBundle) {
    JavaCallRecorder java;
    // A local type with nothing but a bundleId is accepted, so the check depends on no other
    // member of an entry.
    struct Entry {
        std::string bundleId;
    };
    // With no Java layer to answer, an app counts as not installed, but the question is still put
    // with the bundle id.
    EXPECT_FALSE(WeakListener::checkAppIsInstall(Entry{"com.example.cars"}));
    EXPECT_EQ(java.lines(), std::vector<std::string>{"isAppInstalled(com.example.cars)"});
}

TEST_F(GameApplicationTest, TheStartSceneComesFromItsSlotOnceFilled) {
    // Static, so that the lambda can store the scene without a capture. It is filled only when
    // launch calls the slot, and the comparison then shows that this very scene is running.
    static engine::Scene* made = nullptr;
    AppFrameSeams::get().startScene = [] { return made = engine::Scene::create(); };
    launch();
    EXPECT_EQ(director()->getRunningScene(), made);
}

TEST_F(GameApplicationTest, AnEmptySlotIsAWiringFaultThatAborts) {
    // In this style the child process starts the test program afresh and runs up to the death
    // check, instead of carrying on from a plain fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolderForChildren childFolders;
    struct Case {
        const char* slot;
        void (*empty)(AppFrameSeams&);
        void (*call)();
    };
    const Case cases[] = {
        {"start scene", [](AppFrameSeams& s) { s.startScene = nullptr; }, [] { AppFrameSeams::makeStartScene(); }},
        {"shortcut offer", [](AppFrameSeams& s) { s.shortcutOffer = nullptr; },
         [] { AppFrameSeams::offerShortcut(false); }},
        {"configuration download", [](AppFrameSeams& s) { s.configStart = nullptr; },
         [] { AppFrameSeams::startConfig("1.0"); }},
        {"configuration refresh", [](AppFrameSeams& s) { s.configRefresh = nullptr; },
         [] { AppFrameSeams::refreshConfig(); }},
        {"installed-app checker", [](AppFrameSeams& s) { s.installedCheckerInstall = nullptr; },
         [] { AppFrameSeams::installInstalledChecker(); }},
        {"mini-game hub", [](AppFrameSeams& s) { s.miniGameHub = nullptr; },
         [] { AppFrameSeams::makeMiniGameHub(4, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Only the child dies. The parent goes on with the slot it has just emptied, so the full
        // set is saved and put back before the next case.
        const AppFrameSeams saved = AppFrameSeams::get();
        c.empty(AppFrameSeams::get());
        // The name of the slot is part of the expected message, so an abort caused by a different
        // empty slot does not pass.
        EXPECT_DEATH(c.call(), std::string("app frame: the ") + c.slot + " slot is empty");
        AppFrameSeams::get() = saved;
    }
}

TEST_F(GameApplicationTest, ALaunchWithoutAStartSceneAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolderForChildren childFolders;
    AppFrameSeams::get().startScene = nullptr;
    // The launch happens in the child, so the parent's director and application stay as they were.
    EXPECT_DEATH(launch(), "app frame: the start scene slot is empty");
}

TEST_F(GameApplicationTest, BackgroundStopsTheFramesButNotTheMusic) {
    launch();
    step();
    // The sounds of the launch and the first frame are dropped, so the empty list checked below
    // means that neither going to the background nor the steps after it caused any audio event.
    AudioEngine::getInstance().clearEvents();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(app.isInBackground());
    EXPECT_EQ(app.getBackgroundTime(), static_cast<int32_t>(kStartTime));
    EXPECT_TRUE(engine::Log::contains("---applicationDidEnterBackground"));
    EXPECT_FALSE(director()->isAnimating());
    // The count is taken after the background call; ten further steps must add nothing to it.
    const auto frames = director()->getTotalFrames();
    step(10);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    EXPECT_TRUE(AudioEngine::getInstance().events().empty());
    EXPECT_TRUE(AudioEngine::getInstance().isBackgroundMusicPlaying());
}

TEST_F(GameApplicationTest, ShortcutIsOfferedOnlyAfterMoreThan45Seconds) {
    launch();
    record.offers.clear();
    // The limit is strict: exactly 45 seconds brings no offer. The two absences are not added up
    // either, as each background call starts a new count.
    awayFor(45);
    EXPECT_TRUE(record.offers.empty());
    awayFor(46);
    EXPECT_EQ(record.offers, std::vector<bool>{false});
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(engine::Log::contains("---applicationWillEnterForeground"));
}

TEST_F(GameApplicationTest, AbsenceIsCountedFromTheLastBackgroundCall) {
    launch();
    record.offers.clear();
    // Counted from the launch, the absence would be 1010 seconds and bring an offer; counted from
    // the background call it is 10.
    engine::Clock::advance(1000);  // a long foreground session does not count
    awayFor(10);
    EXPECT_TRUE(record.offers.empty());
}

TEST_F(GameApplicationTest, AReturnWithoutBackgroundChangesNothing) {
    launch();
    record.offers.clear();
    int shareEnables = 0;
    // Holds a reference to the node for the whole test, because the notification centre is given
    // only a bare pointer to it.
    engine::RefPtr<engine::Node> holder(engine::Node::create());
    engine::Node* observer = holder.get();
    engine::NotificationCenter::getInstance()->addObserver(
        observer, [&](engine::Ref*) { ++shareEnables; }, kNotificationShareButtonEnable);
    engine::Clock::advance(100);
    app.applicationWillEnterForeground();
    // 60 frames outlast the 0.4 second delay of the refresh, so a timer wrongly started by this
    // return would have fired by the check below.
    step(60);
    EXPECT_EQ(shareEnables, 0);
    EXPECT_TRUE(record.offers.empty());
    EXPECT_EQ(record.refreshes, 0);
    EXPECT_FALSE(engine::Log::contains("---applicationWillEnterForeground"));

    // One proper round trip shows that the observer does work, which gives the zero above its
    // meaning. It also uses up the background state, so the second return finds nothing to do.
    awayFor(1);
    EXPECT_EQ(shareEnables, 1);
    app.applicationWillEnterForeground();  // a second return without a new background
    EXPECT_EQ(shareEnables, 1);
    // The observer's lambda refers to the local counter, so it must be gone before the counter is.
    engine::NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(GameApplicationTest, EachReturnRefreshesTheConfigurationOnceAFewTenthsLater) {
    launch();
    awayFor(5);
    // 0.4 s is 24 frames at 60 frames a second.
    step(23);
    EXPECT_EQ(record.refreshes, 0);
    step(1);
    EXPECT_EQ(record.refreshes, 1);
    // Two seconds is five times the delay, enough for a repeating timer to show itself.
    step(120);
    EXPECT_EQ(record.refreshes, 1) << "a one-shot";

    awayFor(5);
    // No frame runs between these two returns, so the first timer is still waiting when the second
    // return comes. The count therefore goes from 1 to 2, not to 3.
    awayFor(5);  // two returns inside 0.4 s keep the one timer
    step(24);
    EXPECT_EQ(record.refreshes, 2);
}

TEST_F(GameApplicationTest, ContextAttributes) {
    // All attributes start at 1, so the sizes checked below must have been set by the call and
    // cannot be left over.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1});
    app.initGLContextAttrs();
    const auto attrs = engine::GLView::getGLContextAttrs();
    // Only the sum of the four colour channels is fixed here, not how it is shared out among them.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

// Clocks far past what the background time holds: the absence still counts as long, and nothing
// overflows on the way.
TEST_F(GameApplicationTest, FarClocksSaturateTheAbsenceInsteadOfOverflowing) {
    launch();
    record.offers.clear();
    // A double near 1e300 cannot represent a step of 60, so advancing the clock leaves it where it
    // was. The stored background time is a 32-bit integer and stops at its largest value, far
    // below the clock, so the absence still reads as long.
    engine::Clock::setFixed(1e300);
    awayFor(60);
    EXPECT_EQ(app.getBackgroundTime(), INT32_MAX);
    EXPECT_EQ(record.offers, std::vector<bool>{false});
    engine::Clock::setFixed(-1e300);
    awayFor(60);
    // On the negative side the stored time stops at the smallest 32-bit value, which lies above
    // the clock, so no long absence can result and the single offer from before stays the only
    // one.
    EXPECT_EQ(app.getBackgroundTime(), INT32_MIN);
    EXPECT_EQ(record.offers.size(), 1u) << "a clock that cannot move reads as no absence";
}
