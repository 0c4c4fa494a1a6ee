/*
 * Shows a board with three picture buttons on a shaded modal layer and handles their clicks.
 * create runs initWithDelegate, which needs the modal layer, the board and all three buttons, and
 * otherwise ends in a null result. Of the three handlers only goBack takes the menu off the
 * screen. Sharing runs in two steps: the screenshot is requested at the click, and the share sheet
 * opens from the callback that reports the saved file.
 */
#include "Reserve/UI_PauseMenuLayer.h"

#include <new>
#include <string>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/ShadedModal.h"
#include "AppFrame/VWSharers.h"
#include "Reserve/UI_DialogKit.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kBoardPicture = "ui_tk_mbk.png";
constexpr const char* kBackNormal = "ui_gban_1.png";
constexpr const char* kBackPressed = "ui_gban_2.png";
constexpr const char* kHomeNormal = "ui_tk_home_1.png";
constexpr const char* kHomePressed = "ui_tk_home_2.png";
constexpr const char* kShareNormal = "ui_tk_share_1.png";
constexpr const char* kSharePressed = "ui_tk_share_2.png";
const Vec2 kBackPoint(535, 627);
constexpr float kButtonsY = 310;
}  // namespace

UI_PauseMenuLayer* UI_PauseMenuLayer::create(UI_PauseMenuDelegate* listener) {
    auto* menu = new (std::nothrow) UI_PauseMenuLayer();
    if (menu && menu->initWithDelegate(listener)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

// The listener is stored before anything can fail, but no handler here uses it. The modal layer
// joins the menu only at the end, once every required part exists.
bool UI_PauseMenuLayer::initWithDelegate(UI_PauseMenuDelegate* listener) {
    if (!Layer::init()) return false;
    _listener = listener;
    ShadedModal::Modal modal = ShadedModal::create(UI_DialogKit::kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;

    _board = Sprite::create(kBoardPicture);
    if (!_board) {
        log("pause menu: no board picture \"%s\"", kBoardPicture);
        return false;
    }
    _board->setPosition(UI_DialogKit::boardCentre());
    _modalLayer->addChild(_board);

    _backItem = MenuItemImage::create(kBackNormal, kBackPressed, this, &UI_PauseMenuLayer::goBack);
    _homeItem = MenuItemImage::create(kHomeNormal, kHomePressed, this, &UI_PauseMenuLayer::clickHomeCallback);
    _shareItem = MenuItemImage::create(kShareNormal, kSharePressed, this, &UI_PauseMenuLayer::clickShareCallback);
    if (!_backItem || !_homeItem || !_shareItem) {
        log("pause menu: its buttons' pictures are missing");
        return false;
    }
    _backItem->setPosition(kBackPoint);
    // Back gets a menu of its own because the other menu lays out its items itself, which would
    // override kBackPoint. With this menu at zero, the item's position counts from the board's
    // corner.
    Menu* backMenu = Menu::createWithItem(_backItem);
    backMenu->setAnchorPoint(Vec2::ZERO);
    backMenu->setPosition(Vec2::ZERO);
    _board->addChild(backMenu);

    Menu* buttons = Menu::create(_homeItem, _shareItem);
    // The padding of 10 separates home and share; the pair is then placed as one block at half the
    // board's width, so x 300 on a board 600 wide.
    buttons->alignItemsVerticallyWithPadding(kButtonSpacing);
    buttons->setPosition(_board->getContentSize().width / 2, kButtonsY);
    _board->addChild(buttons);

    UI_DialogKit::popIn(_board);
    addChild(_modalLayer);
    return true;
}

void UI_PauseMenuLayer::clickHomeCallback(Ref*) { UI_DialogKit::playClick(); }

void UI_PauseMenuLayer::clickShareCallback(Ref*) {
    UI_DialogKit::playClick();
    const Vector<Node*>& nodes = GameSharedService::getGameInstance()->getShareNodes();
    // The node list is passed by address and stays the game service's own. The callback captures
    // nothing from the menu, so it does not depend on the menu still being open when the file is
    // done.
    JXUtilities::saveScreenToFile(kScreenshotName, &nodes, [](const std::string& path, bool saved) {
        // Without a saved file there is no picture to hand over, so the share sheet is not opened
        // and the failure is only logged.
        if (!saved) {
            log("pause menu: the screenshot \"%s\" was not saved; nothing to share", path.c_str());
            return;
        }
        VWSharers::showNativeShareUI("", path);
    });
}

void UI_PauseMenuLayer::goBack(Ref*) {
    UI_DialogKit::playClick();
    removeFromParentAndCleanup(true);
}
