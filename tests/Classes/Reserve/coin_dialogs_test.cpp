// The coin dialogs: who pays, from which balance, what the player sees when short of coins, the
// price in picture digits, and the buttons working through the modal layer from the first frame.
#include <gtest/gtest.h>

#include "AppFrame/JXPopLayer.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "Classes/Reserve/ReserveDialogsFixture.h"
#include "Reserve/UI_EnergyNotEnoughDialog.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "Reserve/UI_PurchasePotionDialog.h"
#include "Reserve/UI_PurchaseTabletDialog.h"
#include "Reserve/UI_UnlockFoodDialog.h"
#include "Reserve/UI_UnlockToolDialog.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace {

// One object fills all three listener roles and records what it was told: the kind of each potion,
// a count of tablets and the node of each tool. A test can then check the argument as well as the
// fact of the call.
struct Buyer : UI_PurchasePotionDelegate, UI_PurchaseTabletDelegate, UI_ToolPurchaseDelegate {
    void getPotionSucceeded(bool kind) override { potions.push_back(kind); }
    void getTabletSucceeded() override { ++tablets; }
    void unlockToolSucceeded(Node* tool) override { tools.push_back(tool); }
    std::vector<bool> potions;
    int tablets = 0;
    std::vector<Node*> tools;
    // Sums the three records, so a callback of the wrong kind shows up too: a potion purchase that
    // also reported a tablet would give 2 where the table expects 1.
    int calls() const { return static_cast<int>(potions.size() + tools.size()) + tablets; }
};

class CoinDialogsTest : public ReserveDialogsTest {
protected:
    // Down and up in one frame, so a board that is still growing does not move the button away.
    static void press(MenuItem* item) {
        // Read once for both touches, so Ended lands on the very point where Began did.
        const Vec2 at = worldCentre(item);
        touch(1, at, TouchPhase::Began);
        touch(1, at, TouchPhase::Ended);
        step();
    }
    // Gives the notice when exactly one is on the scene. None and several both come back as
    // nullptr, so a test that opens notices repeatedly has to remove each one before the next
    // look.
    UI_NotEnoughDialog* notice() {
        auto all = onScene<UI_NotEnoughDialog>();
        return all.size() == 1 ? all[0] : nullptr;
    }
};

enum class Kind { Potion, Tablet, Tool };

// One row of the payment table. coins and price set up the press, listener says whether the buyer
// is registered at all, and the rest is the expected outcome. noticeZ doubles as a flag, with 0
// standing for no notice and another value for the z-order it must have.
struct PayCase {
    Kind kind;
    int coins, price;
    bool listener;
    int coinsAfter;
    int listenerCalls;
    int noticeZ;  // 0: no notice
};

