/*
 * Holds a price and compares it with the player's coins only when the unlock press arrives, so a
 * balance that changed while the dialog stood open still counts.
 */
#include "Reserve/UI_UnlockFoodDialog.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "Reserve/UI_DialogKit.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

using namespace engine;

UI_UnlockFoodDialog* UI_UnlockFoodDialog::create(int price) {
    auto* dialog = new (std::nothrow) UI_UnlockFoodDialog();
    if (dialog && dialog->initWithPrice(price)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool UI_UnlockFoodDialog::initWithPrice(int price) {
    if (!Layer::init()) return false;
    if (price < 0) {
        log("unlock-food dialog: price %d is below 0; it costs nothing", price);
        price = 0;
    }
    _price = price;
    _listener = nullptr;
    return true;
}

void UI_UnlockFoodDialog::clickUnlock(Ref* sender) {
    // clickClose takes the dialog off the scene, which may drop its last reference; the guard
    // holds it until this method returns.
    RefGuard keep(this);
    if (_price <= GameDataService::getGameInstance()->getCurrentCoins()) return;
    clickClose(sender);
    UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterUnlockZ);
}

void UI_UnlockFoodDialog::clickClose(Ref*) { UI_DialogKit::closeWithClick(this); }
