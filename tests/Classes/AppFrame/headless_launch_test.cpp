// The game as the Linux host runs it: the application the platform entry makes, launched and
// stepped through the host interface.
#include <memory>

#include <gtest/gtest.h>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AppFactory.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Node.h"
#include "support/GameState.h"
#include "support/Harness.h"

using engine::AudioEngine;

namespace {
// Counts the recorded events of one kind by adding each comparison as 0 or 1.
int count(const AudioEngine& audio, AudioEngine::EventKind kind) {
    int n = 0;
    for (const auto& e : audio.events()) n += e.kind == kind;
    return n;
}

class HeadlessLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared state outlives a single test, so it is reset before the launch as well as
        // after the stop.
        resetGameSharedState();
        std::unique_ptr<engine::Application> app(createApplication());
        // Goes through the platform's factory function, so this fails if that makes some other
        // application type.
        ASSERT_NE(dynamic_cast<GameApplication*>(app.get()), nullptr);
        HarnessOptions options;
        options.frameSize = engine::Size(720, 1280);
        ASSERT_TRUE(harness.start(std::move(app), options));
    }
    void TearDown() override {
        // GoogleTest runs this even when an assertion in SetUp failed, so it can be reached after
        // a start that did not succeed.
        harness.stop();
        resetGameSharedState();
    }
    Harness harness;
};
}  // namespace

TEST_F(HeadlessLaunchTest, RunsItsFramesWithTheMusicAndThePreloadRecorded) {
    EXPECT_EQ(harness.director()->getOpenGLView()->getViewName(), "HelloWorld");
    // 1137.7778 is 640 * 1280 / 720: the proportions of the 720 x 1280 frame carried over to a
    // width of 640.
    EXPECT_NEAR(kSizeDevice.height, 1137.7778f, 1e-3);
    EXPECT_NE(harness.runningScene(), nullptr);
    AudioEngine& audio = harness.audio();
    EXPECT_EQ(audio.currentMusic().file, "game.mp3");
    EXPECT_TRUE(audio.currentMusic().loop);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.2f);

    // Twelve intervals of 6 frames: eleven load an effect and the twelfth finds the end of the
    // list.
    harness.step(6 * 12);
    EXPECT_EQ(count(audio, AudioEngine::EventKind::PreloadMusic), 1);
    EXPECT_EQ(count(audio, AudioEngine::EventKind::PreloadEffect), 11);
    EXPECT_GE(harness.frames(), 72u);
}

TEST_F(HeadlessLaunchTest, TheHostPausesTheMusicAcrossTheBackgroundAndTheAppDoesNot) {
    harness.step();
    harness.background(50);
    EXPECT_TRUE(harness.audio().currentMusic().paused);
    harness.foreground();
    EXPECT_FALSE(harness.audio().currentMusic().paused);
    // If the app paused the music as well as the host, a second pause event would be recorded
    // here.
    EXPECT_EQ(count(harness.audio(), AudioEngine::EventKind::PauseMusic), 1);
    EXPECT_EQ(count(harness.audio(), AudioEngine::EventKind::StopMusic), 0);
    EXPECT_TRUE(harness.logged("---applicationWillEnterForeground"));
}

TEST_F(HeadlessLaunchTest, TheHostsVideoCompletionReachesTheGameInALaterFrame) {
    int posts = 0;
    engine::RefPtr<engine::Node> observer(engine::Node::create());
    engine::NotificationCenter::getInstance()->addObserver(
        observer.get(), [&](engine::Ref*) { ++posts; }, kNotificationVideoCompleted);
    // Only queues the completion, so the count stays 0 until the next step.
    harness.videoCompleted();
    EXPECT_EQ(posts, 0);
    harness.step();
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(harness.logged("with no hook"));
    // The callback holds a reference to the local counter, so it must be removed before this scope
    // ends.
    engine::NotificationCenter::getInstance()->removeAllObservers(observer.get());
}
