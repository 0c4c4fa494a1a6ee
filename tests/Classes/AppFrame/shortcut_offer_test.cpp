#include "AppFrame/JXAddShortcut.h"
#include "OverlayFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "support/NodeCentre.h"

namespace {
constexpr int kGrowFrames = 12;  // 0.2 s
constexpr int kHideFrames = 18;  // 0.3 s

class ShortcutOfferTest : public OverlayTest {
protected:
    void TearDown() override {
        if (offer().isDialogUp()) offer().onRemoveDialog();
        OverlayTest::TearDown();
    }
    static JXAddShortcut& offer() { return *JXAddShortcut::getInstance(); }
    static int counted() { return reloadedStore().getIntegerForKey(kKeyResumeAppNum, 0); }
    static void setCounted(int n) {
        engine::UserDefault::getInstance().setIntegerForKey(kKeyResumeAppNum, n);
        engine::UserDefault::getInstance().flush();
    }
    // The centre of a menu's single item in the world.
    static engine::Vec2 centreOf(engine::Menu* menu) { return worldCentre(menu->getChildren().at(0)); }
    void settle() { step(kGrowFrames + 1); }
};
}  // namespace

TEST_F(ShortcutOfferTest, EveryFifthAutomaticOfferOpensTheDialogOneFrameLater) {
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        AppFrameSeams::offerShortcut(false);  // as launch and a long absence make it
        EXPECT_EQ(counted(), n);
        EXPECT_FALSE(offer().isDialogUp());
        step();
        const bool due = n % JXAddShortcut::kAutomaticOfferPeriod == 0;
        EXPECT_EQ(offer().isDialogUp(), due);
        if (due) {
            settle();
            tap(centreOf(offer().getDialog()->getCloseMenu()));
            EXPECT_FALSE(offer().isDialogUp());
            EXPECT_EQ(holders(), 0u);
        }
    }
    EXPECT_EQ(events("AutoDisplayzantoInterstitial"), 2);
    EXPECT_FALSE(reloadedStore().getBoolForKey(kKeyHasShortcut, false));  // closing is not confirming
}

TEST_F(ShortcutOfferTest, TheButtonCountsOpensAtOnceAndMovesTheNextAutomaticOpening) {
    setCounted(3);
    JXAddShortcutSprite* button = JXAddShortcutSprite::create();
    button->setPosition(engine::Vec2(100, 100));
    scene->addChild(button);
    step(60);  // past the entrance
    tap(engine::Vec2(100, 100));
    EXPECT_EQ(effects("sub_button.mp3"), 1);
    EXPECT_EQ(events("DisplayzantoInterstitial"), 1);
    EXPECT_EQ(counted(), 4);
    step();
    EXPECT_TRUE(offer().isDialogUp());
    EXPECT_EQ(events("AutoDisplayzantoInterstitial"), 0);

    // While the dialog is up its modal layer keeps the button from being touched, and an offer
    // counts nothing.
    tap(engine::Vec2(100, 100));
    offer().showDialog(true);
    EXPECT_EQ(counted(), 4);
    EXPECT_EQ(events("DisplayzantoInterstitial"), 1);

    offer().onRemoveDialog();
    offer().showDialog(false);
    EXPECT_EQ(counted(), 5);
    step();
    EXPECT_TRUE(offer().isDialogUp());
}

TEST_F(ShortcutOfferTest, TwoDueOffersInOneFrameCountTwiceAndOpenOneDialog) {
    setCounted(3);
    offer().showDialog(true);
    offer().showDialog(false);  // 5: due as well
    EXPECT_EQ(counted(), 5);
    step(2);
    EXPECT_EQ(holders(), 1u);
}

