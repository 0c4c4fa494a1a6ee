/*
 * Adds the tablet's fixed layout and its listener call to the shared purchase dialog, which does
 * the set-up and the payment.
 */
#include "Reserve/UI_PurchaseTabletDialog.h"

#include <functional>
#include <new>

using namespace engine;

namespace {
// In order: title picture, item picture, item height on the board, item scale, and the coin's
// centre.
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
    _listener = nullptr;
    return initPurchase(price, kLayout);
}

void UI_PurchaseTabletDialog::clickGetCoins(Ref* sender) {
    // The empty function for a null listener means that nothing is paid.
    payFromBalance(sender, _listener ? std::function<void()>([this] { _listener->getTabletSucceeded(); }) : nullptr);
}
