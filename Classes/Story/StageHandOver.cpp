#include "Story/StageHandOver.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace StageHandOver {

int silenceSkeletons(engine::Node* root) {
    if (!root) return 0;
    int count = 0;
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(root)) {
        skeleton->clearListeners();
        ++count;
    }
    for (engine::Node* child : root->getChildren()) count += silenceSkeletons(child);
    return count;
}

void move(engine::Node* node, engine::Node* newParent, int localZOrder) {
    if (!node || !newParent) return;
    engine::RefGuard keep(node);
    silenceSkeletons(node);
    const engine::Vec2 position = node->getPosition();
    node->removeFromParentAndCleanup(true);
    newParent->addChild(node, localZOrder);
    node->setPosition(position);
}

}  // namespace StageHandOver