TEST_F(ShortcutOfferTest, TheDialogGrowsInAboveEverySceneAndSurvivesASceneChange) {
    offer().showDialog(true);
    step();
    JXAddShortcutLayer* dialog = offer().getDialog();
    ASSERT_NE(dialog, nullptr);
    const engine::Size win = director()->getWinSize();
    engine::Sprite* frame = dialog->getFrame();
    EXPECT_EQ(frame->getPosition(), engine::Vec2(win.width / 2, win.height / 2));
    EXPECT_EQ(frame->getScale(), 0.0f);
    engine::LayerColor* shade = dynamic_cast<engine::LayerColor*>(dialog->getChildren().at(0));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getOpacity(), 0);
    settle();
    EXPECT_EQ(frame->getScale(), 1.0f);
    EXPECT_EQ(shade->getOpacity(), JXAddShortcutLayer::kShadeOpacity);
    const engine::Size box = frame->getContentSize();
    EXPECT_EQ(dialog->getCloseMenu()->getPosition(), engine::Vec2(box.width / 2 + 236, box.height / 2 + 268));
    EXPECT_EQ(dialog->getDoneMenu()->getPosition(), engine::Vec2(box.width / 2, box.height / 2 - 165));

    // A new scene with a button under the dialog: the button cannot be touched.
    int taps = 0;
    engine::Scene* next = engine::Scene::create();
    auto* item = engine::MenuItemImage::create("x.png", "x.png", [&](engine::Ref*) { ++taps; });
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Vec2(60, 60));
    next->addChild(menu);
    director()->replaceScene(next);
    step(2);
    EXPECT_TRUE(offer().isDialogUp());
    tap(engine::Vec2(60, 60));
    EXPECT_EQ(taps, 0);
    offer().onRemoveDialog();
    step();
    tap(engine::Vec2(60, 60));
    EXPECT_EQ(taps, 1);
}

TEST_F(ShortcutOfferTest, ConfirmingAddsTheShortcutOnceAndForAll) {
    JXAddShortcutSprite* onScreen = JXAddShortcutSprite::create();
    scene->addChild(onScreen);
    step(60);
    ASSERT_GT(onScreen->getButton()->getScale(), 0.0f);
    setCounted(7);
    offer().showDialog(true);
    settle();
    tap(centreOf(offer().getDialog()->getDoneMenu()));
    EXPECT_EQ(events("ClickzantoOK"), 1);
    EXPECT_EQ(java.count("addToScreen"), 1);
    EXPECT_FALSE(offer().isDialogUp());
    EXPECT_TRUE(reloadedStore().getBoolForKey(kKeyHasShortcut, false));  // flushed
    EXPECT_TRUE(offer().hasShortcut());

    step(kHideFrames);
    EXPECT_EQ(onScreen->getButton()->getScale(), 0.0f);
    step(200);  // the pulse was stopped
    EXPECT_EQ(onScreen->getButton()->getScale(), 0.0f);
    EXPECT_FALSE(JXAddShortcutSprite::create()->getButton()->isVisible());

    offer().showDialog(false);
    offer().showDialog(true);
    step(2);
    EXPECT_FALSE(offer().isDialogUp());
    EXPECT_EQ(counted(), 8);
}

TEST_F(ShortcutOfferTest, TheButtonEntersThenPulsesAndReportsItsButtonsSize) {
    JXAddShortcutSprite* button = JXAddShortcutSprite::create();
    scene->addChild(button);
    engine::MenuItemImage* item = button->getButton();
    EXPECT_EQ(button->getContentSize(), item->getContentSize());
    EXPECT_EQ(item->getScale(), 0.0f);
    step(30);  // 0.5 s
    EXPECT_EQ(item->getScale(), 0.0f);
    step(12);
    EXPECT_FLOAT_EQ(item->getScale(), JXAddShortcutSprite::kEntranceOvershoot);
    step(12);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    step(120 - 54 + 6);  // 2.1 s: the pulse's first step
    EXPECT_FLOAT_EQ(item->getScale(), JXAddShortcutSprite::kPulseBig);
}
