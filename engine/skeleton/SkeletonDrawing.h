// Draws a posed skeleton into the software canvas: each slot's attachment in draw order, and the
// debug overlay of bones and slot outlines. Skeleton space is the node's own space, so the
// node-to-world transform places the whole skeleton.
//
//   drawSkeleton(canvas, skeleton, textures, toWorld, tint)   regions as textured quads, meshes and
//                                     skinned meshes as textured triangles; colour = tint x skeleton
//                                     x slot x attachment colour; additive slots add
//   drawSkeletonDebug(canvas, model, toWorld, bones, slots)   bone lines with joint marks, and
//                                     the outline of every visible attachment
//   toColor4B(color)                  a float colour in [0, 1] as bytes, rounded
//
// Bounding boxes are never drawn except as debug outlines; attachments whose region is missing
// from the atlas are skipped.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/skeleton/AtlasTextures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonModel.h"

namespace engine {

class Canvas;

namespace skeleton {

constexpr float kDebugBoneWidthPoints = 2;
constexpr float kDebugSlotWidthPoints = 1;
constexpr float kDebugJointPoints = 4;
constexpr Color4B kDebugBoneColor{255, 0, 0, 255};
constexpr Color4B kDebugJointColor{0, 0, 255, 255};
constexpr Color4B kDebugSlotColor{0, 0, 255, 128};

Color4B toColor4B(const Color4F& color);

void drawSkeleton(Canvas& canvas, const Skeleton& skeleton, const AtlasTextures& textures,
                  const AffineTransform& toWorld, const Color4F& tint);

void drawSkeletonDebug(Canvas& canvas, const SkeletonModel& model, const AffineTransform& toWorld, bool bones,
                       bool slots);

}  // namespace skeleton
}  // namespace engine
