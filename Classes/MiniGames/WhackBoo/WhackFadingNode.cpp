/*
 * Setting the holder's opacity walks the whole tree below it, giving each node the same value over
 * its own.
 */
#include "MiniGames/WhackBoo/WhackFadingNode.h"

namespace {

void setTreeOpacity(engine::Node* node, uint8_t opacity) {
    for (engine::Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        setTreeOpacity(child, opacity);
    }
}

}  // namespace

void WhackFadingNode::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    setTreeOpacity(this, opacity);
}
