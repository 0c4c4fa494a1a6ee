// The energy refill offer, priced at 300 coins. Nothing in the game keeps an energy value, so a
// player who can pay only closes it; one who cannot is shown the not-enough notice instead.
//
//   UI_EnergyNotEnoughDialog::create()
//   clickGetCoins(sender)     short of the price: close, then the notice on the running scene
//   clickClose(sender)        the click sound, then the dialog leaves with clean-up
//   getters for tests
#pragma once

#include "Reserve/UI_PurchaseBoard.h"
#include "engine/scene/Layer.h"

namespace JXUI {
class JXPopLayer;
}

class UI_EnergyNotEnoughDialog : public engine::Layer {
public:
    static constexpr int kPrice = 300;

    static UI_EnergyNotEnoughDialog* create();
    bool init() override;

    void clickGetCoins(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    const UI_PurchaseBoard::Parts& getParts() const { return _parts; }
    int getCoinsAtCreation() const { return _coins; }

protected:
    UI_EnergyNotEnoughDialog() = default;

private:
    float _layoutScale = 1;
    JXUI::JXPopLayer* _modalLayer = nullptr;
    int _coins = 0;
    int _price = kPrice;
    UI_PurchaseBoard::Parts _parts;
};
