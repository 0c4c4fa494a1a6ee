// The notice that the coin balance is too small for what the player chose; the coin dialogs open
// it on the running scene in their own place. Its close button is its only way out.
//
//   UI_NotEnoughDialog::create(messageFlag)   true: "ui_wz_1.png", false: "ui_wz_2.png"
//   UI_NotEnoughDialog::showOnRunningScene(z) a new notice (flag true) on the running scene
//   clickClose(sender)                        the click sound, then the notice leaves with clean-up
//   getModalLayer() / getBoard() / getMessage() / getCloseItem() / getCoinsAtCreation() /
//   getMessageFlag()                          for tests
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}

class UI_NotEnoughDialog : public engine::Layer {
public:
    static constexpr int kAfterPurchaseZ = 110;
    static constexpr int kAfterUnlockZ = 140;

    static UI_NotEnoughDialog* create(bool messageFlag);
    static UI_NotEnoughDialog* showOnRunningScene(int z);
    virtual bool initWithFlag(bool messageFlag);

    void clickClose(engine::Ref* sender);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    engine::Sprite* getBoard() const { return _board; }
    engine::Sprite* getMessage() const { return _message; }
    engine::MenuItemImage* getCloseItem() const { return _closeItem; }
    int getCoinsAtCreation() const { return _coins; }
    bool getMessageFlag() const { return _messageFlag; }

protected:
    UI_NotEnoughDialog() = default;

private:
    JXUI::JXPopLayer* _modalLayer = nullptr;
    int _coins = 0;  // read when made, shown nowhere
    bool _messageFlag = false;
    engine::Sprite* _board = nullptr;
    engine::Sprite* _message = nullptr;
    engine::MenuItemImage* _closeItem = nullptr;
};
