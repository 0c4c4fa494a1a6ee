// The offer to unlock a food for coins. It shows nothing of its own yet: a caller that opens it
// draws the offer itself. Its unlock press only turns a player who is short of coins to the
// not-enough notice; no food is unlocked and the listener is never called.
//
//   UI_foodPurchaseDelegate                 the listener type (no operation is called)
//   UI_UnlockFoodDialog::create(price)      a negative price is logged and taken as 0
//   setFoodPurchaseDelegate(listener)       stored only
//   clickUnlock(sender)    short of the price ("My_Coins" read now): close, then the notice
//   clickClose(sender)     the click sound, then the dialog leaves with clean-up
//   getPrice() / getFoodPurchaseDelegate()
#pragma once

#include "engine/scene/Layer.h"

class UI_foodPurchaseDelegate {
protected:
    ~UI_foodPurchaseDelegate() = default;
};

class UI_UnlockFoodDialog : public engine::Layer {
public:
    static UI_UnlockFoodDialog* create(int price);
    virtual bool initWithPrice(int price);
    void setFoodPurchaseDelegate(UI_foodPurchaseDelegate* listener) { _listener = listener; }
    UI_foodPurchaseDelegate* getFoodPurchaseDelegate() const { return _listener; }

    void clickUnlock(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

    int getPrice() const { return _price; }

protected:
    UI_UnlockFoodDialog() = default;

private:
    int _price = 0;
    UI_foodPurchaseDelegate* _listener = nullptr;  // not owned
};
