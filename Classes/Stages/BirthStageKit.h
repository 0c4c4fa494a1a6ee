// Small steps the birth stage repeats: a picture that never comes back null, setting a sprite's
// picture with its full rectangle, moving a node to a new parent while it keeps its place on the
// screen, a frame animation from a list of files, and the drop test of a tool on a prompt.
//
//   BirthStageKit::picture(file)                 the sprite, or an empty one (logged) when missing
//   BirthStageKit::setPicture(sprite, file)      the picture and its whole rectangle; no file (null
//                                                or empty) changes nothing
//   BirthStageKit::moveKeepingPlace(node, parent, z)   re-parent without clean-up, same screen spot
//   BirthStageKit::frames(files, seconds, loops) an Animate that stays on its last frame
//   BirthStageKit::positionIn(node, space)       the node's position seen from another node's space
//   BirthStageKit::toolBox(tool, space, fromCorner)   the tool's drop box in that space
#pragma once

#include <initializer_list>

#include "engine/base/Geometry.h"

namespace engine {
class Animate;
class Node;
class Sprite;
}  // namespace engine

namespace BirthStageKit {

engine::Sprite* picture(const char* file);
void setPicture(engine::Sprite* sprite, const char* file);
void moveKeepingPlace(engine::Node* node, engine::Node* parent, int z);
engine::Animate* frames(std::initializer_list<const char*> files, float seconds, unsigned loops = 1);
engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space);
engine::Rect toolBox(const engine::Node* tool, const engine::Node* space, bool fromCorner);

}  // namespace BirthStageKit
