// The energy refill offer, priced at 300 coins. Nothing in the game keeps an energy value, so a
// player who can pay only closes it; one who cannot is shown the not-enough notice instead.
//
//   UI_EnergyNotEnoughDialog::create()
//   clickGetCoins(sender)     short of the price (the balance at creation): close, then the notice
//                             on the running scene; else only close
#pragma once

#include "Reserve/UI_PurchaseDialog.h"

class UI_EnergyNotEnoughDialog : public UI_PurchaseDialog {
public:
    static constexpr int kPrice = 300;

    ENGINE_CREATE_FUNC(UI_EnergyNotEnoughDialog)
    bool init() override;

    void clickGetCoins(engine::Ref* sender) override;

protected:
    UI_EnergyNotEnoughDialog() = default;
};
