/*
 * Builds a modal notice out of pictures and puts it on whatever scene is running.
 * showOnRunningScene goes through create to initWithFlag, which hangs the board on a shaded modal
 * layer and adds that layer to the dialog as its last step. A failure on the way makes create
 * return null, so a caller never gets a notice without its board or close button. The balance is
 * only recorded, not compared with a price; that decision stays with whoever opens the notice.
 */
#include "Reserve/UI_NotEnoughDialog.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/ShadedModal.h"
#include "Reserve/UI_DialogKit.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kBoardPicture = "ui_jbuz_1.png";
constexpr const char* kHeadingPicture = "ui_jbuz_6.png";
constexpr const char* kShortOfCoinsPicture = "ui_wz_1.png";
constexpr const char* kOtherMessagePicture = "ui_wz_2.png";
constexpr const char* kCloseNormal = "ui_gban_1.png";
constexpr const char* kClosePressed = "ui_gban_2.png";
constexpr float kHeadingY = 474;
constexpr float kMessageY = 324;
const Vec2 kClosePoint(530, 496);
}  // namespace

// The nothrow form gives null when memory runs out, which skips initWithFlag and leaves a harmless
// delete of null. The result is autoreleased, so a caller must add it to a parent or retain it to
// keep it.
UI_NotEnoughDialog* UI_NotEnoughDialog::create(bool messageFlag) {
    auto* dialog = new (std::nothrow) UI_NotEnoughDialog();
    if (dialog && dialog->initWithFlag(messageFlag)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

UI_NotEnoughDialog* UI_NotEnoughDialog::showOnRunningScene(int z) {
    // The scene is looked up first, so no dialog is built when there is nowhere to put it.
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        log("not-enough dialog: no running scene to show it on");
        return nullptr;
    }
    UI_NotEnoughDialog* dialog = create(true);
    if (!dialog) {
        log("not-enough dialog: it cannot be built");
        return nullptr;
    }
    scene->addChild(dialog, z);
    return dialog;
}

bool UI_NotEnoughDialog::initWithFlag(bool messageFlag) {
    if (!Layer::init()) return false;
    _coins = GameDataService::getGameInstance()->getCurrentCoins();
    _messageFlag = messageFlag;

    ShadedModal::Modal modal = ShadedModal::create(UI_DialogKit::kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;

    _board = Sprite::create(kBoardPicture);
    if (!_board) {
        log("not-enough dialog: no board picture \"%s\"", kBoardPicture);
        return false;
    }
    _board->setPosition(UI_DialogKit::boardCentre());
    const Size board = _board->getContentSize();
    // Heading and message may be missing without failing the set-up. Both are placed in the
    // board's own coordinates: on a board 600 wide they centre at x 300.
    if (Sprite* heading = Sprite::create(kHeadingPicture)) {
        heading->setPosition(board.width * 0.5f, kHeadingY);
        _board->addChild(heading);
    }
    _message = Sprite::create(messageFlag ? kShortOfCoinsPicture : kOtherMessagePicture);
    if (_message) {
        _message->setPosition(board.width * 0.5f, kMessageY);
        _board->addChild(_message);
    }
    _closeItem = MenuItemImage::create(kCloseNormal, kClosePressed, this, &UI_NotEnoughDialog::clickClose);
    // Unlike the heading and the message, this button is required: without it the player could not
    // dismiss the modal notice.
    if (!_closeItem) {
        log("not-enough dialog: no close button \"%s\"", kCloseNormal);
        return false;
    }
    _closeItem->setPosition(kClosePoint);
    Menu* menu = Menu::createWithItem(_closeItem);
    menu->setPosition(Vec2::ZERO);
    _board->addChild(menu);

    UI_DialogKit::popIn(_board);
    _modalLayer->addChild(_board);
    addChild(_modalLayer);
    return true;
}

void UI_NotEnoughDialog::clickClose(Ref*) { UI_DialogKit::closeWithClick(this); }
