// Where a skeleton slot's picture lies, for the stages that ask it of the mother.
//
//   SkeletonSlotKit::slotBoxInNode(skeleton, slot, node)   the upright box around the vertices the
//                                  slot's current attachment (region, bounding box, mesh, skinned
//                                  mesh) shows now, in the node's space; an empty box at the origin
//                                  for no skeleton, an unknown slot or a slot showing nothing
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace SkeletonSlotKit {

engine::Rect slotBoxInNode(const engine::SkeletonAnimation* skeleton, const std::string& slotName,
                           const engine::Node* node);

}  // namespace SkeletonSlotKit
