// The centre of a node's content, in world (design) points: where a finger taps or grabs it.
#pragma once

#include "engine/scene/Node.h"

inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}
