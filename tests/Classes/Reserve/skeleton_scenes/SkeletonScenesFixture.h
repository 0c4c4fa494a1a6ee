// The fixture of the test-bench scenes: the story fixture (clean frame, a resource folder of the
// test's own for pictures) with our stand-in skeletons and state table found through the search
// paths, and a helper that shows a bench layer's scene and hands back the layer.
#pragma once

#include <string>

#include "Classes/Story/StoryFixture.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

class SkeletonScenesTest : public StoryTest {
protected:
    static constexpr engine::Size kDesign{640, 960};

    void SetUp() override {
        StoryTest::SetUp();
        engine::FileUtils::getInstance().addSearchPath(std::string(GAME_SOURCE_DIR) + "/resources/standin");
        designSize(kDesign.width, kDesign.height);
        for (const char* name : {"CloseNormal.png", "CloseSelected.png"}) picture(name, 40, 40);
        engine::Random::clearQueue();
    }
    void TearDown() override {
        engine::Random::clearQueue();
        engine::Clock::useSystem();
        StoryTest::TearDown();
    }

    // Shows the scene made by T::createScene() and returns its layer.
    template <class T>
    static T* open() {
        show(T::createScene());
        return runningLayer<T>();
    }
    static engine::SkeletonAnimation* skeletonOf(const engine::Node* layer) {
        for (engine::Node* child : layer->getChildren())
            if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(child)) return s;
        return nullptr;
    }
    static float trackTime(engine::SkeletonAnimation* skeleton, int track = 0) {
        auto* entry = skeleton->getCurrent(track);
        return entry ? static_cast<float>(entry->time()) : -1;
    }
};
