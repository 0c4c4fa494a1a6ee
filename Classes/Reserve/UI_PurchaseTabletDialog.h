// The tablet offer: pays its price from the coin balance and tells the listener. Short of coins,
// the not-enough notice takes its place.
//
//   UI_PurchaseTabletDelegate::getTabletSucceeded()   paid
//   UI_PurchaseTabletDialog::create(price)
//   setPurchaseTabletDelegate(listener) / getPurchaseTabletDelegate()   not owned; may stay null
//   clickGetCoins(sender)    short of the price (the balance held now): close, then the notice;
//                            else, with a listener, pay and tell it; the dialog closes either way
//   clickClose(sender)       the click sound, then the dialog leaves with clean-up
//   getters for tests
#pragma once

#include "Reserve/UI_PurchaseBoard.h"
#include "engine/scene/Layer.h"

namespace JXUI {
class JXPopLayer;
}

class UI_PurchaseTabletDelegate {
public:
    virtual void getTabletSucceeded() = 0;

protected:
    ~UI_PurchaseTabletDelegate() = default;
};

class UI_PurchaseTabletDialog : public engine::Layer {
public:
    static UI_PurchaseTabletDialog* create(int price);
    virtual bool initWithPrice(int price);
    virtual UI_PurchaseTabletDelegate* getPurchaseTabletDelegate() const { return _listener; }
    virtual void setPurchaseTabletDelegate(UI_PurchaseTabletDelegate* listener) { _listener = listener; }

    void clickGetCoins(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    const UI_PurchaseBoard::Parts& getParts() const { return _parts; }
    int getCoinsAtCreation() const { return _coins; }

protected:
    UI_PurchaseTabletDialog() = default;

private:
    UI_PurchaseTabletDelegate* _listener = nullptr;  // not owned
    float _layoutScale = 1;
    JXUI::JXPopLayer* _modalLayer = nullptr;
    int _coins = 0;
    int _price = 0;
    UI_PurchaseBoard::Parts _parts;
};
