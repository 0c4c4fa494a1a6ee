// The Java bridge on a host without a JVM: the facades answer at once, and the recording seam
// shows which Java method each facade asks for and with what.
#include "AppFrame/VWAD.h"
#include "AppFrame/VWJni.h"
#include "AppFrame/VWSharers.h"
#include "AppFrame/VWSpread.h"
#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"
#include "support/JavaCallRecorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using engine::Log;

namespace {
struct JavaBridgeTest : ::testing::Test {
    void SetUp() override {
        // The expectations in these tests hold only without a JVM, so a process that has one stops
        // here instead of failing in confusing ways later.
        ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
        // The log is shared by the whole process. Clearing it lets a test compare all of its lines
        // and not just search among them.
        Log::clear();
    }
};
}  // namespace

TEST_F(JavaBridgeTest, WithoutAJvmEveryQueryAnswersFalseOrEmptyAndNothingIsLogged) {
    // With no Java side to ask, each query has to fall back to an empty text or false.
    EXPECT_EQ(VWSpread::getAppVersion(), "");
    EXPECT_FALSE(VWSpread::isAppInstalled("com.example.installed"));
    EXPECT_FALSE(VWSpread::isVoltcapOpen());
    EXPECT_FALSE(VWSpread::shouldShowReward());
    EXPECT_EQ(VWSpread::getAlbumPath(), "");
    EXPECT_FALSE(VWAD::isCacheRewardedVideo());
    EXPECT_FALSE(canShareJNI());
    // Answers of their own, Java or not.
    EXPECT_TRUE(VWAD::hasMoreApps());
    EXPECT_TRUE(VWSharers::isSupportNativeShare());

    // The void calls return too, and the host's log stays quiet: no JVM is the normal case here.
    VWAD::loadAD();
    VWAD::showAD(true);
    VWAD::showRewardedVideo();
    VWSharers::showNativeShareUI("", "/w/screen.png");
    VWSpread::scheduleBonusNotification(60);
    showExitConfirmDlgJNI();
    // Covers the queries above as well as the void calls, since the log was last cleared in SetUp.
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(JavaBridgeTest, EachFacadeAsksForItsJavaMethodWithItsArgumentsInOrder) {
    struct Case {
        const char* expected;
        // Results are dropped by the lambdas: this table checks what is asked of Java, not what
        // comes back.
        std::function<void()> call;
    };
    // The expected text is the Java method with its arguments joined by commas, so an empty
    // argument shows as nothing between two separators. Several Java names differ from the C++
    // ones: showRewardedVideo asks for loadRewardedVideo, and showStickee for showMCAdStickee.
    // Arguments may differ too: showInmobi sends a true of its own, loadChartBoost drops its flag,
    // and setLocalNotification sends the id first, then an empty text, the message and the delay,
    // leaving out its last argument.
    const Case cases[] = {
        {"loadAD()", [] { VWAD::loadAD(); }},
        {"removeAD()", [] { VWAD::removeAD(); }},
        {"showAD(false)", [] { VWAD::showAD(false); }},
        {"showAD(true)", [] { VWAD::showAD(true); }},
        {"showMCAdStickee(true,2)", [] { VWAD::showStickee(true, 2); }},
        {"showMCAdStickee(false,2)", [] { VWAD::showStickee(false, 2); }},
        {"showInmobi(true)", [] { VWAD::showInmobi(); }},
        {"moveAdTop()", [] { VWAD::moveAdToTop(); }},
        {"moveAdDown()", [] { VWAD::moveAdToBottom(); }},
        {"showADInterstritial()", [] { VWAD::showInterstritial(); }},
        {"isCacheRewardedVideo()", [] { VWAD::isCacheRewardedVideo(); }},
        {"loadRewardedVideo()", [] { VWAD::showRewardedVideo(); }},
        {"showUnityAds()", [] { VWAD::showUnityAds(); }},
        {"logFlurryEvent(ClickzantoOK)", [] { VWAD::logFlurryEvent("ClickzantoOK"); }},
        {"logFlurryTimedEvent(Play)", [] { VWAD::logFlurryTimedEvent("Play"); }},
        {"endFlurryTimedEvent(Play)", [] { VWAD::endFlurryTimedEvent("Play"); }},
        {"showNativeShareUI(,/w/screen.png)", [] { VWSharers::showNativeShareUI("", "/w/screen.png"); }},
        {"saveToAlbumWithFile(/a.png)", [] { VWSharers::saveToAlbumWithFile("/a.png"); }},
        {"shareByEmailWithFile(/b.png)", [] { VWSharers::shareByEmailWithFile("/b.png"); }},
        {"showPickPhotoWindow()", [] { VWSharers::showPickPhotoWindow(); }},
        {"showLoadingIndicator()", [] { VWSharers::showLoadingIndicator(); }},
        {"hideLoadingIndicator()", [] { VWSharers::hideLoadingIndicator(); }},
        {"getAppVersion()", [] { VWSpread::getAppVersion(); }},
        {"isAppInstalled(com.example.app)", [] { VWSpread::isAppInstalled("com.example.app"); }},
        {"showMoreApp()", [] { VWSpread::showMoreApp(); }},
        {"openzantoUrl()", [] { VWSpread::openzantoUrl(); }},
        {"addToScreen()", [] { VWSpread::addToScreen(); }},
        {"showPrivacyPolicy()", [] { VWSpread::showPrivacyPolicy(); }},
        {"loadChartBoost()", [] { VWSpread::loadChartBoost(true); }},
        {"isVoltcapOpen()", [] { VWSpread::isVoltcapOpen(); }},
        {"showVoltcapAlert()", [] { VWSpread::showVoltcapAlert(); }},
        {"shouldShowReward()", [] { VWSpread::shouldShowReward(); }},
        {"loadRewardRequest(r1)", [] { VWSpread::loadRewardRequest("r1"); }},
        {"cancleRewardRequest()", [] { VWSpread::cancleRewardRequest(); }},
        {"getAlbumPath()", [] { VWSpread::getAlbumPath(); }},
        {"setLocalNotification(5,,wake up,30)", [] { VWSpread::setLocalNotification("wake up", 5, 30.0, 99); }},
        {"cancelLocalNotification(5)", [] { VWSpread::cancelLocalNotification(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh recorder for each case keeps calls from earlier cases out, so comparing the
        // whole list also proves that the facade made one call and no more.
        JavaCallRecorder recorder;
        c.call();
        EXPECT_EQ(recorder.lines(), std::vector<std::string>{c.expected});
    }
}

TEST_F(JavaBridgeTest, MembersWithoutAJavaMethodAskJavaForNothing) {
    // These members either do nothing on the Java side or answer by themselves. Giving one of them
    // a Java call means moving it to the table in the test above.
    const std::function<void()> calls[] = {
        [] { VWAD::cacheInterstritial(); },
        [] { VWAD::hasMoreApps(); },
        [] { VWSharers::isSupportNativeShare(); },
        [] { VWSharers::pictureDidSave(1); },
        [] { VWSharers::showActivity("wait"); },
        [] { VWSharers::hideActivity(); },
        [] { VWSharers::shareToTwitterWithFile("/a.png"); },
        [] { VWSharers::shareToFaceBookWithFile("/a.png"); },
        [] { VWSharers::photoIsPickedWithPath("/a.png"); },
        [] {
            const unsigned char bytes[] = {1, 2, 3};
            VWSharers::photoIsPickedWithData(bytes, sizeof bytes);
            // The null buffer of length 0 is tried next to a real one, to show that neither leads
            // to a call.
            VWSharers::photoIsPickedWithData(nullptr, 0);
        },
        [] { VWSpread::saveStartGameFlurryEvent(); },
        [] { VWSpread::saveDrawEvent(); },
        [] {
            VWSpread::showRewardDownloadView1();
            VWSpread::showRewardDownloadView2();
            VWSpread::showRewardDownloadView3();
            VWSpread::showRewardDownloadView4();
            VWSpread::showRewardDownloadView5();
            VWSpread::showRewardDownloadView6();
            VWSpread::showRewardDownloadView7();
            VWSpread::showRewardDownloadView8();
        },
        [] { VWSpread::scheduleSylphNotification(); },
        [] { VWSpread::cancelSylphNotification(); },
        [] { openRewardUrlJNI(nullptr, "b", "c", "d", "e"); },
    };
    // One recorder spans all the calls, since the expected total is none.
    JavaCallRecorder recorder;
    for (const auto& call : calls) call();
    EXPECT_TRUE(recorder.calls().empty());
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(JavaBridgeTest, OpenUrlLogsAroundACallThatDoesNothing) {
    JavaCallRecorder recorder;
    VWSpread::openUrl("a", "b", "c", "d", "e");
    EXPECT_TRUE(recorder.calls().empty());
    // Both lines must appear in this order and alone: the second shows that control came back from
    // the call between them.
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{">>>>>>openRewardUrl1", ">>>>>>openRewardUrl2"}));
}

TEST_F(JavaBridgeTest, BonusNotificationsCancelFirstThenComeOneDayApart) {
    JavaCallRecorder recorder;
    // The argument is the delay of the first notification in seconds, and each later one adds a
    // day of 86400: 120, then 86520, then 172920.
    VWSpread::scheduleBonusNotification(120);
    const std::string m = "Your Daily Bonus is ready! Get it Now!";
    // The order is part of the check. All three ids are cancelled before any is set, so scheduling
    // again replaces the old notifications, whereas a cancel after its set would remove the new
    // one.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{
                                    "cancelLocalNotification(1)",
                                    "cancelLocalNotification(2)",
                                    "cancelLocalNotification(3)",
                                    "setLocalNotification(1,," + m + ",120)",
                                    "setLocalNotification(2,," + m + ",86520)",
                                    "setLocalNotification(3,," + m + ",172920)",
                                }));
    // Drops the six calls above, so the next comparison sees only the three cancels.
    recorder.clear();
    VWSpread::cancelBonusNotification();
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"cancelLocalNotification(1)", "cancelLocalNotification(2)",
                                                          "cancelLocalNotification(3)"}));
}

