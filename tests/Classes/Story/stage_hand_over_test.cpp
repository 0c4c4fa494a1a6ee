#include <gtest/gtest.h>

#include <memory>

#include "Story/StageHandOver.h"
#include "support/EngineTest.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

const char* kMamaJson = "SkeletalAnimation/mama/mama.json";
const char* kMamaAtlas = "SkeletalAnimation/mama/mama.atlas";

// What a stage's listeners would touch: gone once the stage is destroyed.
struct StageState {
    int calls = 0;
};

}  // namespace

class StageHandOverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance().setResourceRoot(std::string(GAME_SOURCE_DIR) + "/resources/standin");
    }
    void TearDown() override {
        FileUtils::getInstance().reset();
        EngineTest::TearDown();
    }
};

TEST_F(StageHandOverTest, HandedOverSkeletonCallsNoListenerOfTheDestroyedStage) {
    Scene* stage = runScene();
    Node* content = Node::create();
    content->setPosition(Vec2(100, 200));
    stage->addChild(content);
    SkeletonAnimation* mama = SkeletonAnimation::createWithFile(kMamaJson, kMamaAtlas, 0.85f);
    ASSERT_NE(mama, nullptr);
    content->addChild(mama);

    auto state = std::make_unique<StageState>();
    StageState* raw = state.get();
    mama->setCompleteListener([raw](int, int) { ++raw->calls; });
    mama->setEndListener([raw](int) { ++raw->calls; });
    mama->setEventListener([raw](int, const skeleton::Event&) { ++raw->calls; });
    mama->setAnimation(0, "home_0_normal", true);
    mama->advance(2.5f);
    const int before = raw->calls;
    EXPECT_GT(before, 0);

    Scene* display = Scene::create();
    Node* holder = Node::create();
    display->addChild(holder);
    StageHandOver::move(content, holder, 1);
    director()->replaceScene(display);
    step(2);

    EXPECT_EQ(content->getParent(), holder);
    EXPECT_EQ(content->getPosition(), Vec2(100, 200));
    // The loop keeps completing and a replacement ends the entry; nobody is told.
    mama->advance(5);
    mama->setAnimation(0, "photo_1_speak", false);
    mama->clearTracks();
    EXPECT_EQ(raw->calls, before);
}

TEST_F(StageHandOverTest, SilencesEverySkeletonInTheSubtree) {
    Node* root = Node::create();
    Node* inner = Node::create();
    root->addChild(inner);
    int calls = 0;
    for (Node* parent : {root, inner}) {
        SkeletonAnimation* s = SkeletonAnimation::createWithFile(kMamaJson, kMamaAtlas);
        ASSERT_NE(s, nullptr);
        s->setStartListener([&calls](int) { ++calls; });
        parent->addChild(s);
    }
    EXPECT_EQ(StageHandOver::silenceSkeletons(root), 2);
    for (Node* parent : {root, inner})
        for (Node* child : parent->getChildren())
            if (auto* s = dynamic_cast<SkeletonAnimation*>(child)) s->setAnimation(0, "home_0_normal", true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(StageHandOver::silenceSkeletons(nullptr), 0);
    StageHandOver::move(nullptr, root, 0);  // nothing to move, nothing happens
}
