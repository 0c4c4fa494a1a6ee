// The fixture of the story-screen tests: the application frame's clean state, a resource folder of
// the test's own (pictures written on demand), a recorder of the Java calls and tap helpers.
#pragma once

#include <filesystem>
#include <string>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "Classes/AppFrame/AppFrameFixture.h"
#include "engine/core/Director.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"
#include "support/JavaCallRecorder.h"
#include "support/NodeCentre.h"

class StoryTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        _resources = writable() + "res/";
        std::filesystem::create_directories(_resources);
        engine::FileUtils::getInstance().setResourceRoot(_resources);
        _savedSize = kSizeDevice;
    }
    void TearDown() override {
        kSizeDevice = _savedSize;
        AppFrameTest::TearDown();
    }

    void picture(const std::string& name, int w, int h, const engine::Color4B& colour = engine::Color4B::WHITE) {
        fixtures::writePng(_resources + name, w, h, colour);
    }
    // The pictures of the shell's widgets (portal badge, more-apps and shortcut buttons) and a
    // notification node for the shortcut dialog, as the launch makes it.
    void shellWidgets() {
        for (int letter = 1; letter <= 9; ++letter) picture("zanto/" + std::to_string(letter) + ".png", 16, 20);
        picture("zanto/ui_start.png", kBadgeSize.width, kBadgeSize.height);
        picture("common/ui_btnn_1.png", kMoreAppsSize.width, kMoreAppsSize.height);
        picture("shortcut/add_2_screen.png", kShortcutSize.width, kShortcutSize.height);
        for (const char* dialog : {"shortcut/ui_tkt.png", "shortcut/ui_gb.png", "shortcut/ui_btn_1.png"})
            picture(dialog, 40, 40);
        engine::Node* root = engine::Node::create();
        director()->setNotificationNode(root);
        GameSharedService::getGameInstance()->setNotificationRootNode(root);
    }
    // The stage map's background and its buttons, each stage's locked and open picture.
    void mapPictures() {
        picture("xuanGuan_bj.jpg", 640, 960);
        for (int stage = 1; stage <= 6; ++stage) {
            picture("map_mhg_" + std::to_string(stage) + "_1.png", 200, 200);
            picture("map_mhg_" + std::to_string(stage) + "_2.png", 200, 200);
        }
    }
    static constexpr engine::Size kBadgeSize{120, 50};
    static constexpr engine::Size kMoreAppsSize{90, 40};
    static constexpr engine::Size kShortcutSize{60, 60};
    static constexpr int kWidgetsInFrames = 90;  // the badge has grown in and the letters wave

    // The design size every screen lays out against, as the launch would set it.
    void designSize(float w, float h) {
        director()->setDesignResolutionSize(w, h);
        kSizeDevice = engine::Size(w, h);
    }
    // Runs the scene and lets it settle into its first frame.
    static engine::Scene* show(engine::Scene* scene) {
        director()->runWithScene(scene);
        step();
        return scene;
    }
    static void tapNode(const engine::Node* node) { tap(worldCentre(node)); }
    // The class of the running scene's first layer, as the host names scenes.
    template <class T>
    static T* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }

    engine::EmptyApplication app;  // the device the platform queries ask
    JavaCallRecorder java;
    std::string _resources;

private:
    engine::Size _savedSize;
};