// The delay enters as a double but reaches Java as an int. Converting a NaN or an out-of-range
// double to int is undefined in C++, so such values must be dealt with before the cast.
TEST_F(JavaBridgeTest, NotificationDelaysGoAsWholeSecondsClampedToTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        double delay;
        std::string sent;
    };
    // Fractions are cut toward zero, so -1.7 becomes -1, where rounding down would give -2. Values
    // beyond the int range stop at its nearest end, and NaN, which compares false with both
    // limits, becomes 0.
    const Case cases[] = {
        {59.99, "59"},
        {0.4, "0"},
        {-1.7, "-1"},
        {1e12, std::to_string(kMax)},
        {-1e12, std::to_string(kMin)},
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), std::to_string(kMax)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        JavaCallRecorder recorder;
        VWSpread::setLocalNotification("m", 1, c.delay, 0);
        // An assertion, not an expectation, because the next line indexes the first call.
        ASSERT_EQ(recorder.calls().size(), 1u);
        // The delay is the last of four arguments, after the id, an empty text and the message.
        EXPECT_EQ(recorder.calls()[0].args, (std::vector<std::string>{"1", "", "m", c.sent}));
    }
    // A base near the limit: the later days are clamped, not wrapped round to negative delays.
    JavaCallRecorder recorder;
    // The first delay still fits. A day later would be 86390 above the maximum, and adding it in
    // int would overflow.
    VWSpread::scheduleBonusNotification(kMax - 10);
    const auto calls = recorder.calls();
    // Three cancels come first, so indexes 3 to 5 are the three notifications.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[3].args.back(), std::to_string(kMax - 10));
    EXPECT_EQ(calls[4].args.back(), std::to_string(kMax));
    EXPECT_EQ(calls[5].args.back(), std::to_string(kMax));
}

TEST_F(JavaBridgeTest, TheObserverCanBeRemovedAndMayCallTheBridgeItself) {
    std::vector<std::string> seen;
    // The observer holds a reference to a local vector, so it has to be removed before the test
    // returns.
    setVWJniObserver([&](const VWJniCall& call) {
        // Recorded before the nested call, which gives the order showAD, logFlurryEvent. The
        // nested call enters this observer again with another method name, so the recursion ends
        // after one level.
        seen.push_back(call.method);
        // A re-entrant call must not deadlock on the observer's lock.
        if (call.method == "showAD") VWAD::logFlurryEvent("from observer");
    });
    VWAD::showAD(true);
    setVWJniObserver(nullptr);
    // Made with no observer set, so it must leave no third entry in the list.
    VWAD::showAD(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"showAD", "logFlurryEvent"}));

    // Null texts from C callers are read as empty ones.
    JavaCallRecorder recorder;
    showNativeShareUIJNI(nullptr, nullptr);
    // The lone comma separates two empty arguments: both nulls were passed on as texts, not left
    // out.
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"showNativeShareUI(,)"});
}
