// The board that the energy, potion and tablet dialogs share: a title, the thing on sale, the
// coin picture with the price beside it in picture digits, a buy button and a close button.
//
//   UI_PurchaseBoard::Layout               what differs between the three dialogs
//   UI_PurchaseBoard::build(layout, price, onBuy, onClose)   the board, centred where dialog
//                                          boards stand, not yet popped in; board null on failure
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine
class KLImageLabelSpriteFormated;

namespace UI_PurchaseBoard {

struct Layout {
    const char* title;
    const char* item;
    float itemY;
    float itemScale;
    engine::Vec2 coin;
};

struct Parts {
    engine::Sprite* board = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* item = nullptr;
    engine::Sprite* coin = nullptr;
    KLImageLabelSpriteFormated* price = nullptr;
    engine::MenuItemImage* buy = nullptr;
    engine::MenuItemImage* close = nullptr;
};

Parts build(const Layout& layout, int price, engine::MenuItem::Callback onBuy, engine::MenuItem::Callback onClose);

}  // namespace UI_PurchaseBoard
