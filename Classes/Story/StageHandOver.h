// Moving a finished stage's content into the display screen. The content is removed from the stage
// with clean-up (its actions and timers stop) and added to its new parent at the same position.
// Skeletons inside it lose every listener first: those listeners were bound to the stage, which is
// destroyed with its scene, so none may be left to call into it.
//
//   StageHandOver::silenceSkeletons(root)     clears the listeners of every skeleton in the subtree;
//                                             returns how many skeletons there were
//   StageHandOver::move(node, parent, z)      silence, then re-parent keeping the position
#pragma once

namespace engine {
class Node;
}

namespace StageHandOver {

int silenceSkeletons(engine::Node* root);
void move(engine::Node* node, engine::Node* newParent, int localZOrder);

}  // namespace StageHandOver
