// The reports of the Java class PubShareService that reach the shared game state and the video
// offer bar, called from Java, also from Java threads of their own: the reward offer is stored at
// once; video completions and the bar's requests only reach the frame loop in a later frame.
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAutoWarnVideo.h"
#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "jni/JavaStatic.h"
#include "support/GameState.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr const char* kPubShareClass = "com/fennix/pellam/template/PubShareService";
constexpr const char* kFiveTexts =
    "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kFiveTextsFromThread =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSlideFrames = 24;  // 0.4 s

struct PubShareNativesTest : ::testing::Test {
    engine::Node* root = nullptr;

    void SetUp() override {
#ifndef JNI_TEST_AVAILABLE
        GTEST_SKIP() << "no JDK found at configure time: no embedded JVM";
#else
        ASSERT_TRUE(loadGameLibrary());
        engine::Log::setEcho(false);
        engine::Director::getInstance()->reset();
        engine::HandOver::instance().clear();
        resetGameSharedState();
        resetVideoOfferBar();
        root = engine::Node::create();
        engine::Director::getInstance()->setNotificationNode(root);
        GameSharedService::getGameInstance()->setNotificationRootNode(root);
        engine::Log::clear();
#endif
    }
    void TearDown() override {
        resetVideoOfferBar();
        engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
        resetGameSharedState();
        engine::Director::getInstance()->reset();
    }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }

    // Records on which thread each video notification arrived.
    struct Observer : engine::Ref {
        std::mutex mutex;
        std::vector<std::thread::id> threads;
    } observer;
    void observeVideo() {
        engine::NotificationCenter::getInstance()->addObserver(
            &observer,
            [this](engine::Ref*) {
                std::lock_guard<std::mutex> lock(observer.mutex);
                observer.threads.push_back(std::this_thread::get_id());
            },
            kNotificationVideoCompleted);
    }
    size_t videoPosts() {
        std::lock_guard<std::mutex> lock(observer.mutex);
        return observer.threads.size();
    }
    size_t holders() const { return root->getChildren().size(); }
};
}  // namespace

#ifdef JNI_TEST_AVAILABLE

TEST_F(PubShareNativesTest, RewardResponsesFillTheOfferRecordInArgumentOrder) {
    // The boolean is not used; texts land in icon, name, app URL, app id, local URL order.
    engine::JniMethodInfo info;
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, kPubShareClass, "didReceiveRewardResponse", kFiveTexts));
    jstring t[5];
    const char* texts[] = {"a", "b", "c", "d", "caf\xC3\xA9 \xF0\x9F\x8E\x88"};
    for (int i = 0; i < 5; ++i) t[i] = engine::JniHelper::newStringUTF8(info.env, texts[i]);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, JNI_FALSE, t[0], t[1], t[2], t[3], t[4]);
    for (jstring s : t) info.env->DeleteLocalRef(s);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_TRUE(engine::Log::contains(">>>>>>Response1"));
    GameSharedService::RewardOffer offer = GameSharedService::getGameInstance()->getRewardOffer();
    EXPECT_TRUE(offer.prepared);
    EXPECT_TRUE(offer.infoCorrect);
    EXPECT_EQ(offer.iconUrl, "a");
    EXPECT_EQ(offer.appName, "b");
    EXPECT_EQ(offer.appUrl, "c");
    EXPECT_EQ(offer.appId, "d");
    EXPECT_EQ(offer.localUrl, texts[4]);

    // A failure keeps the texts and only clears the info flag; from another Java thread too.
    ASSERT_TRUE(javaStatic(kPubShareClass, "callFromThread", "(Ljava/lang/String;)V", {"didFailToReceiveRewardResponse"}));
    EXPECT_TRUE(engine::Log::contains(">>>>>>Response3"));
    offer = GameSharedService::getGameInstance()->getRewardOffer();
    EXPECT_TRUE(offer.prepared);
    EXPECT_FALSE(offer.infoCorrect);
    EXPECT_EQ(offer.appName, "b");

    // Null texts from Java arrive as empty ones.
    ASSERT_TRUE(javaStatic(kPubShareClass, "rewardResponseFromThread", kFiveTextsFromThread,
                           {"v", nullptr, "x", nullptr, "z"}));
    offer = GameSharedService::getGameInstance()->getRewardOffer();
    EXPECT_TRUE(offer.infoCorrect);
    EXPECT_EQ(offer.iconUrl, "v");
    EXPECT_EQ(offer.appName, "");
    EXPECT_EQ(offer.appUrl, "x");
    EXPECT_EQ(offer.appId, "");
    EXPECT_EQ(offer.localUrl, "z");
}

