// Loads the small fixture skeleton shared by the skeleton tests.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fixture {

inline std::string path(const std::string& name) { return std::string(TEST_DATA_DIR) + "/skeleton/" + name; }

inline std::shared_ptr<engine::skeleton::SkeletonData> load(float scale = 1) {
    std::shared_ptr<const engine::skeleton::Atlas> atlas = engine::skeleton::Atlas::createFromFile(path("fixture.atlas"));
    engine::skeleton::SkeletonJson json(atlas);
    json.setScale(scale);
    return json.readFile(path("fixture.json"));
}

// Quiet log, captured lines cleared, and the pool drained after each test so that retired
// track entries are freed inside the test.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        data = load();
        ASSERT_TRUE(data);
    }
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        engine::Log::setEcho(true);
    }
    std::shared_ptr<engine::skeleton::SkeletonData> data;
};

}  // namespace fixture
