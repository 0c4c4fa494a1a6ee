// The modal layer beneath every overlay: it swallows what reaches it, records the touch, lets
// touches through while hidden, and takes its background sprite along when it goes.
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Scene.h"

namespace {

using MINIGAMEUI::MiniGamePopLayer;

class PopLayerTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = runScene();
        // A game layer beneath the overlay that counts the touches reaching it.
        beneath = engine::Node::create();
        scene->addChild(beneath, 0);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { ++touchesBeneath; return true; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
        overlay = engine::Node::create();
        scene->addChild(overlay, 10);
        pop = MiniGamePopLayer::create();
        overlay->addChild(pop);
        step();
    }

    engine::Scene* scene = nullptr;
    engine::Node* beneath = nullptr;
    engine::Node* overlay = nullptr;
    MiniGamePopLayer* pop = nullptr;
    int touchesBeneath = 0;
};

TEST_F(PopLayerTest, StartsTransparentBlackAndWindowSized) {
    EXPECT_EQ(pop->getOpacity(), 0);
    EXPECT_EQ(pop->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(pop->getContentSize(), director()->getWinSize());
    EXPECT_TRUE(pop->getIsSelfDismiss());
    EXPECT_EQ(pop->getTouchFrame(), engine::Rect(0, 960, 640, 960));
    EXPECT_EQ(pop->getUnTouchFrame(), engine::Rect(-640, -960, 0, 0));
}

TEST_F(PopLayerTest, WithSelfDismissOffATouchIsSwallowedRecordedAndTheLayerStays) {
    engine::RefGuard keep(pop);
    pop->setIsSelfDismiss(false);
    tap(engine::Vec2(20, 20));
    tap(engine::Vec2(600, 900));
    EXPECT_TRUE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), overlay);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(PopLayerTest, WithSelfDismissOnTheFirstTouchRemovesItAndItsBackgroundSprite) {
    engine::RefGuard keep(pop);
    engine::Node* background = engine::Node::create();
    scene->addChild(background, 1);
    pop->setBackgroundSprite(background);
    tap(engine::Vec2(300, 300));
    EXPECT_TRUE(pop->isTouched());
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), nullptr);
    EXPECT_EQ(touchesBeneath, 0);
    tap(engine::Vec2(300, 300));  // gone: the next touch reaches the game
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(PopLayerTest, WhileItOrAnAncestorIsHiddenTouchesPassThroughUntouched) {
    engine::RefGuard keep(pop);
    pop->setIsSelfDismiss(false);
    for (engine::Node* hidden : {static_cast<engine::Node*>(pop), overlay}) {
        hidden->setVisible(false);
        tap(engine::Vec2(100, 100));
        hidden->setVisible(true);
    }
    EXPECT_FALSE(pop->isTouched());
    EXPECT_EQ(touchesBeneath, 2);
}

TEST_F(PopLayerTest, CloseViewTakesTheBackgroundSpriteFromAnotherNode) {
    engine::RefGuard keep(pop);
    engine::Node* elsewhere = engine::Node::create();
    scene->addChild(elsewhere, 2);
    engine::Node* background = engine::Node::create();
    elsewhere->addChild(background);
    pop->setBackgroundSprite(background);
    pop->closeView(nullptr);
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(background->getParent(), nullptr);
    EXPECT_EQ(elsewhere->getParent(), scene);
    pop->closeView(nullptr);  // a second close does nothing
}

TEST_F(PopLayerTest, EnterAndExitSelectorsRunOnlyWithATarget) {
    engine::RefGuard keep(pop);
    std::vector<std::string> calls;
    pop->setOnEnterSelector([&calls](engine::Node*) { calls.push_back("enter"); });
    pop->setOnExitSelector([&calls](engine::Node* n) { calls.push_back(n ? "exit" : "exit without node"); });
    pop->removeFromParentAndCleanup(false);
    overlay->addChild(pop);
    EXPECT_TRUE(calls.empty());
    engine::Node* target = engine::Node::create();
    pop->setTarget(target);
    pop->removeFromParentAndCleanup(false);
    overlay->addChild(pop);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "enter"}));
    pop->setTarget(nullptr);  // the scene's teardown must not reach this test's vector
}

}  // namespace
