// The fixture of the tests that play the game from its launch as a device does: the whole
// application on the stand-in resources with the shared state fresh, and the screen a layer of the
// running scene is.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "AppFrame/GameApplication.h"
#include "engine/platform/AppFactory.h"
#include "engine/scene/Scene.h"
#include "support/GameState.h"
#include "support/Harness.h"

class AppRoad : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameSharedState();
        HarnessOptions options;
        options.standInResources = true;
        ASSERT_TRUE(harness.start(std::unique_ptr<engine::Application>(createApplication()), options));
    }
    void TearDown() override {
        harness.stop();
        resetGameSharedState();
    }
    // The running scene's top-level layer that is a T, or null.
    template <class T>
    T* screen() {
        engine::Scene* scene = harness.runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }

    Harness harness;
};
