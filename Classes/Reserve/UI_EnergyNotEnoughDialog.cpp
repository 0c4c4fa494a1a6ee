/*
 * Sets up the purchase board with its price and layout, and decides what follows the buy button.
 */
#include "Reserve/UI_EnergyNotEnoughDialog.h"

#include <new>

#include "Reserve/UI_NotEnoughDialog.h"

using namespace engine;

namespace {
const UI_PurchaseBoard::Layout kLayout{"pgu_ui_wz_6.png", "pgu_ui_sys.png", 360, 1, Vec2(220, 226)};
}

bool UI_EnergyNotEnoughDialog::init() { return initPurchase(kPrice, kLayout); }

void UI_EnergyNotEnoughDialog::clickGetCoins(Ref* sender) {
    // Compared before closing, because the dialog may be gone afterwards. A balance of 300 is
    // enough; 299 is not.
    const bool shortOfCoins = price() > getCoinsAtCreation();
    clickClose(sender);
    if (shortOfCoins) UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterPurchaseZ);
}
