// The modal layer beneath every overlay: it swallows what reaches it, records the touch, lets
// touches through while hidden, and takes its background sprite along when it goes.
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "ScreenHelpers.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "support/Fixtures.h"

namespace {

using MINIGAMEUI::MiniGamePopLayer;

// The fixture stacks a counting node at order 0 under an overlay node at order 10 that holds the
// layer. A touch the layer swallows leaves touchesBeneath as it was, and one it lets through
// raises it by one.
class PopLayerTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        scene = runScene();
        // A game layer beneath the overlay that counts the touches reaching it.
        beneath = engine::Node::create();
        scene->addChild(beneath, 0);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
        overlay = engine::Node::create();
        scene->addChild(overlay, 10);
        pop = MiniGamePopLayer::create();
        overlay->addChild(pop);
        // The frame drains the pool, so from here on the nodes live through their parents. Tests
        // that take the layer out of the tree therefore hold a RefGuard on it.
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
    // Self-dismissal is on by default; a test that needs the layer to outlast a tap has to switch
    // it off first.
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
    // The background hangs on the scene and not on the layer, so removing the layer would not take
    // it along by itself; setBackgroundSprite is what ties the two together.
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
    // The cast gives both list entries the same type, which the braces need. Hiding the layer
    // itself and hiding its parent must work alike, hence one touch beneath for each round and 2
    // in total.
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
    // Closing removes the sprite from whatever node holds it but leaves that node in place.
    EXPECT_EQ(elsewhere->getParent(), scene);
    pop->closeView(nullptr);  // a second close does nothing
}

TEST_F(PopLayerTest, EnterAndExitSelectorsRunOnlyWithATarget) {
    engine::RefGuard keep(pop);
    std::vector<std::string> calls;
    pop->setOnEnterSelector([&calls](engine::Node*) { calls.push_back("enter"); });
    pop->setOnExitSelector([&calls](engine::Node* n) { calls.push_back(n ? "exit" : "exit without node"); });
    // The first removal and re-adding happens with both selectors set but no target, and must call
    // neither.
    pop->removeFromParentAndCleanup(false);
    overlay->addChild(pop);
    EXPECT_TRUE(calls.empty());
    engine::Node* target = engine::Node::create();
    pop->setTarget(target);
    // Once there is a target the same round trip calls exit first, for the removal, and then
    // enter. The exit selector also records whether it was handed a node.
    pop->removeFromParentAndCleanup(false);
    overlay->addChild(pop);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit", "enter"}));
    pop->setTarget(nullptr);  // the scene's teardown must not reach this test's vector
}

// The dialog form, with pictures of known sizes: a strip across the top, two buttons on it and
// an icon in its middle.
class PopDialogTest : public PopLayerTest {
protected:
    void SetUp() override {
        PopLayerTest::SetUp();
        const engine::Color4B white{255, 255, 255, 255};
        strip = resources.addPng("strip.png", 600, 100, white);
        icon = resources.addPng("icon.png", 50, 40, white);
        back = resources.addPng("back.png", 80, 60, white);
        right = resources.addPng("right.png", 70, 50, white);
        background = resources.addPng("background.png", 320, 480, white);
    }
    // Children of the strip that are not menus, such as the icon, are passed over without being
    // counted, so the index means the first or second menu. The button is that menu's first child,
    // and null means there are too few menus.
    static engine::MenuItem* buttonOn(engine::Node* strip, int index) {
        int seen = 0;
        for (engine::Node* child : strip->getChildren()) {
            auto* menu = dynamic_cast<engine::Menu*>(child);
            if (menu && seen++ == index) return static_cast<engine::MenuItem*>(menu->getChildren().front());
        }
        return nullptr;
    }

    fixtures::TempResourceRoot resources;
    std::string strip, icon, back, right, background;
};