// Each row opens one dialog, presses its buy button and checks every effect. Potion and tablet
// leave the balance alone when nobody listens (500 stays 500), while the tool dialog still charges
// (300 - 80 = 220). Being one coin short, as with 199 against 200, costs nothing and brings the
// notice.
TEST_F(CoinDialogsTest, WhoPaysAndWhenTheNoticeComes) {
    const PayCase cases[] = {
        {Kind::Potion, 500, 200, true, 300, 1, 0},
        {Kind::Potion, 200, 200, true, 0, 1, 0},  // the exact balance is enough
        {Kind::Potion, 500, 200, false, 500, 0, 0},
        {Kind::Potion, 199, 200, true, 199, 0, UI_NotEnoughDialog::kAfterPurchaseZ},
        {Kind::Tablet, 120, 120, true, 0, 1, 0},
        {Kind::Tablet, 900, 120, false, 900, 0, 0},
        {Kind::Tablet, 0, 1, true, 0, 0, UI_NotEnoughDialog::kAfterPurchaseZ},
        {Kind::Tool, 80, 80, true, 0, 1, 0},
        {Kind::Tool, 300, 80, false, 220, 0, 0},  // charged even when nobody listens
        {Kind::Tool, 79, 80, true, 79, 0, UI_NotEnoughDialog::kAfterUnlockZ},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " coins " << c.coins << " price "
                                        << c.price << " listener " << c.listener);
        setCoins(c.coins);
        // Declared before the dialog reference, so it is destroyed after that reference is
        // released; the dialog is handed this object's address.
        Buyer buyer;
        RefPtr<Node> tool(Node::create());
        // The press takes the dialog off the scene, and its parent is read afterwards, so the test
        // needs a reference of its own.
        RefPtr<Layer> dialog;
        MenuItem* buy = nullptr;
        if (c.kind == Kind::Potion) {
            // The kind passed here has to come back unchanged in getPotionSucceeded, which is
            // checked after the press.
            auto* d = UI_PurchasePotionDialog::create(c.price, true);
            ASSERT_NE(d, nullptr);
            if (c.listener) d->setPurchasePotionDelegate(&buyer);
            buy = d->getParts().buy;
            dialog = d;
        } else if (c.kind == Kind::Tablet) {
            auto* d = UI_PurchaseTabletDialog::create(c.price);
            ASSERT_NE(d, nullptr);
            if (c.listener) d->setPurchaseTabletDelegate(&buyer);
            buy = d->getParts().buy;
            dialog = d;
        } else {
            // The listener must be given this same node, so the pointer is compared and not a copy
            // or a property of it.
            auto* d = UI_UnlockToolDialog::create(tool.get(), c.price, 3);
            ASSERT_NE(d, nullptr);
            if (c.listener) d->setToolPurchaseDelegate(&buyer);
            buy = d->getUnlockItem();
            dialog = d;
        }
        scene->addChild(dialog.get(), 50);
        step();
        // Measured as a difference, so clicks from earlier rows of the table do not count.
        const int clicksBefore = clicks();
        press(buy);

        EXPECT_EQ(dialog->getParent(), nullptr) << "the dialog closes on every outcome";
        EXPECT_EQ(clicks() - clicksBefore, 1);
        EXPECT_EQ(coins(), c.coinsAfter);
        // Reads the stored value and not the one in memory. The default of -1 tells a key that was
        // never written from a real balance of 0, which several rows expect.
        EXPECT_EQ(reloadedStore().getIntegerForKey("My_Coins", -1), c.coinsAfter) << "the balance is flushed";
        EXPECT_EQ(buyer.calls(), c.listenerCalls);
        if (c.kind == Kind::Potion && c.listenerCalls) {
            EXPECT_EQ(buyer.potions, std::vector<bool>{true});
        }
        if (c.kind == Kind::Tool && c.listenerCalls) {
            EXPECT_EQ(buyer.tools, std::vector<Node*>{tool.get()});
        }
        // Looked up only after the press has run its frame, when the old dialog should be gone and
        // the notice, if there is one, in place.
        UI_NotEnoughDialog* shown = notice();
        if (c.noticeZ) {
            ASSERT_NE(shown, nullptr);
            // The z-order depends on the dialog that was left: the potion and tablet rows expect
            // kAfterPurchaseZ, the tool row kAfterUnlockZ.
            EXPECT_EQ(shown->getLocalZOrder(), c.noticeZ);
            EXPECT_TRUE(shows(shown->getMessage(), "ui_wz_1.png"));
            // Cleared away for the next row: with two notices on the scene, notice() would answer
            // nullptr and a correct row would fail.
            shown->removeFromParent();
        } else {
            EXPECT_EQ(shown, nullptr);
        }
    }
}

TEST_F(CoinDialogsTest, AWriteOfTheBalancePostsTheCoinsNotification) {
    setCoins(100);
    int posts = 0;
    RefPtr<Node> observer(Node::create());
    // Registered after setCoins, so the write that sets up the balance is not counted and the one
    // post expected below belongs to the purchase.
    NotificationCenter::getInstance()->addObserver(
        observer.get(), [&](Ref*) { ++posts; }, "NOTIFICATION_COINS_NUM_CHANGE");
    Buyer buyer;
    auto* dialog = UI_PurchaseTabletDialog::create(40);
    RefPtr<Node> keep_dialog(dialog);  // checked after it leaves
    dialog->setPurchaseTabletDelegate(&buyer);
    scene->addChild(dialog);
    step();
    press(dialog->getParts().buy);
    EXPECT_EQ(posts, 1);
    // The callback holds a reference to the local posts, so it has to be gone before this function
    // returns; a later balance change would otherwise write to a dead variable.
    NotificationCenter::getInstance()->removeAllObservers(observer.get());
}

// Pressing buy here closes the dialog and leaves the balance as it was, whether or not the player
// could pay. The balances 299 and 300 sit on either side of the price, which the digit test below
// reads as 300.
TEST_F(CoinDialogsTest, TheEnergyOfferNeverCharges) {
    for (int balance : {0, 299, 300, 5000}) {
        SCOPED_TRACE(balance);
        setCoins(balance);
        auto* dialog = UI_EnergyNotEnoughDialog::create();
        RefPtr<Node> keep_dialog(dialog);  // checked after it leaves
        ASSERT_NE(dialog, nullptr);
        scene->addChild(dialog);
        step();
        press(dialog->getParts().buy);
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(coins(), balance);
        UI_NotEnoughDialog* shown = notice();
        // The notice has to appear exactly when the balance is below the price: for 0 and 299, but
        // not for 300 and 5000.
        EXPECT_EQ(shown != nullptr, balance < UI_EnergyNotEnoughDialog::kPrice);
        if (shown) {
            EXPECT_EQ(shown->getLocalZOrder(), UI_NotEnoughDialog::kAfterPurchaseZ);
            shown->removeFromParent();
        }
    }
}

