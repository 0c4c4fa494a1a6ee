/*
 * Measures a slot in two passes: first the bounds of its vertices in the skeleton's own space,
 * then the bounds of those four corners after conversion into the node's space.
 */
#include "StageKit/SkeletonSlotKit.h"

#include <algorithm>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace SkeletonSlotKit {

Rect slotBoxInNode(const SkeletonAnimation* skeleton, const std::string& slotName, const Node* node) {
    if (!skeleton || !node) return Rect();
    std::vector<float> vertices;
    if (!skeleton->getModel().worldVertices(slotName, vertices) || vertices.size() < 2) return Rect();
    float minX = vertices[0], maxX = vertices[0], minY = vertices[1], maxY = vertices[1];
    // The first x, y pair already seeds the bounds, so the loop starts at the second; a value left
    // without its partner is ignored.
    for (size_t i = 2; i + 1 < vertices.size(); i += 2) {
        minX = std::min(minX, vertices[i]);
        maxX = std::max(maxX, vertices[i]);
        minY = std::min(minY, vertices[i + 1]);
        maxY = std::max(maxY, vertices[i + 1]);
    }
    // The corners go through the world, so a scaled, mirrored or turned skeleton still gives a
    // box measured in the node's own units.
    const Vec2 corners[4] = {Vec2(minX, minY), Vec2(minX, maxY), Vec2(maxX, maxY), Vec2(maxX, minY)};
    Vec2 low, high;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = node->convertToNodeSpace(skeleton->convertToWorldSpace(corners[i]));
        // Seeded from the first corner, because starting at (0, 0) would stretch the box to the
        // origin. Mirroring can turn x 10 to 30 into -10 to -30, so low and high are found anew.
        if (i == 0) low = high = p;
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

}  // namespace SkeletonSlotKit
