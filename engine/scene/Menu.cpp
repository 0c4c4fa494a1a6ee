/*
 * Turns touches into presses of menu items. initWithArray adds the items and builds one touch
 * listener, which onEnter registers. The touch handlers then share three fields: the tracked
 * touch's id, the held item and the selected item. Release, cancel and leaving the stage all clear
 * them through releaseHeldItem. The align methods stand apart: they place the present children
 * once, when called, and do not follow later changes.
 */
#include "engine/scene/Menu.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {
constexpr int kNoTouch = -1;
}  // namespace

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    return createWithArray(std::vector<MenuItem*>(items.begin(), items.end()));
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));
    // The one-argument addChild ends in the override below, with the item's own z order and tag.
    // Null entries are dropped first, as the override would log an error for each.
    for (MenuItem* item : items)
        if (item) addChild(item);
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

void Menu::addChild(Node* child, int localZOrder, int tag) {
    // The cast of a null child is null too, so both null and foreign nodes stop here, with the
    // tree unchanged.
    if (!dynamic_cast<MenuItem*>(child)) {
        logError("menu: only menu items can be added");
        return;
    }
    Node::addChild(child, localZOrder, tag);
}

// Leaving without clean-up keeps the listener registered, so the check stops a second registration
// on return.
void Menu::onEnter() {
    // Clean-up drops listeners for good; a menu that is added again gets its listener back.
    if (!_listener->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
    Node::onEnter();
}

void Menu::onExit() {
    // Done before the base class cancels the node's touches: the tracked id is already reset, so a
    // cancel for that touch no longer matches.
    releaseHeldItem();
    Node::onExit();
}

void Menu::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    // Reaches present children only; an item added later keeps its own opacity.
    for (Node* child : _children) child->setOpacity(opacity);
}

bool Menu::shownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    // Draw order read backwards finds the item drawn last, on top, first. Hidden and disabled
    // items are passed over, so an enabled item beneath one can still be hit.
    const std::vector<Node*> sorted = getSortedChildren();
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::releaseHeldItem() {
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem.reset();
    _heldItem.reset();
    _trackedTouch = kNoTouch;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed. A second finger is refused here until the first
    // one ends.
    if (_trackedTouch != kNoTouch || !_enabled || !shownWithAncestors()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    _trackedTouch = touch->getID();
    _heldItem = item;
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    // The held item stays fixed for the whole touch while the selected one comes and goes: sliding
    // off unselects, sliding back selects again, and passing over another item does nothing.
    if (touch->getID() != _trackedTouch || !_heldItem) return;
    const bool inside = _heldItem->containsWorldPoint(touch->getLocation());
    if (inside && !_selectedItem) {
        _selectedItem = _heldItem;
        _selectedItem->selected();
    } else if (!inside && _selectedItem) {
        _selectedItem->unselected();
        _selectedItem.reset();
    }
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (touch->getID() != _trackedTouch) return;
    // The callback may remove this menu or the item, so both are kept alive until the method
    // returns.
    RefGuard keepMenu(this);
    RefPtr<MenuItem> item = _heldItem;
    const bool inside = item && item->containsWorldPoint(touch->getLocation());
    // Cleared before the callback runs, so the callback finds the item unselected and the menu
    // ready for a new touch.
    releaseHeldItem();
    if (inside && item->isVisible()) item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getID() == _trackedTouch) releaseHeldItem();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one added by the loop. Widths 40 and 60 with
    // padding 5 give 105, so x starts at -52.5 and the centres land at -32.5 and 22.5.
    float width = -padding;
    for (Node* child : _children) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : _children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // As in the row, but downwards from the top: heights 40 and 20 with padding 10 give 70, so y
    // starts at 35 and the centres land at 15 and -25.
    float height = -padding;
    for (Node* child : _children) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : _children) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

}  // namespace engine
