#include "Reserve/UI_EnergyNotEnoughDialog.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "Reserve/UI_DialogKit.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
const UI_PurchaseBoard::Layout kLayout{"pgu_ui_wz_6.png", "pgu_ui_sys.png", 360, 1, Vec2(220, 226)};
}

UI_EnergyNotEnoughDialog* UI_EnergyNotEnoughDialog::create() {
    auto* dialog = new (std::nothrow) UI_EnergyNotEnoughDialog();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool UI_EnergyNotEnoughDialog::init() {
    if (!Layer::init()) return false;
    _layoutScale = 1;
    _coins = GameDataService::getGameInstance()->getCurrentCoins();
    _price = kPrice;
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

void UI_EnergyNotEnoughDialog::clickGetCoins(Ref* sender) {
    const bool shortOfCoins = _price > _coins;
    clickClose(sender);
    if (shortOfCoins) UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterPurchaseZ);
}

void UI_EnergyNotEnoughDialog::clickClose(Ref*) {
    UI_DialogKit::playClick();
    removeFromParentAndCleanup(true);
}