// A purchase pays from the balance held at the press, so coins spent elsewhere while the dialog
// was open are neither spent twice nor written back.
TEST_F(CoinDialogsTest, APurchasePaysFromTheBalanceHeldAtThePress) {
    setCoins(500);
    Buyer buyer;
    auto* potion = UI_PurchasePotionDialog::create(200, false);
    RefPtr<Node> keep_potion(potion);  // checked after it leaves
    potion->setPurchasePotionDelegate(&buyer);
    scene->addChild(potion);
    step();
    EXPECT_EQ(potion->getCoinsAtCreation(), 500);
    // The balance drops from 500 to 350 behind the open dialog. Paying from the live value leaves
    // 350 - 200 = 150, whereas paying from the 500 noted at creation would leave 300 and hand back
    // the 150 spent elsewhere.
    GameDataService::getGameInstance()->setCurrentCoins(350);
    press(potion->getParts().buy);
    EXPECT_EQ(coins(), 150);
    EXPECT_EQ(buyer.potions, std::vector<bool>{false});

    auto* tablet = UI_PurchaseTabletDialog::create(200);
    RefPtr<Node> keep_tablet(tablet);  // checked after it leaves
    tablet->setPurchaseTabletDelegate(&buyer);
    scene->addChild(tablet);
    step();
    // The tablet dialog opened at a balance of 150, too little for its price of 200. Raising it to
    // 500 before the press must let the purchase through, leaving 300.
    GameDataService::getGameInstance()->setCurrentCoins(500);
    press(tablet->getParts().buy);
    EXPECT_EQ(coins(), 300) << "coins won while it was open count";
    EXPECT_EQ(buyer.tablets, 1);
}

