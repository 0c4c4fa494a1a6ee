// What the energy, potion and tablet offers share: the shaded modal layer holding a purchase
// board, the balance read at creation, paying from the balance held at the press, and the close.
//
//   initPurchase(price, layout)     the set-up; false when the modal layer or the board fails
//   clickGetCoins(sender)           the buy button (each offer decides)
//   payFromBalance(sender, paid)    short of the price (the balance held now): close, then the
//                                   not-enough notice; else, when paid is set, pay and call it;
//                                   the dialog closes either way
//   clickClose(sender)              the click sound, then the dialog leaves with clean-up
//   getters for tests
#pragma once

#include <functional>

#include "Reserve/UI_PurchaseBoard.h"
#include "engine/scene/Layer.h"

namespace JXUI {
class JXPopLayer;
}

class UI_PurchaseDialog : public engine::Layer {
public:
    virtual void clickGetCoins(engine::Ref* sender) = 0;
    void clickClose(engine::Ref* sender);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    const UI_PurchaseBoard::Parts& getParts() const { return _parts; }
    int getCoinsAtCreation() const { return _coins; }

protected:
    UI_PurchaseDialog() = default;
    bool initPurchase(int price, const UI_PurchaseBoard::Layout& layout);
    void payFromBalance(engine::Ref* sender, const std::function<void()>& paid);
    int price() const { return _price; }

private:
    float _layoutScale = 1;
    JXUI::JXPopLayer* _modalLayer = nullptr;
    int _coins = 0;
    int _price = 0;
    UI_PurchaseBoard::Parts _parts;
};
