// The visible part of a progress timer, in the local points of its picture (0, 0)-(w, h).
//
//   ProgressShape::barRect(size, midpoint, changeRate, percent)   the sub-rectangle a bar shows
//   ProgressShape::radialFan(size, midpoint, percent)             a fan polygon of a clockwise sweep
//   ProgressShape::rectFan(rect)                                  a rectangle as a fan, for the same primitive
//
// The radial sweep starts straight up from the midpoint and turns clockwise; the fan's first
// point is the midpoint, the rest follow the picture's border. Canvas::drawTexturedQuadPart draws
// either shape with the picture's own texture mapping.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class ProgressShape {
public:
    static constexpr float kFullPercent = 100.0f;

    // A change rate of 1 on an axis makes it grow with the percentage, 0 keeps it full; the
    // midpoint is where it grows from (0 the low edge, 1 the high edge, 0.5 both ways).
    static Rect barRect(const Size& size, const Vec2& midpoint, const Vec2& changeRate, float percent);
    static std::vector<Vec2> radialFan(const Size& size, const Vec2& midpoint, float percent);
    static std::vector<Vec2> rectFan(const Rect& rect);
};

}  // namespace engine
