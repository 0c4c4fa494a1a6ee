// Moving a finished stage's content into the display screen. The content is removed from the stage
// with clean-up (its actions and timers stop) and added to its new parent at the same position.
// Every piece in it that could call back into the stage is silenced first: the stage is destroyed
// with its scene, and the display screen only shows the pieces. Skeletons lose their listeners,
// touchable sprites are disabled and lose their delegate, menu items are disabled and lose their
// call-back, and layers stop hearing touches, keys and the accelerometer (each of these would
// otherwise register again on entering the display screen).
//
//   StageHandOver::silence(root)              silences every piece in the subtree; returns how many
//                                             pieces had something to silence
//   StageHandOver::move(node, parent, z)      silence, then re-parent keeping the position
#pragma once

namespace engine {
class Node;
}

namespace StageHandOver {

int silence(engine::Node* root);
void move(engine::Node* node, engine::Node* newParent, int localZOrder);

}  // namespace StageHandOver
