// The level-up dialogs (toy unlocks, the banner's flight and its digits), the pause menu's share
// and back buttons, and the welcome talk's entrance and its close on the first touch.
#include <gtest/gtest.h>

#include "AppFrame/JXPopLayer.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "Classes/Reserve/ReserveDialogsFixture.h"
#include "Reserve/UI_LevelUpDialog.h"
#include "Reserve/UI_PauseMenuLayer.h"
#include "Reserve/UI_SimpleLevelUpDialog.h"
#include "Reserve/UI_WelcomePeopleTalk.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace {

// Puts the level-up dialogs, the pause menu and the welcome talk on the fixture's scene, steps
// frames and sends touches, then reads back their nodes, the saved settings and the calls recorded
// for the Java side. One listener struct implements the three delegate interfaces and counts every
// finish in one counter, so a test can tell a single close from a repeated one. A screen that
// leaves the scene during a test is held by a RefPtr first, since the checks that follow still
// read it. The level comes from CURRENT_LEVEL in the user defaults, so it has to be saved before a
// dialog reads it.
struct Finish : KLLevelUpDialogDelegate, KLSimpleLevelUpDialogDelegate, UI_WelcomePeopleTalkDelegate {
    void levelUpFinish() override { ++finished; }
    void simpleLevelUpFinish() override {
        ++finished;
        // The parent is read inside the callback, because afterwards it could no longer be told
        // whether the dialog left before or after the call. With no dialog set this also gives
        // nullptr, so a test that checks it must set the dialog first.
        parentAtFinish = dialog ? dialog->getParent() : nullptr;
    }
    void closeLevelTipAlert() override { ++finished; }
    int finished = 0;
    Node* dialog = nullptr;
    // A non-null marker, only compared and never to be dereferenced. Had the callback not run, the
    // check for nullptr would fail instead of passing on the default.
    Node* parentAtFinish = reinterpret_cast<Node*>(1);
};

class ReserveScreensTest : public ReserveDialogsTest {
protected:
    static void setLevel(int level) {
        UserDefault::getInstance().setIntegerForKey("CURRENT_LEVEL", level);
        UserDefault::getInstance().flush();
    }
    // The centre is taken once, before the press, so both phases land on the same point even if
    // the item changes while held. The step at the end gives the press one frame to take effect.
    static void press(MenuItem* item) {
        const Vec2 at = worldCentre(item);
        touch(1, at, TouchPhase::Began);
        touch(1, at, TouchPhase::Ended);
        step();
    }
};

