/*
 * Sets up a purchase dialog and carries out the payment for the offers derived from it. The buy
 * button leads to the derived clickGetCoins, which comes back to payFromBalance with the action to
 * run once the coins are taken.
 */
#include "Reserve/UI_PurchaseDialog.h"

#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/ShadedModal.h"
#include "Reserve/UI_DialogKit.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool UI_PurchaseDialog::initPurchase(int price, const UI_PurchaseBoard::Layout& layout) {
    if (!Layer::init()) return false;
    _layoutScale = 1;
    _coins = GameDataService::getGameInstance()->getCurrentCoins();
    _price = price;
    ShadedModal::Modal modal = ShadedModal::create(UI_DialogKit::kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;
    // The callbacks hold a bare pointer to the dialog and do not keep it alive. The buy callback
    // calls a virtual method, so the derived offer answers the press.
    _parts = UI_PurchaseBoard::build(
        layout, _price, [this](Ref* s) { clickGetCoins(s); }, [this](Ref* s) { clickClose(s); });
    if (!_parts.board) return false;
    UI_DialogKit::popIn(_parts.board);
    _modalLayer->addChild(_parts.board);
    addChild(_modalLayer);
    return true;
}

void UI_PurchaseDialog::payFromBalance(Ref* sender, const std::function<void()>& paid) {
    RefGuard keep(this);  // the listener may take the dialog away
    // The balance may have changed since the dialog opened: pay from what is held now.
    GameDataService* data = GameDataService::getGameInstance();
    const int coins = data->getCurrentCoins();
    // A balance equal to the price is enough and leaves 0. With price 300 and balance 250 the
    // offer closes first, then the notice opens.
    if (_price > coins) {
        clickClose(sender);
        UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterPurchaseZ);
        return;
    }
    if (paid) {
        // The new balance is stored before the call, so a listener that reads it sees the price
        // already taken.
        data->setCurrentCoins(coins - _price);
        paid();
    }
    clickClose(sender);
}

void UI_PurchaseDialog::clickClose(Ref*) { UI_DialogKit::closeWithClick(this); }
