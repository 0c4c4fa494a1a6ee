/*
 * Checks that content moved from one scene to another no longer reaches the stage it came from.
 * The hand-over tests hang listeners on a stage that count into a StageState, move the content
 * with StageHandOver::move, replace the scene, and then play animations or send touches; the count
 * must not rise. The move comes before replaceScene, while the content still belongs to the old
 * scene, and the steps after it let the change take effect. The counters outlive the stage here,
 * so a call that slips through shows as a number and not as a use of freed memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppFrame/KLTouchableSprite.h"
#include "Story/StageHandOver.h"
#include "engine/core/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"
#include "support/NodeCentre.h"

using namespace engine;

namespace {

const char* kMamaJson = "SkeletalAnimation/mama/mama.json";
const char* kMamaAtlas = "SkeletalAnimation/mama/mama.atlas";

// What a stage's listeners would touch: gone once the stage is destroyed.
struct StageState {
    int calls = 0;
};

// A stage's drag listener: counts into the stage's state.
struct StageDragListener final : KLTouchableSpriteDelegate {
    explicit StageDragListener(StageState* s) : state(s) {}
    void didStartMovingSprite(KLTouchableSprite*) override { ++state->calls; }
    void didMoveSprite(KLTouchableSprite*) override { ++state->calls; }
    void didEndMovingSprite(KLTouchableSprite*) override { ++state->calls; }
    StageState* state;
};

// A stage's layer that hears touches of its own.
class ListeningLayer : public Layer {
public:
    static ListeningLayer* create(StageState* state) {
        auto* layer = new ListeningLayer();
        // Set before anything can send the layer a touch, as both handlers use the pointer without
        // a check.
        layer->_state = state;
        layer->init();
        layer->autorelease();
        return layer;
    }
    // The single-touch and the multi-touch handler both count, so a touch shows whichever way it
    // is delivered. Returning true claims the touch.
    bool onTouchBegan(Touch*, Event*) override {
        ++_state->calls;
        return true;
    }
    void onTouchesBegan(const std::vector<Touch*>&, Event*) override { ++_state->calls; }

private:
    StageState* _state = nullptr;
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
    // A position other than the origin, so that the later check can tell whether the move kept it.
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
    // Proves that the listeners did fire before the move; without this an equal count at the end
    // would mean nothing.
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

// One skeleton hangs directly under the root and one a level deeper, so the expected 2 is reached
// only if the walk goes down through the children. It uses the start listener, which the test
// above does not cover.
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
    EXPECT_EQ(StageHandOver::silence(root), 2);
    for (Node* parent : {root, inner})
        for (Node* child : parent->getChildren())
            if (auto* s = dynamic_cast<SkeletonAnimation*>(child)) s->setAnimation(0, "home_0_normal", true);
    EXPECT_EQ(calls, 0);
    // A null root counts as an empty subtree and gives 0.
    EXPECT_EQ(StageHandOver::silence(nullptr), 0);
    StageHandOver::move(nullptr, root, 0);  // nothing to move, nothing happens
}

// A tool, a button and a listening layer of the stage go over with its content; once the stage is
// gone, a finger on each of them on the new screen reaches nothing of the stage.
TEST_F(StageHandOverTest, HandedOverToolsButtonsAndLayersAnswerNoFinger) {
    Scene* stage = runScene();
    auto state = std::make_unique<StageState>();
    auto listener = std::make_unique<StageDragListener>(state.get());
    Node* content = Node::create();
    stage->addChild(content);
    ListeningLayer* layer = ListeningLayer::create(state.get());
    layer->setTouchEnabled(true);
    layer->setKeyboardEnabled(true);
    content->addChild(layer);
    KLTouchableSprite* tool = KLTouchableSprite::create("SkeletalAnimation/mama/mama.png");
    ASSERT_NE(tool, nullptr);
    // The delegate is a raw pointer that the tool does not own, so the hand-over has to clear it
    // before the stage that owns the listener goes away.
    tool->setDelegate(listener.get());
    tool->setPosition(Vec2(200, 300));
    content->addChild(tool, 1);
    StageState* raw = state.get();
    MenuItem* button = MenuItem::create([raw](Ref*) { ++raw->calls; });
    button->setContentSize(Size(80, 80));
    button->setPosition(Vec2(500, 700));
    Menu* menu = Menu::createWithItem(button);
    // With the menu and the content both at the origin, the button's own position (500, 700) is
    // also the point on the screen that is touched below.
    menu->setPosition(Vec2());
    content->addChild(menu, 2);

    Scene* display = Scene::create();
    StageHandOver::move(content, display, 1);
    director()->replaceScene(display);
    step(2);

    EXPECT_FALSE(tool->isTouchEnabled());
    EXPECT_EQ(tool->getDelegate(), nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isKeyboardEnabled());
    // Taken after the hand-over and before the touches, so a change found later can only come from
    // a drag.
    const Vec2 at = tool->getPosition();
    // Three places: the middle of the tool, the button, and (20, 20), a corner chosen away from
    // both where the layer is left to answer.
    for (const Vec2& p : {worldCentre(tool), Vec2(500, 700), Vec2(20, 20)}) {
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            // The finger goes down on the point and then moves and lifts 60 to the right and 60
            // up, so a tool that still followed it would end up elsewhere.
            touch(1, phase == TouchPhase::Began ? p : p + Vec2(60, 60), phase);
            step();
        }
    }
    EXPECT_EQ(tool->getPosition(), at);
    EXPECT_EQ(state->calls, 0);
}
