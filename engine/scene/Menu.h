// A menu: a window-sized node holding menu items, pressing them by touch.
//
//   Menu::create() / create(item, item, ...) / createWithItem(item) / createWithArray(items)
//   addChild(item[, z[, tag]])
//   alignItemsHorizontally() / alignItemsHorizontallyWithPadding(p)   a row centred on the origin
//   alignItemsVertically() / alignItemsVerticallyWithPadding(p)       a column, first item on top
//   setEnabled(bool) / isEnabled()                a disabled menu takes no touch
//   setOpacity(o)                                 passes the opacity on to its items
//
// Placed with its origin at the window's centre; its position names its lower-left corner. Touch:
// one by one, swallowing, at scene-graph priority. A touch is claimed when it begins inside a
// visible, enabled item while the menu and all its ancestors are visible; that item shows its
// selected picture while it is held inside, and is activated by a release inside it. One touch is
// tracked at a time; a cancelled touch, or the menu leaving the stage, unselects the item.
#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

class Menu : public Node {
public:
    static constexpr float kDefaultPadding = 5;

    ENGINE_CREATE_FUNC(Menu)
    template <class... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    static Menu* createWithItem(MenuItem* item) { return createWithArray(std::vector<MenuItem*>{item}); }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;

    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setOpacity(uint8_t opacity) override;
    // The item a touch holds now, or null.
    MenuItem* getSelectedItem() const { return _selectedItem.get(); }

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The topmost visible, enabled item under a world point.
    MenuItem* itemAt(const Vec2& worldPoint) const;

private:
    bool shownWithAncestors() const;
    void releaseHeldItem();

    RefPtr<EventListenerTouchOneByOne> _listener;
    RefPtr<MenuItem> _heldItem;      // where the tracked touch began
    RefPtr<MenuItem> _selectedItem;  // shown selected (the held item while inside it)
    int _trackedTouch = -1;
    bool _enabled = true;
};

}  // namespace engine
