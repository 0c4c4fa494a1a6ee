/*
 * Sends touches at pop-up layers and checks what gets through to the node below them. The fixture
 * puts a counting node into the scene first and the pop-up's parent after it, so a layer under
 * that parent is asked first, and a count that stays put means the touch was swallowed. Layers are
 * mostly added through a helper that also runs a frame, without which their listener would not be
 * asked yet. Further tests cover the enter and exit callbacks, the dialog with its buttons and the
 * back key's call to Java.
 */
#include "AppFrame/GameApplication.h"
#include "AppFrame/JXKeyPadScence.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrameFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Fixtures.h"
#include "support/JavaCallRecorder.h"

using engine::TouchPhase;
using engine::Vec2;
using JXUI::JXPopLayer;

namespace {
// A screen with something touchable under the pop-up: it claims every touch that reaches it.
class PopLayerTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        scene = runScene();
        beneath = engine::Node::create();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++beneathTouches;
            return true;
        };
        // Scene graph priority follows the drawing order, so the order of the two addChild() calls
        // below decides who is asked first: popup comes later and its layers win.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
        scene->addChild(beneath);
        popup = engine::Node::create();
        scene->addChild(popup);
    }
    // Sets self dismissal explicitly because a new layer has it switched on. The layer hangs under
    // popup, whose child count then tells whether it is still there.
    JXPopLayer* addPopLayer(bool selfDismiss) {
        JXPopLayer* layer = JXPopLayer::create();
        layer->setIsSelfDismiss(selfDismiss);
        popup->addChild(layer);
        step();  // listeners registered now are asked from the next frame on
        return layer;
    }

    engine::Scene* scene = nullptr;
    engine::Node* beneath = nullptr;
    engine::Node* popup = nullptr;
    int beneathTouches = 0;
};

// Records the callbacks in order. last is a plain pointer and does not keep the node alive.
struct EnterExitWatcher : engine::Ref {
    std::vector<std::string> calls;
    engine::Node* last = nullptr;
    void entered(engine::Node* n) {
        calls.push_back("enter");
        last = n;
    }
    void exited(engine::Node* n) {
        calls.push_back("exit");
        last = n;
    }
};
}  // namespace

TEST_F(PopLayerTest, StartsInvisibleAndWindowSized) {
    JXPopLayer* layer = JXPopLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getContentSize().width, director()->getWinSize().width);
    EXPECT_EQ(layer->getContentSize().height, director()->getWinSize().height);
    EXPECT_TRUE(layer->getIsSelfDismiss());
    EXPECT_EQ(layer->getTouchFrame().origin.y, kSizeDevice.height);
    EXPECT_EQ(layer->getUnTouchFrame().origin.x, -kSizeDevice.width);
    EXPECT_EQ(layer->getBackgroundSprite(), nullptr);
    EXPECT_EQ(director()->getEventDispatcher()->countListenersFor(layer), 1u);
}

TEST_F(PopLayerTest, SwallowsTouchesAnywhereOnTheWindow) {
    addPopLayer(false);
    // The window is 640 by 960 here: the third point is next to its far corner and the fourth lies
    // outside, and both must be swallowed too.
    const Vec2 points[] = {{1, 1}, {320, 480}, {639, 959}, {-50, 2000}};
    for (const Vec2& p : points) tap(p);
    EXPECT_EQ(beneathTouches, 0);
    EXPECT_NE(popup->getChildrenCount(), 0u) << "without self dismissal the layer stays";
}

TEST_F(PopLayerTest, AHiddenLayerOrAncestorLetsTouchesThrough) {
    JXPopLayer* layer = addPopLayer(false);
    layer->setVisible(false);
    tap(Vec2(100, 100));
    EXPECT_EQ(beneathTouches, 1);

    layer->setVisible(true);
    popup->setVisible(false);
    tap(Vec2(100, 100));
    EXPECT_EQ(beneathTouches, 2);

    popup->setVisible(true);
    tap(Vec2(100, 100));
    EXPECT_EQ(beneathTouches, 2);
}

TEST_F(PopLayerTest, SelfDismissalRemovesTheLayerButStillSwallowsThatTouch) {
    // The RefPtr keeps the sprite alive once the layer has taken it out of the scene, so
    // getParent() can still be asked.
    engine::RefPtr<engine::Sprite> picture(engine::Sprite::create());
    scene->addChild(picture.get());
    JXPopLayer* layer = addPopLayer(true);
    layer->setBackgroundSprite(picture.get());
    // Began and Ended are sent apart to look in between: the layer is gone after Began, and yet
    // the node beneath must not get that touch.
    touch(1, Vec2(50, 50), TouchPhase::Began);
    step();
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_EQ(picture->getParent(), nullptr) << "the background sprite goes with the layer";
    touch(1, Vec2(50, 50), TouchPhase::Ended);
    step();
    EXPECT_EQ(beneathTouches, 0);

    tap(Vec2(50, 50));
    EXPECT_EQ(beneathTouches, 1);
}

TEST_F(PopLayerTest, CloseViewRemovesLikeADismissingTouch) {
    JXPopLayer* layer = addPopLayer(false);
    static_cast<PopLayerCloseDelegate*>(layer)->closeView(nullptr);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    tap(Vec2(10, 10));
    EXPECT_EQ(beneathTouches, 1);
}

