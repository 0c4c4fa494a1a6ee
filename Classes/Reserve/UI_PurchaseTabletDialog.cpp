#include "Reserve/UI_PurchaseTabletDialog.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "Reserve/UI_DialogKit.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
const UI_PurchaseBoard::Layout kLayout{"pgu_ui_wz_4.png", "pgu_ui_sys.png", 360, 1, Vec2(220, 226)};
}

UI_PurchaseTabletDialog* UI_PurchaseTabletDialog::create(int price) {
    auto* dialog = new (std::nothrow) UI_PurchaseTabletDialog();
    if (dialog && dialog->initWithPrice(price)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool UI_PurchaseTabletDialog::initWithPrice(int price) {
    if (!Layer::init()) return false;
    _listener = nullptr;
    _layoutScale = 1;
    _coins = GameDataService::getGameInstance()->getCurrentCoins();
    _price = price;
    UI_DialogKit::Modal modal = UI_DialogKit::shadedModal(UI_DialogKit::kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;
    _parts = UI_PurchaseBoard::build(kLayout, _price, [this](Ref* s) { clickGetCoins(s); },
                                     [this](Ref* s) { clickClose(s); });
    if (!_parts.board) return false;
    UI_DialogKit::popIn(_parts.board);
    _modalLayer->addChild(_parts.board);
    addChild(_modalLayer);
    return true;
}

void UI_PurchaseTabletDialog::clickGetCoins(Ref* sender) {
    RefGuard keep(this);  // the listener may take the dialog away
    // The balance may have changed since the dialog opened: pay from what is held now.
    GameDataService* data = GameDataService::getGameInstance();
    const int coins = data->getCurrentCoins();
    if (_price > coins) {
        clickClose(sender);
        UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterPurchaseZ);
        return;
    }
    if (_listener) {
        data->setCurrentCoins(coins - _price);
        _listener->getTabletSucceeded();
    }
    clickClose(sender);
}

void UI_PurchaseTabletDialog::clickClose(Ref*) {
    UI_DialogKit::playClick();
    removeFromParentAndCleanup(true);
}
