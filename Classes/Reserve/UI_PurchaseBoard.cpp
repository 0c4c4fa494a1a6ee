/*
 * Assembles the picture board of a purchase dialog from a Layout and hands back pointers to its
 * pieces. Title, item, coin and price are each skipped when they cannot be made, while the board
 * and both buttons are required. The caller still has to pop the board in and add it to a layer.
 */
#include "Reserve/UI_PurchaseBoard.h"

#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "Reserve/UI_DialogKit.h"
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace UI_PurchaseBoard {

namespace {
constexpr const char* kBoardPicture = "pgu_ui_tckt.png";
constexpr const char* kCoinPicture = "pgu_ui_gold.png";
constexpr const char* kPriceDigitPrefix = "pgu_ui_szl_";
constexpr const char* kBuyNormal = "pgu_ui_get_1.png";
constexpr const char* kBuyPressed = "pgu_ui_get_2.png";
constexpr const char* kCloseNormal = "pgu_ui_gbbtn_1.png";
constexpr const char* kClosePressed = "pgu_ui_gbbtn_2.png";
constexpr float kTitleTop = 580;  // the title's centre sits half its height below this
constexpr float kBuyY = 83;
const Vec2 kClosePoint(532, 659);
const Vec2 kPriceAnchor(0, 0.5f);
}  // namespace

Parts build(const Layout& layout, int price, MenuItem::Callback onBuy, MenuItem::Callback onClose) {
    Parts parts;
    Sprite* board = Sprite::create(kBoardPicture);
    if (!board) {
        log("purchase dialog: no board picture \"%s\"", kBoardPicture);
        return {};
    }
    board->setPosition(UI_DialogKit::boardCentre());
    const Size size = board->getContentSize();

    if ((parts.title = Sprite::create(layout.title))) {
        // Hanging the title from its top edge keeps that edge level for pictures of different
        // heights: one 60 high gets its centre at 580 - 30 = 550.
        parts.title->setPosition(size.width * 0.5f, kTitleTop - parts.title->getContentSize().height / 2);
        board->addChild(parts.title);
    }
    if ((parts.item = Sprite::create(layout.item))) {
        parts.item->setPosition(size.width * 0.5f, layout.itemY);
        parts.item->setScale(layout.itemScale);
        board->addChild(parts.item);
    }
    // The price starts at the coin's right edge: a coin 40 wide centred at x 220 puts it at 220 +
    // 20 = 240. Without the coin picture it starts at the coin's point itself, 220. kPriceAnchor
    // makes this x the left end of the digits, so longer prices grow to the right.
    float priceX = layout.coin.x;
    if ((parts.coin = Sprite::create(kCoinPicture))) {
        parts.coin->setPosition(layout.coin);
        board->addChild(parts.coin);
        priceX += parts.coin->getContentSize().width / 2;
    }
    if ((parts.price = UI_DialogKit::numberedDigits(kPriceDigitPrefix, std::to_string(price), kPriceAnchor))) {
        parts.price->setPosition(priceX, layout.coin.y);
        board->addChild(parts.price);
    }

    parts.buy = MenuItemImage::create(kBuyNormal, kBuyPressed, std::move(onBuy));
    parts.close = MenuItemImage::create(kCloseNormal, kClosePressed, std::move(onClose));
    if (!parts.buy || !parts.close) {
        log("purchase dialog: its buttons' pictures are missing");
        // An empty Parts also drops the pointers gathered so far, so the caller is not left with
        // pieces of an abandoned board.
        return {};
    }
    parts.buy->setPosition(size.width * 0.5f, kBuyY);
    parts.close->setPosition(kClosePoint);
    Menu* menu = Menu::create(parts.buy, parts.close);
    menu->setPosition(Vec2::ZERO);
    board->addChild(menu);
    // Set last, because a non-null board is the caller's sign that the build succeeded.
    parts.board = board;
    return parts;
}

}  // namespace UI_PurchaseBoard