// Picture numbers run one ahead of the digits: 0 uses picture 1 and 9 uses picture 10, so 120
// becomes pictures 2, 3 and 1. The cases cover both ends of the range and a price with several
// digits.
TEST_F(CoinDialogsTest, ThePriceIsShownInNumberedDigitPictures) {
    struct Case {
        int price;
        std::initializer_list<std::string> pictures;
    };
    const Case cases[] = {{0, {"pgu_ui_szl_1.png"}},
                          {120, {"pgu_ui_szl_2.png", "pgu_ui_szl_3.png", "pgu_ui_szl_1.png"}},
                          {9, {"pgu_ui_szl_10.png"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // This dialog is never added to a scene, so the reference held here is what keeps it and
        // its parts alive during the checks.
        RefPtr<UI_PurchaseTabletDialog> dialog(UI_PurchaseTabletDialog::create(c.price));
        ASSERT_NE(dialog.get(), nullptr);
        const UI_PurchaseBoard::Parts& parts = dialog->getParts();
        ASSERT_NE(parts.price, nullptr);
        EXPECT_EQ(digitTextures(parts.price), textures(c.pictures));
        EXPECT_EQ(parts.price->getPosition(), Vec2(220 + 30, 226)) << "right of the coin's centre by half its width";
    }
    RefPtr<UI_EnergyNotEnoughDialog> energy(UI_EnergyNotEnoughDialog::create());
    // The fixed energy price of 300 follows the same numbering: 4, 1, 1.
    EXPECT_EQ(digitTextures(energy->getParts().price),
              textures({"pgu_ui_szl_4.png", "pgu_ui_szl_1.png", "pgu_ui_szl_1.png"}));
}

TEST_F(CoinDialogsTest, TheThreeOffersDifferInTitleItemAndCoinPlace) {
    // The four dialogs are held until the test ends, because the rows below refer to their parts
    // and the loop reads nodes through them.
    RefPtr<UI_EnergyNotEnoughDialog> energy(UI_EnergyNotEnoughDialog::create());
    RefPtr<UI_PurchasePotionDialog> ofKind(UI_PurchasePotionDialog::create(5, true));
    RefPtr<UI_PurchasePotionDialog> other(UI_PurchasePotionDialog::create(5, false));
    RefPtr<UI_PurchaseTabletDialog> tablet(UI_PurchaseTabletDialog::create(5));
    struct Case {
        const UI_PurchaseBoard::Parts& parts;
        const char* title;
        const char* item;
        float itemY, itemScale;
        Vec2 coin;
    };
    // Among the values compared, the potion's kind changes the title picture and nothing else. The
    // energy and tablet offers share item, scale and coin place and differ in their title.
    const Case cases[] = {
        {energy->getParts(), "pgu_ui_wz_6.png", "pgu_ui_sys.png", 360, 1, Vec2(220, 226)},
        {ofKind->getParts(), "pgu_ui_wz_1.png", "pgu_ui_yst.png", 340, 0.75f, Vec2(220, 210)},
        {other->getParts(), "pgu_ui_wz_3.png", "pgu_ui_yst.png", 340, 0.75f, Vec2(220, 210)},
        {tablet->getParts(), "pgu_ui_wz_4.png", "pgu_ui_sys.png", 360, 1, Vec2(220, 226)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_TRUE(shows(c.parts.title, c.title));
        EXPECT_EQ(c.parts.title->getPosition(), Vec2(300, 580 - 30));
        EXPECT_TRUE(shows(c.parts.item, c.item));
        EXPECT_EQ(c.parts.item->getPosition(), Vec2(300, c.itemY));
        EXPECT_FLOAT_EQ(c.parts.item->getScale(), c.itemScale);
        EXPECT_EQ(c.parts.coin->getPosition(), c.coin);
        EXPECT_EQ(c.parts.buy->getPosition(), Vec2(300, 83));
        EXPECT_EQ(c.parts.close->getPosition(), Vec2(532, 659));
        EXPECT_EQ(c.parts.board->getPosition(), Vec2(320, 960 * 0.45f));
    }
}

// Follows the frame from its first state to its full size, then presses a button on a second
// dialog during its pop-in. The balance of 10 is below the price of 50, so a purchase started by
// mistake would show itself as a notice.
TEST_F(CoinDialogsTest, TheFrameShadesPopsInAndHoldsEveryTouchButItsButtons) {
    setCoins(10);
    int below = 0;
    auto* beneath = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it by returning true. It is attached to the scene itself, so it
    // hears a touch only if the dialog in front lets it pass.
    beneath->onTouchBegan = [&](Touch*, Event*) { return ++below > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, scene);
    auto* dialog = UI_PurchasePotionDialog::create(50, true);
    RefPtr<Node> keep_dialog(dialog);  // checked after it leaves
    scene->addChild(dialog);
    Sprite* board = dialog->getParts().board;
    // Checked before any frame has run, so these are the starting values of the pop-in: a board at
    // 0.3 of its size and a shade that is still fully clear.
    EXPECT_FLOAT_EQ(board->getScale(), 0.3f);
    EXPECT_FALSE(dialog->getModalLayer()->getIsSelfDismiss());
    auto* shade = dynamic_cast<LayerColor*>(dialog->getModalLayer()->getChildren().at(0));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getContentSize(), director()->getWinSize());
    EXPECT_EQ(shade->getOpacity(), 0);

    // The corner lies outside the board. The touch must neither reach the listener beneath nor
    // dismiss the dialog, since the modal layer's self-dismiss is off.
    tap(Vec2(20, 20));
    EXPECT_EQ(below, 0) << "the modal layer swallows touches beside the board";
    EXPECT_NE(dialog->getParent(), nullptr);
    step(framesFor(0.3) - 2);
    EXPECT_FLOAT_EQ(board->getScale(), 1);
    EXPECT_EQ(shade->getOpacity(), 150);

    auto* early = UI_PurchasePotionDialog::create(50, true);
    RefPtr<Node> keep_early(early);  // checked after it leaves
    scene->addChild(early);
    step();
    press(early->getParts().close);  // mid pop-in
    EXPECT_EQ(early->getParent(), nullptr) << "buttons work while the board is still growing";
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(notice(), nullptr) << "close is not a purchase";
}

TEST_F(CoinDialogsTest, TheToolOfferShowsItsPriceAndLevelInBitmapFonts) {
    // Set before the dialog is created, because the shade is expected to have exactly this size.
    kSizeDevice = Size(640, 960);
    RefPtr<Node> tool(Node::create());
    RefPtr<UI_UnlockToolDialog> dialog(UI_UnlockToolDialog::create(tool.get(), 250, 7));
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(dialog->getPriceLabel()->getString(), "250");
    EXPECT_EQ(dialog->getPriceLabel()->getPosition(), Vec2(130, 54));
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "7");
    EXPECT_FLOAT_EQ(dialog->getLevelLabel()->getScale(), 0.8f);
    EXPECT_EQ(dialog->getShade()->getContentSize(), Size(640, 960));
    EXPECT_EQ(dialog->getUnlockItem()->getPosition(), Vec2(280, 120));
    EXPECT_EQ(dialog->getCloseItem()->getPosition(), Vec2(560 - 70 * 0.35f, 520 - 70 * 0.35f));
    auto* menu = dynamic_cast<Menu*>(dialog->getCloseItem()->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildren().at(0), dialog->getCloseItem()) << "close comes first in the menu";
    EXPECT_EQ(menu->getChildren().at(1), dialog->getUnlockItem());
}

// The handler is called directly with a null sender, so no button or touch is involved. A balance
// equal to the price leaves the dialog open and uncharged; one coin short closes it and brings up
// the notice.
TEST_F(CoinDialogsTest, TheFoodOfferOnlyTurnsAShortPlayerAway) {
    setCoins(30);
    auto* cheap = UI_UnlockFoodDialog::create(30);
    RefPtr<Node> keep_cheap(cheap);  // checked after it leaves
    scene->addChild(cheap);
    step();
    cheap->clickUnlock(nullptr);
    EXPECT_NE(cheap->getParent(), nullptr);
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(notice(), nullptr);

    auto* dear = UI_UnlockFoodDialog::create(31);
    RefPtr<Node> keep_dear(dear);  // checked after it leaves
    scene->addChild(dear);
    dear->clickUnlock(nullptr);
    EXPECT_EQ(dear->getParent(), nullptr);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getLocalZOrder(), UI_NotEnoughDialog::kAfterUnlockZ);

    // Emptied first, so the match below can come only from the negative price. Such a price still
    // yields a dialog, with the price held at 0.
    Log::clear();
    RefPtr<UI_UnlockFoodDialog> odd(UI_UnlockFoodDialog::create(-5));
    EXPECT_EQ(odd->getPrice(), 0);
    EXPECT_TRUE(Log::contains("below 0"));
}

