/*
 * Detaches a subtree from the stage that built it and hangs it under a new parent. move silences
 * the whole subtree before touching the parent links, so no piece can call the old stage
 * afterwards.
 */
#include "Story/StageHandOver.h"

#include "AppFrame/KLTouchableSprite.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace StageHandOver {

namespace {

// The first matching type decides, and the result feeds the count in silence. Skeletons, touchable
// sprites and menu items count even if they had no listener; a layer counts only if some input was
// on.
bool silenceOne(engine::Node* node) {
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(node)) {
        skeleton->clearListeners();
        return true;
    }
    if (auto* touchable = dynamic_cast<KLTouchableSprite*>(node)) {
        touchable->setTouchEnabled(false);
        touchable->setDelegate(nullptr);
        return true;
    }
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        item->setEnabled(false);
        item->setCallback(nullptr);
        return true;
    }
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) {
        // Read before the switches go off, or the answer would be false each time.
        const bool listening = layer->isTouchEnabled() || layer->isKeyboardEnabled() || layer->isAccelerometerEnabled();
        layer->setTouchEnabled(false);
        layer->setKeyboardEnabled(false);
        layer->setAccelerometerEnabled(false);
        return listening;
    }
    return false;
}

}  // namespace

int silence(engine::Node* root) {
    if (!root) return 0;
    int count = silenceOne(root) ? 1 : 0;
    for (engine::Node* child : root->getChildren()) count += silence(child);
    return count;
}

void move(engine::Node* node, engine::Node* newParent, int localZOrder) {
    if (!node || !newParent) return;
    // Holds the node while it has no parent, since removal may drop the last reference.
    engine::RefGuard keep(node);
    silence(node);
    const engine::Vec2 position = node->getPosition();
    node->removeFromParentAndCleanup(true);
    newParent->addChild(node, localZOrder);
    node->setPosition(position);
}

}  // namespace StageHandOver