TEST_F(PopDialogTest, AnIconNeedsAStripAndARenewedStripDropsTheOldIcon) {
    MiniGamePopLayer* layer = MiniGamePopLayer::create();
    // The icon is placed on the strip, so without a strip the call has no effect and the getter
    // stays null.
    layer->setIcon(icon);
    EXPECT_EQ(layer->getIcon(), nullptr);

    engine::Sprite* first = layer->setTitleBackground(strip);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAnchorPoint(), engine::Vec2(0, 1));
    // With its anchor at the top left, the strip is placed by that corner, and y = 960 is the top
    // edge of the window.
    EXPECT_EQ(first->getPosition(), engine::Vec2(0, 960));
    layer->setIcon(icon);
    ASSERT_NE(layer->getIcon(), nullptr);
    EXPECT_EQ(layer->getIcon()->getParent(), first);
    // This is the middle of the 600 by 100 strip, in the strip's own coordinates.
    EXPECT_EQ(layer->getIcon()->getPosition(), engine::Vec2(300, 50));

    engine::RefGuard keepOld(first);
    engine::Sprite* second = layer->setTitleBackground(strip);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), layer);
    // The old icon was a child of the old strip and goes with it. It is not moved to the new
    // strip, so a caller has to set it again.
    EXPECT_EQ(layer->getIcon(), nullptr);
    // A missing file gives a substitute strip while placeholders are on and null while they are
    // off; comparing with the setting lets the check hold either way.
    EXPECT_EQ(layer->setTitleBackground("no-such-strip-anywhere.png") != nullptr,
              engine::TextureCache::getInstance()->arePlaceholdersEnabled());
}

TEST_F(PopDialogTest, DialogButtonsSitAtTheStripEndsAndEitherClosesTheDialog) {
    // Closing uses the dialog up, so each button is tried on a newly built one.
    for (int index : {0, 1}) {
        MiniGamePopLayer* dialog = MiniGamePopLayer::create(background, scene, strip, back, back, right, right, icon);
        ASSERT_NE(dialog, nullptr);
        engine::RefGuard keep(dialog);
        overlay->addChild(dialog);
        step();
        // With buttons on the strip, a touch elsewhere must not close the dialog, so
        // self-dismissal is off in this form.
        EXPECT_FALSE(dialog->getIsSelfDismiss());
        engine::Node* picture = dialog->getBackgroundSprite();
        ASSERT_NE(picture, nullptr);
        // Given a scene, the dialog puts its picture there and not on itself, which is why the
        // picture's removal is checked separately after the close.
        EXPECT_EQ(picture->getParent(), scene);
        EXPECT_EQ(picture->getPosition(), engine::Vec2(320, 480));
        EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);  // the window is the design size here
        ASSERT_NE(dialog->getIcon(), nullptr);

        engine::MenuItem* first = buttonOn(dialog->getTitleBackground(), 0);
        engine::MenuItem* second = buttonOn(dialog->getTitleBackground(), 1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->getPosition(), engine::Vec2(40, 50));
        // The first button is 80 wide and centred at 40, flush with the left end. The second is 70
        // wide and set half its width in from 640, the window's width and not the strip's 600.
        EXPECT_EQ(second->getPosition(), engine::Vec2(640 - 35, 50));

        tap(engine::Vec2(320, 300));  // off the buttons: swallowed, the dialog stays
        EXPECT_EQ(dialog->getParent(), overlay);
        tap(worldCentre(index == 0 ? first : second));
        EXPECT_EQ(dialog->getParent(), nullptr) << index;
        EXPECT_EQ(picture->getParent(), nullptr) << index;
        EXPECT_EQ(touchesBeneath, 0);
    }
}

TEST_F(PopDialogTest, ADialogWithoutASceneKeepsItsPictureAndLeavesOutWhatIsNotNamed) {
    MiniGamePopLayer* dialog = MiniGamePopLayer::create(background, nullptr, "", back, back, "", "", icon);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getBackgroundSprite(), nullptr);
    // Without a scene the dialog is the picture's parent, so the two leave the tree together.
    EXPECT_EQ(dialog->getBackgroundSprite()->getParent(), dialog);
    EXPECT_EQ(dialog->getBackgroundSprite()->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(dialog->getTitleBackground(), nullptr);  // so no buttons and no icon either
    EXPECT_EQ(dialog->getIcon(), nullptr);
    // With no strip there are no buttons to close it, and self-dismissal stays on so that a touch
    // can.
    EXPECT_TRUE(dialog->getIsSelfDismiss());
}

TEST_F(PopDialogTest, TheChildrenFormHoldsItsChildrenAndClaimsNoTouch) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    // The null in the list is skipped, and the nodes on either side of it still become children.
    MiniGamePopLayer* layer = MiniGamePopLayer::create({a, nullptr, b});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(a->getParent(), layer);
    EXPECT_EQ(b->getParent(), layer);
    pop->removeFromParent();  // the fixture's own layer would swallow the touch
    overlay->addChild(layer);
    // The form that takes a single node is laid on top as well, so the one touch has to pass
    // through both layers to be counted beneath.
    overlay->addChild(MiniGamePopLayer::create(engine::Node::create()));
    step();
    tap(engine::Vec2(300, 300));
    EXPECT_FALSE(layer->isTouched());
    EXPECT_EQ(touchesBeneath, 1);
}

}  // namespace
