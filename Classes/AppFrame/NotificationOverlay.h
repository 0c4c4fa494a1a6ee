// A holder node that carries a dialog or a bar on the notification root node, above every scene
// and across scene changes. The root is drawn after the running scene but never entered by the
// director, so the holder is entered and exited by hand.
//
//   raiseToTop(node)        node and all its descendants get the greatest finite global z
//   open()                  a fresh empty holder to build into (drops an earlier one that is gone)
//   attach(z)               raise, enter and hang the holder on the root; false (logged) without a root
//   isUp()                  the holder hangs on the current root (a root that went away counts as down)
//   holder()                the holder, or null
//   close()                 remove its children, exit it, take it off the root, forget it
//
// Frame loop only. The holder is retained here, so a test that resets the director leaves no
// dangling pointer behind; it merely counts as down.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class NotificationOverlay {
public:
    static void raiseToTop(engine::Node* node);

    engine::Node* open();
    bool attach(int localZOrder);
    bool isUp() const;
    engine::Node* holder() const { return _holder.get(); }
    void close();

private:
    engine::RefPtr<engine::Node> _holder;
};
