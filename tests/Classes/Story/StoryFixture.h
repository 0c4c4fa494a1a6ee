// The fixture of the story-screen tests: the application frame's clean state, a resource folder of
// the test's own (pictures written on demand), a recorder of the Java calls and tap helpers.
#pragma once

#include <filesystem>
#include <string>

#include "Classes/AppFrame/AppFrameFixture.h"
#include "AppFrame/GameApplication.h"
#include "support/Fixtures.h"
#include "support/JavaCallRecorder.h"
#include "engine/core/Director.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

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
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void tapNode(const engine::Node* node) { tap(centreOf(node)); }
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