TEST_F(PopLayerTest, EnterAndExitAreReportedToTheTarget) {
    EnterExitWatcher watcher;
    JXPopLayer* layer = JXPopLayer::create();
    layer->setTarget(&watcher);
    layer->setOnEnterSelector(static_cast<JXPopLayer::NodeSelector>(&EnterExitWatcher::entered));
    layer->setOnExitSelector(static_cast<JXPopLayer::NodeSelector>(&EnterExitWatcher::exited));
    popup->addChild(layer);
    EXPECT_EQ(watcher.calls, std::vector<std::string>{"enter"});
    EXPECT_EQ(watcher.last, layer);
    layer->removeFromParent();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(watcher.calls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(PopLayerTest, ChildFormsAddTheirChildrenInOrderAndRegisterNoListener) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    engine::Node* c = engine::Node::create();
    // nullptr ends the list of nodes. This form has no touch listener, which is why the tap at the
    // end reaches the node beneath.
    JXPopLayer* layer = JXPopLayer::create(a, b, c, nullptr);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_EQ(layer->getChildren().at(0), a);
    EXPECT_EQ(layer->getChildren().at(2), c);
    EXPECT_EQ(director()->getEventDispatcher()->countListenersFor(layer), 0u);
    EXPECT_EQ(JXPopLayer::create(engine::Node::create())->getChildrenCount(), 1u);

    popup->addChild(layer);
    step();
    tap(Vec2(10, 10));
    EXPECT_EQ(beneathTouches, 1);
}

TEST_F(AppFrameTest, BackKeyAsksForTheExitDialogOncePerPress) {
    JavaCallRecorder java;
    engine::Scene* scene = runScene();
    auto* screen = JXKeyPadScence::create();
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    step();

    director()->queueKey(engine::kKeyCodeBack);
    step();
    EXPECT_EQ(java.count("showExitConfirmDlg"), 1);
    // Two presses queued for the same frame are not merged: 1 + 2 = 3 calls.
    director()->queueKey(engine::kKeyCodeBack);
    director()->queueKey(engine::kKeyCodeBack);
    step();
    EXPECT_EQ(java.count("showExitConfirmDlg"), 3);

    const int otherKeys[] = {0, 5, 7, 24, 25, 82};  // menu, volume and the like
    for (int key : otherKeys) director()->queueKey(key);
    step();
    // Counts every recorded call, not just the exit dialog's, so the other keys must not have
    // called Java at all.
    EXPECT_EQ(java.calls().size(), 3u);
}

TEST_F(PopLayerTest, DialogFactoryPlacesItsPartsAndItsButtonsClose) {
    fixtures::TempResourceRoot resources;
    resources.addPng("bg.png", 320, 480, engine::Color4B::WHITE);
    resources.addPng("title.png", 640, 100, engine::Color4B::WHITE);
    resources.addPng("back.png", 60, 40, engine::Color4B::WHITE);
    resources.addPng("icon.png", 30, 30, engine::Color4B::WHITE);

    JXPopLayer* inLayer = JXPopLayer::create("bg.png", nullptr, "title.png", "back.png", "back.png", "back.png",
                                             nullptr, "icon.png");
    ASSERT_NE(inLayer, nullptr);
    EXPECT_FALSE(inLayer->getIsSelfDismiss());
    EXPECT_EQ(inLayer->getBackgroundSprite()->getParent(), inLayer);
    EXPECT_EQ(inLayer->getBackgroundSprite()->getPosition(), Vec2(320, 480));
    engine::Sprite* title = inLayer->getTitleBackground();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0, 1));
    // Hung by its top left corner, the 100 high strip covers y from 860 to 960.
    EXPECT_EQ(title->getPosition(), Vec2(0, 960));
    ASSERT_NE(inLayer->getIcon(), nullptr);
    EXPECT_EQ(inLayer->getIcon()->getParent(), title);
    EXPECT_EQ(inLayer->getIcon()->getPosition(), Vec2(320, 50));
    std::vector<Vec2> buttons;
    for (engine::Node* child : title->getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child))
            buttons.push_back(menu->getChildren().at(0)->getPosition());
    // Positions within the strip: a button 60 wide stands at 30 on the left and at 640 - 30 = 610
    // on the right, halfway up the 100.
    EXPECT_EQ(buttons, (std::vector<Vec2>{{30, 50}, {610, 50}}));

    // With a scene the background goes into the scene and leaves with the layer.
    JXPopLayer* dialog = JXPopLayer::create("bg.png", scene, "title.png", "back.png", nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    // Holds the dialog past its own closing, so that its parent can still be checked after the
    // tap.
    engine::RefPtr<JXPopLayer> keep(dialog);
    EXPECT_EQ(dialog->getBackgroundSprite()->getParent(), scene);
    EXPECT_EQ(dialog->getIcon(), nullptr);
    popup->addChild(dialog);
    step();
    // The button is at (30, 50) in the strip, whose lower edge is at 860, hence y = 910.
    tap(Vec2(30, 910));  // the back button on the title strip
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(popup->getChildrenCount(), 0u);

    // Without a title picture the button and icon names are ignored, and the layer keeps the
    // default self dismissal, which the dialog above had switched off.
    JXPopLayer* bare = JXPopLayer::create(nullptr, nullptr, nullptr, "back.png", nullptr, nullptr, nullptr, "icon.png");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->getIsSelfDismiss()) << "buttons only come with a title strip";
    EXPECT_EQ(bare->getIcon(), nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
}
