// The potion offer: pays its price from the coin balance and tells the listener which kind of
// potion was bought. Short of coins, the not-enough notice takes its place.
//
//   UI_PurchasePotionDelegate::getPotionSucceeded(kind)   paid; kind is the flag given at creation
//   UI_PurchasePotionDialog::create(price, kind)   kind picks the title picture
//   setPurchasePotionDelegate(listener) / getPurchasePotionDelegate()   not owned; may stay null
//   clickGetCoins(sender)    pays from the balance held now (UI_PurchaseDialog::payFromBalance)
//                            and, with a listener, tells it the kind
#pragma once

#include "Reserve/UI_PurchaseDialog.h"

class UI_PurchasePotionDelegate {
public:
    virtual void getPotionSucceeded(bool kind) = 0;

protected:
    ~UI_PurchasePotionDelegate() = default;
};

class UI_PurchasePotionDialog : public UI_PurchaseDialog {
public:
    static UI_PurchasePotionDialog* create(int price, bool kind);
    virtual bool initWithPrice(int price, bool kind);
    virtual UI_PurchasePotionDelegate* getPurchasePotionDelegate() const { return _listener; }
    virtual void setPurchasePotionDelegate(UI_PurchasePotionDelegate* listener) { _listener = listener; }

    void clickGetCoins(engine::Ref* sender) override;

protected:
    UI_PurchasePotionDialog() = default;

private:
    UI_PurchasePotionDelegate* _listener = nullptr;  // not owned
    bool _kind = false;
    UI_PurchaseBoard::Parts _parts;
};
