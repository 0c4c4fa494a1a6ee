// A menu item: a node a menu can press. It calls back with itself as the sender on activation.
//
//   MenuItem::create([callback])           a bare item (its content size is set by hand)
//   setCallback(fn) / setCallback(target, &T::member)   fn(Ref* sender)
//   activate()                             runs the callback (the menu calls it on a release inside)
//   selected() / unselected() / isSelected()            shown while a touch holds it
//   setEnabled(bool) / isEnabled()         a disabled item ignores touches
//   containsWorldPoint(point)              the hit test, in the item's own space (edges included)
//
// Anchor (0.5, 0.5). The engine keeps the item alive for the length of its callback.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { _callback = std::move(callback); }
    template <class T>
    void setCallback(T* target, void (T::*member)(Ref*)) {
        _callback = [target, member](Ref* sender) { (target->*member)(sender); };
    }
    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem();

    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

}  // namespace engine
