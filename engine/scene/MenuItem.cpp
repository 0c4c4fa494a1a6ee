/*
 * Holds an item's callback and its pressed and enabled flags. A menu finds the item with
 * containsWorldPoint, marks it selected, and calls activate on release.
 */
#include "engine/scene/MenuItem.h"

#include <new>

namespace engine {

MenuItem::MenuItem() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = new (std::nothrow) MenuItem();
    if (item && item->initWithCallback(std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(Callback callback) {
    _callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may drop the last other reference to this item.
    RefGuard keep(this);
    Callback callback = _callback;  // the callback may replace itself
    callback(this);
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Size size = getContentSize();
    // The point goes through the inverse of the whole parent chain, so scaled or rotated ancestors
    // count.
    return Rect(Vec2::ZERO, size).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace engine
