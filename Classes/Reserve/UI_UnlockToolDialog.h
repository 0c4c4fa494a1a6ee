// The offer to unlock a tool for coins: its price on the unlock button in a bitmap font, the
// player level on a plate above. The balance is read again at the press, and a player who can pay
// is charged whether or not anyone listens.
//
//   UI_ToolPurchaseDelegate::unlockToolSucceeded(tool)   paid; tool is the node given at creation
//   UI_UnlockToolDialog::create(tool, price, level)
//   setToolPurchaseDelegate(listener)     not owned; may stay null
//   clickUnlock(sender)     short: close, then the notice on the running scene; else pay, tell the
//                           listener, close
//   clickClose(sender)      the click sound, then the dialog leaves with clean-up
//   getters for tests
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class LayerColor;
class MenuItemImage;
class Sprite;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}

class UI_ToolPurchaseDelegate {
public:
    virtual void unlockToolSucceeded(engine::Node* tool) = 0;

protected:
    ~UI_ToolPurchaseDelegate() = default;
};

class UI_UnlockToolDialog : public engine::Layer {
public:
    static UI_UnlockToolDialog* create(engine::Node* tool, int price, int level);
    virtual bool initWithTool(engine::Node* tool, int price, int level);
    void setToolPurchaseDelegate(UI_ToolPurchaseDelegate* listener) { _listener = listener; }

    void clickUnlock(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

    JXUI::JXPopLayer* getModalLayer() const { return _modalLayer; }
    engine::LayerColor* getShade() const { return _shade; }
    engine::Sprite* getBoard() const { return _board; }
    engine::MenuItemImage* getUnlockItem() const { return _unlockItem; }
    engine::MenuItemImage* getCloseItem() const { return _closeItem; }
    engine::Label* getPriceLabel() const { return _priceLabel; }
    engine::Label* getLevelLabel() const { return _levelLabel; }

protected:
    UI_UnlockToolDialog() = default;

private:
    bool addUnlockButton();
    void addLevelPlate(int level);

    JXUI::JXPopLayer* _modalLayer = nullptr;
    int _coins = 0;  // read when made; the press reads the store again
    // Kept alive until it is handed back: the caller gives it and may let it go.
    engine::RefPtr<engine::Node> _tool;
    int _price = 0;
    UI_ToolPurchaseDelegate* _listener = nullptr;  // not owned
    engine::LayerColor* _shade = nullptr;
    engine::Sprite* _board = nullptr;
    engine::MenuItemImage* _unlockItem = nullptr;
    engine::MenuItemImage* _closeItem = nullptr;
    engine::Label* _priceLabel = nullptr;
    engine::Label* _levelLabel = nullptr;
};
