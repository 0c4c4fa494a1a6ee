/*
 * Drives menus with simulated touches and checks which item fires, which picture shows and which
 * touches go on to the scene underneath. The fixture writes small pictures, starts a scene and
 * puts a counting listener in it before any menu is added. Tests can then compare two tallies: the
 * names that item callbacks push into fired, and touchesBelow for touches that no menu claimed.
 * After single touch() calls a step() has to run before the outcome is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

using namespace engine;

namespace {
constexpr Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);
const Vec2 kCentre(320, 480);  // the default menu's origin on a 640x960 window
}  // namespace

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root.addPng("btn.png", 20, 20, kRed);
        root.addPng("btn_on.png", 20, 20, kBlue);
        root.addPng("wide.png", 30, 10, kRed);
        scene = runScene();
        // Everything the menu does not swallow lands here.
        below = Node::create();
        // The listener's node joins the scene before the menus, so a menu added later is asked
        // first. A touch the menu claims is swallowed and leaves the count as it was.
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, below);
        scene->addChild(below);
    }

    // The callback holds its own copy of name but reaches fired through this, so an item made here
    // must not fire once the fixture is gone.
    MenuItemImage* makeItem(const std::string& name) {
        return MenuItemImage::create("btn.png", "btn_on.png", [this, name](Ref*) { fired.push_back(name); });
    }

    fixtures::TempResourceRoot root;
    Scene* scene = nullptr;
    Node* below = nullptr;
    int touchesBelow = 0;
    std::vector<std::string> fired;
};

// The 20 x 20 item is centred on the menu's origin and reaches 10 points each way, so a tap at (9,
// -9) is just inside its corner.
TEST_F(MenuTest, ATapOnAnItemFiresItWithItselfAsSenderAndIsSwallowed) {
    Ref* sender = nullptr;
    MenuItemImage* item = MenuItemImage::create("btn.png", "btn.png", [&sender](Ref* s) { sender = s; });
    Menu* menu = Menu::create(item);
    scene->addChild(menu);
    EXPECT_EQ(menu->getPosition(), kCentre);
    EXPECT_EQ(item->getContentSize(), Size(20, 20));
    tap(kCentre + Vec2(9, -9));
    EXPECT_EQ(sender, item);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(MenuTest, ClaimsOnlyAVisibleEnabledItemWhoseAncestorsAreAllVisible) {
    struct Case {
        const char* what;
        // Runs after the tree has joined the running scene, so the menu has to judge visibility,
        // enabling and scale when the touch arrives, not when it was added.
        std::function<void(Node* holder, Menu* menu, MenuItem* item)> spoil;
        Vec2 at;
    };
    // Only the first case leaves the item claimable. The second misses by one point, 11 against a
    // half width of 10. The others tap the centre but break one condition on the item, the menu or
    // the node above it.
    const Case cases[] = {
        {"nothing spoilt", [](Node*, Menu*, MenuItem*) {}, kCentre},
        {"beside the item", [](Node*, Menu*, MenuItem*) {}, kCentre + Vec2(11, 0)},
        {"item hidden", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }, kCentre},
        {"item disabled", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }, kCentre},
        {"item scaled to nothing", [](Node*, Menu*, MenuItem* i) { i->setScale(0); }, kCentre},
        {"menu hidden", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }, kCentre},
        {"menu disabled", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }, kCentre},
        {"an ancestor hidden", [](Node* h, Menu*, MenuItem*) { h->setVisible(false); }, kCentre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        touchesBelow = 0;
        Node* holder = Node::create();
        MenuItem* item = makeItem("item");
        Menu* menu = Menu::create(item);
        holder->addChild(menu);
        scene->addChild(holder);
        c.spoil(holder, menu, item);
        tap(c.at);
        const bool claimable = std::string(c.what) == "nothing spoilt";
        EXPECT_EQ(fired.size(), claimable ? 1u : 0u);
        EXPECT_EQ(touchesBelow, claimable ? 0 : 1) << "a touch the menu does not claim goes on down";
        // Otherwise the first case's menu would stay in the scene and claim the taps of the later
        // cases.
        holder->removeFromParent();
    }
}

TEST_F(MenuTest, ShowsTheSelectedPictureWhileHeldAndFiresOnlyOnAReleaseInside) {
    MenuItemImage* item = makeItem("item");
    scene->addChild(Menu::create(item));
    Node* normal = item->getNormalImage();
    Node* selected = item->getSelectedImage();

    touch(1, kCentre, TouchPhase::Began);
    step();
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());

    // The item ends 10 points from the centre, so an offset of 50 is off it and 5 is on it again.
    // The menu has to keep following the touch while it is outside, or the return would go
    // unnoticed.
    touch(1, kCentre + Vec2(50, 0), TouchPhase::Moved);
    step();
    EXPECT_FALSE(item->isSelected()) << "dragged off the item";
    EXPECT_TRUE(normal->isVisible());
    touch(1, kCentre + Vec2(5, 0), TouchPhase::Moved);
    step();
    EXPECT_TRUE(item->isSelected()) << "and back on it";

    touch(1, kCentre + Vec2(50, 0), TouchPhase::Ended);
    step();
    EXPECT_TRUE(fired.empty()) << "released outside";
    EXPECT_FALSE(item->isSelected());

    // A release outside must also free the menu for the next touch, which this full tap shows.
    tap(kCentre);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuTest, FiresOnlyTheItemTheTouchBeganOnAndTracksOneTouch) {
    MenuItem* left = makeItem("left");
    MenuItem* right = makeItem("right");
    Menu* menu = Menu::create(left, right);
    menu->alignItemsHorizontallyWithPadding(20);
    scene->addChild(menu);
    // Two items 20 wide with 20 between them make a row of 60, so their centres lie at -20 and 20.
    // Item positions are relative to the menu, hence the added kCentre.
    const Vec2 leftAt = kCentre + left->getPosition(), rightAt = kCentre + right->getPosition();

    touch(1, leftAt, TouchPhase::Began);
    // The second finger lands on an item that could be pressed, yet the menu already follows touch
    // 1, so this one falls through to the listener.
    touch(2, rightAt, TouchPhase::Began);
    step();
    EXPECT_TRUE(left->isSelected());
    EXPECT_FALSE(right->isSelected()) << "a second finger is not the menu's";
    EXPECT_EQ(touchesBelow, 1);

    touch(1, rightAt, TouchPhase::Moved);
    touch(1, rightAt, TouchPhase::Ended);
    step();
    EXPECT_TRUE(fired.empty()) << "released on another item than the one pressed";
}

TEST_F(MenuTest, ACancelledTouchUnselectsWithoutFiring) {
    MenuItem* item = makeItem("item");
    scene->addChild(Menu::create(item));
    touch(1, kCentre, TouchPhase::Began);
    step();
    // The finger is still on the item here, so the phase, not the position, must keep the callback
    // from running.
    touch(1, kCentre, TouchPhase::Cancelled);
    step();
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(fired.empty());
    tap(kCentre);
    EXPECT_EQ(fired.size(), 1u) << "the menu takes the next touch";
}

TEST_F(MenuTest, WorksUnderTheNotificationNodeOnceEnteredByHand) {
    Node* holder = Node::create();
    director()->setNotificationNode(holder);
    holder->addChild(Menu::create(makeItem("over")));
    tap(kCentre);
    EXPECT_TRUE(fired.empty()) << "not entered yet";
    // Setting the notification node does not enter it, and its menu takes touches only from
    // onEnter on. The first tap therefore reaches the scene's listener and the second is
    // swallowed.
    holder->onEnter();
    step();
    tap(kCentre);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(touchesBelow, 1) << "only the tap before the enter reached the scene";
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuAndReplaceTheScene) {
    Menu* menu = nullptr;
    // menu is captured by reference because it is assigned only after the item exists. The
    // callback pulls down the tree it was called from, so menu and item must outlast the call that
    // is still finishing the touch.
    MenuItem* item = MenuItemImage::create("btn.png", "btn_on.png", [&](Ref*) {
        menu->removeFromParent();
        director()->replaceScene(Scene::create());
        fired.push_back("gone");
    });
    menu = Menu::create(item);
    scene->addChild(menu);
    tap(kCentre);
    step(2);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_NE(director()->getRunningScene(), scene);
}

TEST_F(MenuTest, AlignsItemsInARowOrAColumnAroundItsOrigin) {
    MenuItem* a = makeItem("a");
    MenuItem* b = MenuItemImage::create("wide.png", "", nullptr);
    Menu* menu = Menu::create(a, b);
    menu->alignItemsHorizontallyWithPadding(10);  // 20 + 10 + 30 = 60 wide
    // The row starts at -30: a covers -30 to -10 with its centre at -20, and after the gap b
    // covers 0 to 30 with its centre at 15.
    EXPECT_EQ(a->getPosition(), Vec2(-20, 0));
    EXPECT_EQ(b->getPosition(), Vec2(15, 0));
    menu->alignItemsVerticallyWithPadding(-30);  // 20 - 30 + 10 = 0 high: overlapping
    // The column runs downwards from half its height, here 0: a covers 0 to -20, the negative
    // padding moves back up to 10, and b covers 10 to 0.
    EXPECT_EQ(a->getPosition(), Vec2(0, -10));
    EXPECT_EQ(b->getPosition(), Vec2(0, 5));
}

TEST_F(MenuTest, PicturesCanBeSwappedAndFollowTheItemsOpacityAndState) {
    MenuItemImage* item = MenuItemImage::create("btn.png", "btn_on.png", "wide.png", nullptr);
    Menu* menu = Menu::create(item);
    Sprite* replacement = Sprite::create("wide.png");
    item->setNormalImage(replacement);
    EXPECT_EQ(item->getNormalImage(), replacement);
    EXPECT_EQ(item->getContentSize(), Size(30, 10)) << "the content size follows the normal picture";
    EXPECT_EQ(replacement->getParent(), item);

    // Opacity set on the menu has to reach the item and its pictures, including one swapped in
    // after creation.
    menu->setOpacity(100);
    EXPECT_EQ(item->getOpacity(), 100);
    EXPECT_EQ(replacement->getOpacity(), 100);
    EXPECT_EQ(item->getSelectedImage()->getOpacity(), 100);
    EXPECT_EQ(menu->getOpacity(), 100);

    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(replacement->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(replacement->isVisible());
}

TEST_F(MenuTest, AnItemNeedsItsNormalPicture) {
    // With placeholders off a missing file counts as a failed load. A missing normal picture then
    // yields no item, while an empty name for the selected one is accepted.
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    EXPECT_EQ(MenuItemImage::create("ghost.png", "btn.png", nullptr), nullptr);
    EXPECT_NE(MenuItemImage::create("btn.png", "", nullptr), nullptr);
}