TEST_F(ReserveScreensTest, EachLevelUnlocksItsToysOnce) {
    struct Case {
        int level;
        std::vector<std::string> toys;
    };
    // Level 29 stands before 28 and gives nothing although the eyebrow is still locked then, so a
    // toy is matched by its exact level and not by every level reached so far.
    const Case cases[] = {{2, {"zg_xzl_powder_1.png", "zg_xzl_balloon.png"}},
                          {3, {}},
                          {6, {}},
                          {29, {}},
                          {28, {"zg_xzl_eyebrow.png"}},
                          {10, {"zg_xzl_bear.png"}}};
    // One dialog serves all the cases, which works only because getLockToolsVt() reads the saved
    // level at each call.
    RefPtr<UI_LevelUpDialog> dialog(UI_LevelUpDialog::create());
    ASSERT_NE(dialog.get(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        EXPECT_EQ(dialog->getLockToolsVt(), c.toys);
        EXPECT_TRUE(dialog->getLockToolsVt().empty()) << "a second call finds them unlocked";
    }
    UserDefault& store = reloadedStore();
    for (const UI_LevelUpDialog::Toy& toy : UI_LevelUpDialog::toyTable()) {
        // Only the toys of levels 2, 28 and 10 were listed above. Any other key must give the
        // default false, even where its level was asked for and returned an empty list, as with 6.
        const bool listed = toy.level == 2 || toy.level == 28 || toy.level == 10;
        EXPECT_EQ(store.getBoolForKey(toy.key, false), listed) << toy.key << " (flushed only when listed)";
    }
}

TEST_F(ReserveScreensTest, AToyAlreadyUnlockedIsLeftOut) {
    // Level 2 gives the powder and the balloon when both are locked. With this key set only the
    // balloon is left, so the filter works toy by toy and not on the level as a whole.
    UserDefault::getInstance().setBoolForKey("UNLOCK_1_FENG_KEY", true);
    setLevel(2);
    RefPtr<UI_LevelUpDialog> dialog(UI_LevelUpDialog::create());
    EXPECT_EQ(dialog->getLockToolsVt(), std::vector<std::string>{"zg_xzl_balloon.png"});
}

TEST_F(ReserveScreensTest, TheLevelUpScreenShadesAndAsksForAnInterstitialOnce) {
    auto* dialog = UI_LevelUpDialog::create();
    RefPtr<Node> keep_dialog(dialog);  // checked after it leaves
    Finish finish;
    dialog->setLevelUpDialogDelegate(&finish);
    scene->addChild(dialog);
    EXPECT_FALSE(dialog->getModalLayer()->getIsSelfDismiss());
    // Stops one frame short of 0.3 s: late enough for the shade to be done, too early for the
    // advertisement request.
    step(framesFor(0.3) - 1);
    EXPECT_EQ(java.count("showADInterstritial"), 0);
    EXPECT_EQ(dialog->getShade()->getOpacity(), 150) << "the shade darkens in 0.2 s";
    // Two frames cross the 0.3 s mark with one to spare for rounding.
    step(2);
    EXPECT_EQ(java.count("showADInterstritial"), 1);
    step(framesFor(3));
    EXPECT_EQ(java.count("showADInterstritial"), 1);
    EXPECT_NE(dialog->getParent(), nullptr) << "it stays until removed";
    // No step follows before the checks, so the dialog must leave and tell its listener within
    // this call.
    dialog->removeAlert(nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(finish.finished, 1);

    RefPtr<KLImageLabelSpriteFormated> digits(UI_LevelUpDialog::font_gk_number(0, 0, 0, 0));
    digits->setText("12");
    // These pictures are numbered one above the digit they show: 1 uses ui_xsts_gk_2.png and 2
    // uses ui_xsts_gk_3.png. The banner's ui_sz pictures carry the digit itself.
    EXPECT_EQ(digitTextures(digits.get()), textures({"ui_xsts_gk_2.png", "ui_xsts_gk_3.png"}));
}

TEST_F(ReserveScreensTest, TheBannerFliesInWaitsFliesOutThenLeavesAndTells) {
    // Has to come before create(), which already builds the label from the saved level.
    setLevel(12);
    auto* dialog = UI_SimpleLevelUpDialog::create();
    RefPtr<Node> keep_dialog(dialog);  // checked after it leaves
    ASSERT_NE(dialog, nullptr);
    Finish finish;
    finish.dialog = dialog;
    dialog->setLevelUpDialogDelegate(&finish);
    scene->addChild(dialog);
    EXPECT_EQ(digitTextures(dialog->getLevelLabel()), textures({"ui_sz_1.png", "ui_sz_2.png"}));
    EXPECT_EQ(dialog->getLevelLabel()->getPosition(), Vec2(150 + 12, 60));
    EXPECT_EQ(dialog->getBanner()->getPosition(), Vec2(0, -960 * 1.5f));

    step(framesFor(0.4) + 1);
    EXPECT_EQ(dialog->getBanner()->getPosition(), Vec2::ZERO);
    EXPECT_EQ(dialog->getShade()->getOpacity(), 150);
    step(framesFor(1.5) - 4);
    EXPECT_EQ(dialog->getBanner()->getPosition(), Vec2::ZERO) << "it waits 1.5 s on screen";
    // Counts the frames already run. At 60 a second that is 24 + 1 for the flight and 90 - 4 for
    // the wait, 111 in all, which equals 114 - 3.
    int frames = framesFor(0.4 + 1.5) - 3;
    // The five-second cap ends the loop if the listener is never called, so the test fails instead
    // of hanging.
    while (finish.finished == 0 && frames < framesFor(5)) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, framesFor(0.4 + 1.5 + 0.4), 1) << "it leaves after 2.3 s";
    EXPECT_EQ(finish.finished, 1);
    EXPECT_EQ(finish.parentAtFinish, nullptr) << "the listener is told after the dialog has left";
    step(framesFor(1));
    EXPECT_EQ(finish.finished, 1);
}

TEST_F(ReserveScreensTest, WithNoLevelSavedTheBannerShowsOne) {
    RefPtr<UI_SimpleLevelUpDialog> dialog(UI_SimpleLevelUpDialog::create());
    EXPECT_EQ(digitTextures(dialog->getLevelLabel()), textures({"ui_sz_1.png"}));
}

TEST_F(ReserveScreensTest, ThePauseMenuSharesAFreshScreenshotEachPress) {
    auto* menu = UI_PauseMenuLayer::create(nullptr);
    RefPtr<Node> keep_menu(menu);  // checked after it leaves
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    // Gives the menu 0.3 s on the scene before press() takes a button's centre; at creation its
    // board is still at scale 0.3.
    step(framesFor(0.3));
    const std::string path = writable() + "screen.png";
    for (int press_ = 1; press_ <= 2; ++press_) {
        SCOPED_TRACE(press_);
        press(menu->getShareItem());
        step(2);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(java.count("showNativeShareUI"), press_);
        EXPECT_NE(menu->getParent(), nullptr) << "the menu stays open";
    }
    const auto lines = java.lines();
    // The whole line must match: an empty first argument, then the full path of the picture, the
    // same for both presses.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "showNativeShareUI(," + path + ")"), 2);

    press(menu->getHomeItem());
    EXPECT_NE(menu->getParent(), nullptr) << "home only clicks";
    press(menu->getBackItem());
    EXPECT_EQ(menu->getParent(), nullptr);
    // Two presses on share, one on home and one on back make four.
    EXPECT_EQ(clicks(), 4);
}

TEST_F(ReserveScreensTest, ThePauseMenuLaysItsButtonsOutOnTheBoard) {
    RefPtr<UI_PauseMenuLayer> menu(UI_PauseMenuLayer::create(nullptr));
    EXPECT_EQ(menu->getBoard()->getPosition(), Vec2(320, 960 * 0.45f));
    EXPECT_FLOAT_EQ(menu->getBoard()->getScale(), 0.3f);
    EXPECT_EQ(menu->getBackItem()->getPosition(), Vec2(535, 627));
    const Vec2 home = menu->getHomeItem()->getPosition();
    const Vec2 share = menu->getShareItem()->getPosition();
    EXPECT_FLOAT_EQ(home.y - share.y, 90 + UI_PauseMenuLayer::kButtonSpacing) << "home above share, 10 apart";
    EXPECT_EQ(menu->getHomeItem()->getParent()->getPosition(), Vec2(300, 310));
}

TEST_F(ReserveScreensTest, TheTalkSlidesInThenItsBubbleGrows) {
    auto* talk = UI_WelcomePeopleTalk::create(2, false, false);
    RefPtr<Node> keep_talk(talk);  // checked after it leaves
    ASSERT_NE(talk, nullptr);
    scene->addChild(talk);
    EXPECT_TRUE(shows(talk->getCharacter(), "ui_smtr_2.png"));
    // The rest x is 360 * 0.45 = 162. The bubble is placed from it while the character still
    // stands at -320: x is 162 - 180 + 234 = 216 and y is -124 + 408 = 284.
    const Vec2 rest(360 * 0.45f, 0);
    EXPECT_EQ(talk->getCharacter()->getPosition(), Vec2(-320, 0));
    // The bubble hangs at the character's point (234, 408) as it stands at rest.
    EXPECT_EQ(talk->getBubble()->getPosition(), Vec2(rest.x - 180 + 234, -620 * 0.2f + 408));
    step(framesFor(0.3) + 1);
    EXPECT_EQ(talk->getCharacter()->getPosition(), rest);
    step(framesFor(0.3));
    EXPECT_FLOAT_EQ(talk->getBubble()->getScale(), 1);
    EXPECT_TRUE(talk->isTouchEnabled());
}

TEST_F(ReserveScreensTest, TheFlagsPickTheTalkText) {
    struct Case {
        bool first, second;
        const char* picture;
        float x;
    };
    // The second flag wins: when it is true the first makes no difference. Only when it is false
    // does the first choose between ui_dhnr1 and ui_dhnr2, and ui_dhnr1 sits at 300 * 0.53 = 159
    // instead of 156.
    const Case cases[] = {{true, true, "MiniGameTip/ui_dhnr3.png", 0.52f},
                          {false, true, "MiniGameTip/ui_dhnr3.png", 0.52f},
                          {true, false, "MiniGameTip/ui_dhnr1.png", 0.53f},
                          {false, false, "MiniGameTip/ui_dhnr2.png", 0.52f}};
    for (const Case& c : cases) {
        RefPtr<UI_WelcomePeopleTalk> talk(UI_WelcomePeopleTalk::create(1, c.first, c.second));
        EXPECT_TRUE(shows(talk->getText(), c.picture)) << c.picture;
        EXPECT_EQ(talk->getText()->getPosition(), Vec2(300 * c.x, 100));
    }
}

TEST_F(ReserveScreensTest, TheFirstTouchClosesTheTalkAtOnceEvenDuringTheSlide) {
    int below = 0;
    auto* beneath = EventListenerTouchOneByOne::create();
    beneath->onTouchBegan = [&](Touch*, Event*) { return ++below > 0; };
    // In scene-graph order a node drawn on top is asked before the one under it, so this listener
    // on the scene hears a touch only if the talk lets it through.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, scene);
    for (bool withListener : {true, false}) {
        SCOPED_TRACE(withListener);
        Finish finish;
        auto* talk = UI_WelcomePeopleTalk::create(1, true, false);
        RefPtr<Node> keep_talk(talk);  // checked after it leaves
        // The second pass sets no listener, so the close must also work without one.
        if (withListener) talk->setWelcomePlepleTalkDelegate(&finish);
        scene->addChild(talk);
        step(3);  // still sliding in
        touch(1, Vec2(100, 100), TouchPhase::Began);
        // A second finger goes down before the close has run. The count must still end at 1, so
        // this touch may not bring about another finish.
        touch(2, Vec2(500, 800), TouchPhase::Began);
        step();
        EXPECT_NE(talk->getParent(), nullptr) << "the close runs in the next frame";
        step();
        EXPECT_EQ(talk->getParent(), nullptr);
        touch(1, Vec2(100, 100), TouchPhase::Ended);
        touch(2, Vec2(500, 800), TouchPhase::Ended);
        step(framesFor(1));
        EXPECT_EQ(finish.finished, withListener ? 1 : 0);
    }
    EXPECT_EQ(below, 0) << "the modal layer swallowed the touches";
}

}  // namespace