TEST_F(CoinDialogsTest, TheNoticeShowsItsMessageAndClosesWithAClick) {
    // Stays off the scene and serves only to compare pictures: false picks ui_wz_2.png, while true
    // picks the ui_wz_1.png that the purchase tests look for.
    auto* other = UI_NotEnoughDialog::create(false);
    RefPtr<Node> keep_other(other);  // checked after it leaves
    EXPECT_TRUE(shows(other->getMessage(), "ui_wz_2.png"));
    auto* shown = UI_NotEnoughDialog::create(true);
    RefPtr<Node> keep_shown(shown);  // checked after it leaves
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shows(shown->getMessage(), "ui_wz_1.png"));
    EXPECT_EQ(shown->getMessage()->getPosition(), Vec2(300, 324));
    EXPECT_EQ(shown->getCloseItem()->getPosition(), Vec2(530, 496));
    scene->addChild(shown, UI_NotEnoughDialog::kAfterPurchaseZ);
    step();
    press(shown->getCloseItem());
    EXPECT_EQ(shown->getParent(), nullptr);
    EXPECT_EQ(clicks(), 1);

    // Left until last, since everything above needs a running scene. Without one,
    // showOnRunningScene has to log and return nullptr.
    director()->reset();
    Log::clear();
    EXPECT_EQ(UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterPurchaseZ), nullptr);
    EXPECT_TRUE(Log::contains("no running scene"));
}

TEST_F(CoinDialogsTest, AMissingBoardPictureGivesNoDialogAndALogLine) {
    std::filesystem::remove(_resources + "pgu_ui_tckt.png");
    std::filesystem::remove(_resources + "ui_gmdk.png");
    // Deleting the files is not enough, as a texture already in the cache would be served without
    // them. Placeholders are switched off as well, so that nothing stands in for the missing
    // picture.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->setPlaceholdersEnabled(false);
    Log::clear();
    EXPECT_EQ(UI_PurchaseTabletDialog::create(3), nullptr);
    EXPECT_EQ(UI_UnlockToolDialog::create(nullptr, 3, 1), nullptr);
    // The texture cache is a shared instance, so the setting is put back as soon as both creations
    // are done; later tests would otherwise run without placeholders.
    TextureCache::getInstance()->setPlaceholdersEnabled(true);
    EXPECT_TRUE(Log::contains("pgu_ui_tckt.png"));
    EXPECT_TRUE(Log::contains("ui_gmdk.png"));
}

}  // namespace
