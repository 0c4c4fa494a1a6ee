#include "Reserve/UI_PurchasePotionDialog.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "Reserve/UI_DialogKit.h"
#include "Reserve/UI_NotEnoughDialog.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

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
    if (!Layer::init()) return false;
    _listener = nullptr;
    _layoutScale = 1;
    _coins = GameDataService::getGameInstance()->getCurrentCoins();
    _price = price;
    _kind = kind;
    UI_DialogKit::Modal modal = UI_DialogKit::shadedModal(UI_DialogKit::kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;
    const UI_PurchaseBoard::Layout layout{kind ? kTitleOfKind : kTitleOtherwise, kPotionPicture, kPotionY,
                                          kPotionScale, kCoinPoint};
    _parts = UI_PurchaseBoard::build(layout, _price, [this](Ref* s) { clickGetCoins(s); },
                                     [this](Ref* s) { clickClose(s); });
    if (!_parts.board) return false;
    UI_DialogKit::popIn(_parts.board);
    _modalLayer->addChild(_parts.board);
    addChild(_modalLayer);
    return true;
}

void UI_PurchasePotionDialog::clickGetCoins(Ref* sender) {
    RefGuard keep(this);  // the listener may take the dialog away
    // The balance may have changed since the dialog opened: pay from what is held now.
    GameDataService* data = GameDataService::getGameInstance();
    const int coins = data->getCurrentCoins();
    if (_price > coins) {
        UI_NotEnoughDialog::showOnRunningScene(UI_NotEnoughDialog::kAfterPurchaseZ);
        clickClose(sender);
        return;
    }
    if (_listener) {
        data->setCurrentCoins(coins - _price);
        _listener->getPotionSucceeded(_kind);
    }
    clickClose(sender);
}

void UI_PurchasePotionDialog::clickClose(Ref*) {
    UI_DialogKit::playClick();
    removeFromParentAndCleanup(true);
}
