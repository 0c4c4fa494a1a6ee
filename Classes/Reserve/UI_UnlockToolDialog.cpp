/*
 * Builds a shaded modal with a board on it, and turns the unlock press into either a payment or a
 * not-enough notice. initWithTool stores the price before addUnlockButton prints it, and makes the
 * board before the buttons and the level plate that hang on it. Presses come back through the menu
 * items to clickUnlock and clickClose. Both outcomes of an unlock press end the dialog through
 * clickClose.
 */
#include "Reserve/UI_UnlockToolDialog.h"

#include <new>
#include <string>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/ShadedModal.h"
#include "Reserve/UI_DialogKit.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kBoardPicture = "ui_gmdk.png";
constexpr const char* kUnlockNormal = "ui_gmdj_1.png";
constexpr const char* kUnlockPressed = "ui_gmdj_2.png";
constexpr const char* kCoinPicture = "ui_gold.png";
constexpr const char* kPriceFont = "bmfonts/ui_gmdj_sz.fnt";
constexpr const char* kCloseNormal = "pgu_ui_gbbtn_1.png";
constexpr const char* kClosePressed = "pgu_ui_gbbtn_2.png";
constexpr const char* kPlatePicture = "ui_gmwz_1.png";
constexpr const char* kLevelBadgePicture = "ui_xsts_gk_11.png";
constexpr const char* kLevelFont = "bmfonts/ui_xsts_gk.fnt";
// Board coordinates, like kPlateY; kOnButtonY is measured inside the unlock button and
// kLevelBadgePoint inside the plate, because those pieces are children of these nodes.
constexpr float kUnlockY = 120;
constexpr float kOnButtonY = 54;
constexpr float kCloseInset = 0.35f;  // of the close button's size, from the board's top right
constexpr float kPlateY = 410;
const Vec2 kLevelBadgePoint(232, 150);
constexpr float kLevelScale = 0.8f;
}  // namespace

// A dialog whose init failed was never autoreleased, so it is deleted directly. On success the
// caller gets an autoreleased dialog and must add it to a parent or retain it.
UI_UnlockToolDialog* UI_UnlockToolDialog::create(Node* tool, int price, int level) {
    auto* dialog = new (std::nothrow) UI_UnlockToolDialog();
    if (dialog && dialog->initWithTool(tool, price, level)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool UI_UnlockToolDialog::initWithTool(Node* tool, int price, int level) {
    if (!Layer::init()) return false;
    _coins = GameDataService::getGameInstance()->getCurrentCoins();
    _tool = tool;
    _price = price;
    _listener = nullptr;

    // This shade covers the design width at the window's aspect, not the whole window.
    const Size window = Director::getInstance()->getWinSize();
    // A window of 1000 by 2000 makes the shade twice as high as the design width. A window without
    // width gives height 0 instead of a division by zero.
    const float shadeHeight = window.width > 0 ? kSizeDevice.width * window.height / window.width : 0;
    ShadedModal::Modal modal = ShadedModal::create(UI_DialogKit::kShadeSeconds, Size(kSizeDevice.width, shadeHeight),
                                                   ShadedModal::bottom());
    if (!modal) return false;
    _modalLayer = modal.layer;
    _shade = modal.shade;

    _board = Sprite::create(kBoardPicture);
    if (!_board) {
        log("unlock-tool dialog: no board picture \"%s\"", kBoardPicture);
        return false;
    }
    _board->setPosition(UI_DialogKit::boardCentre());
    // Must come after _board and _price are set: the items are placed by the board's size, and the
    // label prints the price.
    if (!addUnlockButton()) return false;

    UI_DialogKit::popIn(_board);
    _modalLayer->addChild(_board);
    addChild(_modalLayer);
    // Returns nothing on purpose of the flow above: a missing plate, badge or level font leaves a
    // dialog that can still be used, unlike a missing board or button.
    addLevelPlate(level);
    return true;
}

bool UI_UnlockToolDialog::addUnlockButton() {
    const Size board = _board->getContentSize();
    _unlockItem = MenuItemImage::create(kUnlockNormal, kUnlockPressed, this, &UI_UnlockToolDialog::clickUnlock);
    _closeItem = MenuItemImage::create(kCloseNormal, kClosePressed, this, &UI_UnlockToolDialog::clickClose);
    // Both buttons are required, since without them the dialog could be neither accepted nor
    // closed. The coin picture and the price label below are optional.
    if (!_unlockItem || !_closeItem) {
        log("unlock-tool dialog: its buttons' pictures are missing");
        return false;
    }
    _unlockItem->setPosition(board.width * 0.5f, kUnlockY);
    const Size button = _unlockItem->getContentSize();
    if (Sprite* coin = Sprite::create(kCoinPicture)) {
        // One coin width in from the button's right edge: a button 200 wide with a coin 40 wide
        // puts it at x 160.
        coin->setPosition(button.width - coin->getContentSize().width, kOnButtonY);
        _unlockItem->addChild(coin);
    }
    if ((_priceLabel = Label::createWithBMFont(kPriceFont, std::to_string(_price), TextAlign::Left))) {
        _priceLabel->setPosition(button.width * 0.5f, kOnButtonY);
        _unlockItem->addChild(_priceLabel);
    }
    const Size close = _closeItem->getContentSize();
    // A board 600 wide with a close button 100 wide gives x 565, which is 35 points in from the
    // right edge; the height works the same way.
    _closeItem->setPosition(board.width - close.width * kCloseInset, board.height - close.height * kCloseInset);
    Menu* menu = Menu::create(_closeItem, _unlockItem);
    // With the menu at the board's origin, the item positions above read as board coordinates.
    menu->setPosition(Vec2::ZERO);
    _board->addChild(menu);
    return true;
}

void UI_UnlockToolDialog::addLevelPlate(int level) {
    Sprite* plate = Sprite::create(kPlatePicture);
    if (!plate) return;
    plate->setPosition(_board->getContentSize().width * 0.5f, kPlateY);
    _board->addChild(plate);
    Sprite* badge = Sprite::create(kLevelBadgePicture);
    if (!badge) return;
    badge->setPosition(kLevelBadgePoint);
    badge->setScale(kLevelScale);
    plate->addChild(badge);
    if ((_levelLabel = Label::createWithBMFont(kLevelFont, std::to_string(level), TextAlign::Left))) {
        const Size size = badge->getContentSize();
        _levelLabel->setPosition(size.width / 2, size.height / 2);
        // The badge is already scaled, so the number ends up at 0.8 x 0.8 = 0.64 of its font size
        // on the plate. The centre above uses the badge's unscaled size, because children are
        // placed in unscaled coordinates.
        _levelLabel->setScale(kLevelScale);
        badge->addChild(_levelLabel);
    }
}

void UI_UnlockToolDialog::clickUnlock(Ref* sender) {
    RefGuard keep(this);  // the listener may take the dialog away
    GameDataService* data = GameDataService::getGameInstance();
    const int coins = data->getCurrentCoins();
    // A price equal to the balance can be paid and leaves 0 coins.
    if (_price > coins) {
        clickClose(sender);
        UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterUnlockZ);
        return;
    }
    // Charged before the listener is told, so a listener that reads the balance sees the reduced
    // one, and coins it adds or spends itself are not overwritten by this older reading.
    data->setCurrentCoins(coins - _price);
    if (_listener) _listener->unlockToolSucceeded(_tool.get());
    clickClose(sender);
}

void UI_UnlockToolDialog::clickClose(Ref*) { UI_DialogKit::closeWithClick(this); }
