/*
 * Adds the potion's pictures and its kind to the shared purchase dialog. The kind changes the
 * title and is passed back to the listener after payment; price and payment are handled by the
 * base.
 */
#include "Reserve/UI_PurchasePotionDialog.h"

#include <functional>
#include <new>

using namespace engine;

namespace {
constexpr const char* kTitleOfKind = "pgu_ui_wz_1.png";
constexpr const char* kTitleOtherwise = "pgu_ui_wz_3.png";
constexpr const char* kPotionPicture = "pgu_ui_yst.png";
constexpr float kPotionY = 340;
constexpr float kPotionScale = 0.75f;
const Vec2 kCoinPoint(220, 210);
}  // namespace

UI_PurchasePotionDialog* UI_PurchasePotionDialog::create(int price, bool kind) {
    auto* dialog = new (std::nothrow) UI_PurchasePotionDialog();
    if (dialog && dialog->initWithPrice(price, kind)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool UI_PurchasePotionDialog::initWithPrice(int price, bool kind) {
    // The listener starts out null, so it has to be set after create returns.
    _listener = nullptr;
    _kind = kind;
    const UI_PurchaseBoard::Layout layout{kind ? kTitleOfKind : kTitleOtherwise, kPotionPicture, kPotionY, kPotionScale,
                                          kCoinPoint};
    return initPurchase(price, layout);
}

void UI_PurchasePotionDialog::clickGetCoins(Ref* sender) {
    // Without a listener an empty function is passed, which payFromBalance tests as false: no
    // coins are taken and the dialog just closes.
    payFromBalance(sender, _listener ? std::function<void()>([this] { _listener->getPotionSucceeded(_kind); }) : nullptr);
}
