// The tablet offer: pays its price from the coin balance and tells the listener. Short of coins,
// the not-enough notice takes its place.
//
//   UI_PurchaseTabletDelegate::getTabletSucceeded()   paid
//   UI_PurchaseTabletDialog::create(price)
//   setPurchaseTabletDelegate(listener) / getPurchaseTabletDelegate()   not owned; may stay null
//   clickGetCoins(sender)    pays from the balance held now (UI_PurchaseDialog::payFromBalance)
//                            and, with a listener, tells it
#pragma once

#include "Reserve/UI_PurchaseDialog.h"

class UI_PurchaseTabletDelegate {
public:
    virtual void getTabletSucceeded() = 0;

protected:
    ~UI_PurchaseTabletDelegate() = default;
};

class UI_PurchaseTabletDialog : public UI_PurchaseDialog {
public:
    static UI_PurchaseTabletDialog* create(int price);
    virtual bool initWithPrice(int price);
    virtual UI_PurchaseTabletDelegate* getPurchaseTabletDelegate() const { return _listener; }
    virtual void setPurchaseTabletDelegate(UI_PurchaseTabletDelegate* listener) { _listener = listener; }

    void clickGetCoins(engine::Ref* sender) override;

protected:
    UI_PurchaseTabletDialog() = default;

private:
    UI_PurchaseTabletDelegate* _listener = nullptr;  // not owned
};
