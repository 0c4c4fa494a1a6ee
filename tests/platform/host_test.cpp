/*
 * Runs the engine's host through a test harness and checks what a game gets from it: hook order,
 * folders and sizes at launch, the scene log, the clock and the pixels of a screenshot. A probe
 * application records its hooks in a list, and the fixture starts a harness around it before each
 * of its tests, so these begin with a title scene already running. They step frames, change scenes
 * through the director or go to the background, then compare the recorded state with worked-out
 * values. Refused starts use a bare host instead, and the class-name helper is tested on its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/ClassName.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/Host.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace game_screens {
// The scene log and the class-name test compare with this class's bare name, so renaming it means
// changing the expected strings. The namespace around it is what shortClassName has to drop.
class TitleLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TitleLayer)
};
class MapScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(MapScene)
};
}  // namespace game_screens

namespace {

// Records the hooks the host calls, in order.
class ProbeApplication : public engine::Application {
public:
    // Set to false before the start to make the launch hook report failure, which it does before
    // it creates a scene.
    bool launches = true;
    std::vector<std::string> calls;

    void initGLContextAttrs() override {
        calls.push_back("attrs");
        engine::Application::initGLContextAttrs();
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        auto* director = engine::Director::getInstance();
        // Records whether the director already had a view when the hook ran, so each launch adds
        // two entries to the list.
        calls.push_back(director->getOpenGLView() ? "view" : "no view");
        if (!launches) return false;
        director->setDesignResolutionSize(320, 480);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(game_screens::TitleLayer::create());
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        engine::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        engine::Director::getInstance()->startAnimation();
    }
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto app = std::make_unique<ProbeApplication>();
        // The raw pointer has to be taken before the move, which leaves app empty. From then on
        // probe only observes the application and must not delete it.
        probe = app.get();
        ASSERT_TRUE(harness.start(std::move(app), options()));
    }
    // Virtual so that a derived fixture can start with other options; SetUp makes the call, not a
    // constructor, so the override is reached. The frame is the 320x480 design size times 1.5 both
    // ways, so no border appears.
    virtual Harness::Options options() {
        Harness::Options o;
        o.frameSize = engine::Size(480, 720);
        return o;
    }
    Harness harness;
    ProbeApplication* probe = nullptr;
};

}  // namespace

TEST_F(HostTest, StartSetsTheFoldersAndTheWindowBeforeLaunching) {
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"attrs", "launch", "view"}));
    EXPECT_EQ(engine::FileUtils::getInstance().getResourceRoot(), harness.resourceRoot());
    EXPECT_EQ(engine::FileUtils::getInstance().getWritablePath(), harness.writableDir());
    auto* view = harness.director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), engine::Host::kViewName);
    EXPECT_EQ(view->getFrameSize(), engine::Size(480, 720));
    EXPECT_EQ(harness.director()->getFrameSize(), engine::Size(480, 720));
    EXPECT_EQ(harness.director()->getWinSize(), engine::Size(320, 480)) << "the game's own design size holds";
}

TEST_F(HostTest, EverySceneChangeIsLoggedOnceByItsMainLayer) {
    auto* director = harness.director();
    harness.step(3);
    director->pushScene(game_screens::MapScene::create());  // no layer: the scene's own class
    harness.step(2);
    engine::Scene* colour = engine::Scene::create();
    colour->addChild(engine::Node::create());  // not a layer
    // Neither layer here takes the keys, so the first layer among the children gives the name, and
    // the plain node before it is passed over.
    colour->addChild(engine::LayerColor::create(engine::Color4B(1, 2, 3, 255)));
    colour->addChild(game_screens::TitleLayer::create());
    director->replaceScene(colour);
    harness.step();
    // The replacement took the place of the pushed MapScene only, so the pop returns to the launch
    // scene and logs TitleLayer again.
    director->popScene();
    harness.step(2);
    // A background layer first, the screen's own layer (it takes the device keys) after it.
    engine::Scene* game = engine::Scene::create();
    game->addChild(engine::LayerColor::create(engine::Color4B(9, 9, 9, 255)));
    auto* play = game_screens::TitleLayer::create();
    // Key handling makes this layer the one logged although it is the second child; the colour
    // scene above, without it, logs its first layer.
    play->setKeyboardEnabled(true);
    game->addChild(play);
    director->replaceScene(game);
    harness.step(2);
    EXPECT_EQ(harness.scenesLogged(),
              (std::vector<std::string>{"TitleLayer", "MapScene", "LayerColor", "TitleLayer", "TitleLayer"}));
}

TEST_F(HostTest, ASceneRunBetweenFramesIsLoggedByTheNextStep) {
    harness.director()->replaceScene(game_screens::MapScene::create());
    harness.step();
    harness.director()->reset();
    harness.director()->runWithScene(engine::Scene::create());
    harness.step();
    EXPECT_EQ(harness.scenesLogged(), (std::vector<std::string>{"TitleLayer", "MapScene", "Scene"}));
}

TEST_F(HostTest, StepsAdvanceTheFixedClockAndTheDirectorTogether) {
    const double start = engine::Clock::now();
    harness.step(60);
    EXPECT_EQ(harness.frames(), 60u);
    // Doubles near 1.7e9 lie about 2.4e-7 apart. Sixty roundings of half that add up to roughly
    // 7e-6, which still fits 1e-5, while the director's time counts from zero and can be held to
    // 1e-9.
    EXPECT_NEAR(engine::Clock::now() - start, 1.0, 1e-5) << "wall time near 1.7e9 s has a coarser grain";
    EXPECT_NEAR(harness.director()->getTime(), 1.0, 1e-9);
}

TEST_F(HostTest, NoFrameRunsInTheBackground) {
    harness.step();
    const double clockBefore = engine::Clock::now();
    harness.background(30);
    harness.step(10);
    EXPECT_EQ(harness.director()->getTotalFrames(), 1u);
    // Sixty steps make one second, so ten steps add about 0.167 s and the expected difference is
    // about 30.167 s, although the director's frame count stays at 1.
    EXPECT_NEAR(engine::Clock::now() - clockBefore, 30 + 10 * engine::Host::kFrameSeconds, 1e-6)
        << "time still passes outside";
    harness.foreground();
    harness.step();
    EXPECT_EQ(harness.director()->getTotalFrames(), 2u);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"attrs", "launch", "view", "background", "foreground"}));
}

TEST_F(HostTest, TheScreenIsTheSceneAtFrameSizeOrWhatAPainterDraws) {
    engine::Image black = harness.screenshot();
    ASSERT_EQ(black.getWidth(), 480);
    ASSERT_EQ(black.getHeight(), 720);
    const uint8_t* p = black.pixelAt(240, 360);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{0, 0, 0, 255}));

    // The painter sees design points: the design area fills the frame at the show-all scale.
    engine::Size seen;
    engine::Host::setFramePainter([&](engine::Canvas& canvas) {
        seen = canvas.getDesignSize();
        // At scale 1.5 the 160 design points cover frame columns 0 to 239, so column 100 is red
        // and column 380 is not.
        canvas.fillRect(engine::Rect(0, 0, 160, 480), engine::Color4B(255, 0, 0, 255));
    });
    const engine::Image painted = harness.screenshot();
    // The painter is set on the class, not on this harness, and it refers to the local variable
    // seen, so it must be cleared before the test returns.
    engine::Host::setFramePainter(nullptr);
    EXPECT_EQ(seen, engine::Size(320, 480));
    EXPECT_EQ(painted.pixelAt(100, 360)[0], 255) << "left half red";
    EXPECT_EQ(painted.pixelAt(380, 360)[0], 0) << "right half still black";
    EXPECT_EQ(harness.frames(), 0u) << "a screenshot moves no time";
}

TEST_F(HostTest, ScreenshotsShowTheRunningScene) {
    // A colour layer over the upper half of the design area, drawn by the scene renderer.
    auto* scene = engine::Director::getInstance()->getRunningScene();
    auto* top = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 320, 240);
    // Design points count upwards, so y 240 to 480 is the upper half; in the image that is rows 0
    // to 359, which hold row 100 but not row 620.
    top->setPosition(0, 240);
    scene->addChild(top);
    const engine::Image shot = harness.screenshot();
    EXPECT_EQ(shot.pixelAt(240, 100)[2], 255) << "upper half blue (rows run top-down)";
    EXPECT_EQ(shot.pixelAt(240, 620)[2], 0) << "lower half still black";
}

TEST_F(HostTest, ScreenshotsMakeTheirFolder) {
    const std::string path = harness.writableDir() + "deep/er/shot.png";
    ASSERT_TRUE(harness.screenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(HostTest, TheGameAskingToEndIsSeenByTheHost) {
    EXPECT_FALSE(harness.host().isEnded());
    probe->end();
    EXPECT_TRUE(harness.host().isEnded());
}

TEST(HostStart, RefusesWhatItCannotRun) {
    engine::Log::setEcho(false);
    const TempDir folder("host-start");
    const std::string dir = folder.path();
    engine::Host host;
    EXPECT_FALSE(host.start(engine::Size(640, 960), dir, dir, nullptr));
    class Failing : public ProbeApplication {
    } app;
    app.launches = false;
    EXPECT_FALSE(host.start(engine::Size(0, 960), dir, dir, &app));
    EXPECT_FALSE(host.start(engine::Size(640, 1e9f), dir, dir, &app));
    // The null application and both bad sizes are refused before a hook runs, so the list is still
    // empty here. Only the next start, with a valid size, reaches the launch hook.
    EXPECT_TRUE(app.calls.empty());
    EXPECT_FALSE(host.start(engine::Size(640, 960), dir, dir, &app));
    EXPECT_TRUE(engine::Log::contains("did not finish launching"));
    EXPECT_FALSE(host.isStarted());
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), nullptr) << "a failed launch leaves nothing behind";
    host.step();
    EXPECT_TRUE(engine::Log::contains("step before start"));
    engine::FileUtils::getInstance().reset();
}

TEST(ClassName, DemanglesAndDropsNamespaces) {
    EXPECT_EQ(engine::shortClassName(typeid(game_screens::TitleLayer)), "TitleLayer");
    EXPECT_EQ(engine::shortClassName(typeid(engine::Scene)), "Scene");
    EXPECT_EQ(engine::shortClassName(typeid(int)), "int");
    // Only the beginning is compared, because standard libraries differ in how they spell the
    // template arguments.
    EXPECT_EQ(engine::shortClassName(typeid(std::vector<engine::Scene*>)).rfind("vector<", 0), 0u)
        << engine::shortClassName(typeid(std::vector<engine::Scene*>));
    const engine::Layer* asBase = game_screens::TitleLayer::create();
    EXPECT_EQ(engine::shortClassName(*asBase), "TitleLayer") << "the dynamic type";
    // No director frame runs in this test, so the pool is drained by hand to release the created
    // layer; asBase must not be used after this.
    engine::AutoreleasePool::instance().drain();
}
