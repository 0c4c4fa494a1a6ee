/*
 * Checks the Harness that other host tests build on: taps on nodes, fixture files, settings,
 * background time and teardown. Each test makes a harness, calls start() before anything else, and
 * then acts through it while checking the engine's singletons directly. Those singletons are
 * shared by the whole process, so the teardown test lets one harness go out of scope and looks at
 * what is left before starting another.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "platform/InputRecorder.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

TEST(Harness, TapNodeTouchesTheWorldCentreOfATransformedNode) {
    Harness h;
    ASSERT_TRUE(h.start());
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    InputRecorder* target = InputRecorder::create();
    target->setContentSize(engine::Size(40, 20));
    target->setPosition(10, 10);
    parent->addChild(target);
    h.runningScene()->addChild(parent);
    // Gives the recorder's listeners the frame they need to become live before the tap.
    h.step();
    ASSERT_TRUE(h.tapNode(target));
    // A tap is a touch down and a lift, one frame each; with the step above that makes the 3
    // frames checked at the end.
    ASSERT_EQ(target->touches.size(), 2u);
    // (10 + 20, 10 + 10) in the parent, times 2, plus (100, 50).
    EXPECT_NEAR(target->touches[0].location.x, 160, 1e-3);
    EXPECT_NEAR(target->touches[0].location.y, 90, 1e-3);
    EXPECT_EQ(target->touches[1].phase, 'e');

    // Never added to a scene, so there is no place on the stage to tap.
    InputRecorder* offStage = InputRecorder::create();
    EXPECT_FALSE(h.tapNode(offStage));
    EXPECT_FALSE(h.tapNode(nullptr));
    EXPECT_EQ(h.frames(), 3u) << "no frames for a tap that was refused";
}

TEST(Harness, FixturesAreFoundThroughTheFileSearch) {
    Harness h;
    ASSERT_TRUE(h.start());
    const std::string path = h.writePng("pics/with space.png", 3, 2, engine::Color4B(10, 20, 30, 40));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(engine::FileUtils::getInstance().fullPathForFilename("pics/with space.png"), path);
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(path));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    // The last pixel of the 3x2 picture. The colours must come back as written, not multiplied by
    // alpha: with alpha 40 a red of 10 would shrink to about 2.
    const uint8_t* p = image.pixelAt(2, 1);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{10, 20, 30, 40}));
    // A picture without width is refused, and the empty path is how writePng() reports it.
    EXPECT_TRUE(h.writePng("bad.png", 0, 4, engine::Color4B::WHITE).empty());
    ASSERT_FALSE(h.writeFile("data/a.txt", "hello").empty());
    EXPECT_EQ(engine::FileUtils::getInstance().getStringFromFile("data/a.txt"), "hello");
}

TEST(Harness, StandInResourcesAreSearchedAfterTheTestsOwnFiles) {
    Harness h;
    Harness::Options options;
    options.standInResources = true;
    ASSERT_TRUE(h.start(options));
    const std::string atlas = "SkeletalAnimation/mama/mama.atlas";
    const std::string standIn = engine::FileUtils::getInstance().fullPathForFilename(atlas);
    EXPECT_NE(standIn.find("resources/standin"), std::string::npos) << standIn;
    // The same name was already looked up above, so this also fails if the file search keeps
    // handing out its earlier answer.
    const std::string own = h.writeFile(atlas, "shadow");
    EXPECT_EQ(engine::FileUtils::getInstance().fullPathForFilename(atlas), own);
}

TEST(Harness, TeardownLeavesACleanEngineAndNoFolders) {
    // Copied out here because the paths are needed after the harness that made the folders is
    // gone.
    std::string root, writable;
    {
        Harness h;
        ASSERT_TRUE(h.start());
        root = h.resourceRoot();
        writable = h.writableDir();
        // The next three calls each leave something behind on purpose: a setting, an audio event
        // and a second scene on the stack.
        h.settings().setIntegerForKey("stars", 7);
        h.audio().playBackgroundMusic("game.mp3");
        h.director()->pushScene(engine::Scene::create());
        h.step(5);
        EXPECT_TRUE(engine::Clock::isFixed());
        // Five steps move the clock by exactly five frame lengths, so start() itself adds no time.
        EXPECT_DOUBLE_EQ(engine::Clock::now(), Harness::kClockStart + 5 * engine::Host::kFrameSeconds);
    }
    EXPECT_FALSE(fs::exists(root));
    EXPECT_FALSE(fs::exists(writable));
    auto* director = engine::Director::getInstance();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneStackSize(), 0u);
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_TRUE(engine::AudioEngine::getInstance().events().empty());
    EXPECT_FALSE(engine::Clock::isFixed());
    EXPECT_TRUE(engine::FileUtils::getInstance().getResourceRoot().empty());

    // A second run starts from an empty store: nothing of the first one leaks.
    Harness again;
    ASSERT_TRUE(again.start());
    EXPECT_FALSE(again.settings().isKeyPresent("stars"));
    EXPECT_NE(again.writableDir(), writable);
}

TEST(Harness, SettingsAreKeptInTheWritableFolderAtTheEnd) {
    Harness h;
    ASSERT_TRUE(h.start());
    h.settings().setBoolForKey("music", false);
    // Ends the host while the harness is still alive; its destructor removes the folder in which
    // the settings file is looked for.
    h.host().end();
    EXPECT_TRUE(fs::exists(h.writableDir() + engine::UserDefault::kFileName));
}

TEST(Harness, BackgroundForSecondsThenForeground) {
    Harness h;
    ASSERT_TRUE(h.start());
    const double start = engine::Clock::now();
    h.background(46);
    EXPECT_TRUE(h.host().isInBackground());
    h.foreground();
    EXPECT_FALSE(h.host().isInBackground());
    // The tolerance is far below one frame's time, so a frame run on the way into or out of the
    // background would show up here.
    EXPECT_NEAR(engine::Clock::now() - start, 46, 1e-6);
}