TEST_F(PubShareNativesTest, VideoCompletionsPostOnceEachOnTheFrameLoopInALaterFrame) {
    observeVideo();
    const std::thread::id loop = std::this_thread::get_id();
    for (const char* report : {"didCompleteVideo", "onUnityAdsVideoCompleted"}) {
        SCOPED_TRACE(report);
        const size_t before = videoPosts();
        ASSERT_TRUE(javaStatic(kPubShareClass, report));                                               // this thread
        ASSERT_TRUE(javaStatic(kPubShareClass, "callFromThread", "(Ljava/lang/String;)V", {report}));  // a Java thread
        EXPECT_EQ(videoPosts(), before) << "posted on the calling thread";
        step();
        EXPECT_EQ(videoPosts(), before + 2);
        step(3);
        EXPECT_EQ(videoPosts(), before + 2);
    }
    std::lock_guard<std::mutex> lock(observer.mutex);
    for (std::thread::id id : observer.threads) EXPECT_EQ(id, loop);
}

TEST_F(PubShareNativesTest, OfferBarRequestsFromAJavaThreadActOnTheFrameLoop) {
    ASSERT_TRUE(javaStatic(kPubShareClass, "callFromThread", "(Ljava/lang/String;)V", {"removeWarnVideo"}));
    ASSERT_TRUE(javaStatic(kPubShareClass, "callFromThread", "(Ljava/lang/String;)V", {"showWarnVideo"}));
    ASSERT_TRUE(javaStatic(kPubShareClass, "showWarnVideo"));
    EXPECT_EQ(holders(), 0u) << "built on the calling thread";
    step();
    EXPECT_EQ(holders(), 1u);  // two requests, one bar
    EXPECT_TRUE(JXAutoWarnVideo::getInstance()->isBarUp());

    ASSERT_TRUE(javaStatic(kPubShareClass, "callFromThread", "(Ljava/lang/String;)V", {"removeWarnVideo"}));
    EXPECT_FALSE(JXAutoWarnVideo::getInstance()->isSlidingOut());
    step();
    EXPECT_TRUE(JXAutoWarnVideo::getInstance()->isSlidingOut());
    step(kSlideFrames);
    EXPECT_EQ(holders(), 0u);
    EXPECT_FALSE(JXAutoWarnVideo::getInstance()->isBarUp());
}

// A Java thread keeps asking while this thread runs frames: whatever the interleaving, there is
// never more than one bar, and every request is decided on the frame loop.
TEST_F(PubShareNativesTest, RequestsRacingTheFrameLoopNeverBuildASecondBar) {
    constexpr int kRounds = 2000;
    constexpr int kFramesWhileRacing = 200;
    ASSERT_TRUE(javaStatic(kPubShareClass, "startBarRequests", kRounds));
    size_t most = 0;
    for (int i = 0; i < kFramesWhileRacing; ++i) {
        step();
        most = std::max(most, holders());
    }
    ASSERT_TRUE(javaStatic(kPubShareClass, "joinBarRequests"));
    step(kSlideFrames + 2);
    most = std::max(most, holders());
    EXPECT_LE(most, 1u);
    EXPECT_EQ(holders(), JXAutoWarnVideo::getInstance()->isBarUp() ? 1u : 0u);
}

#endif
