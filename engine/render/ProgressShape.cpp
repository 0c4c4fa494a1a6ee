/*
 * Computes the corner points of partly filled pictures, in coordinates where y points up. A bar is
 * a rectangle that shrinks towards a midpoint; a radial sweep is a fan whose first point is the
 * centre, followed by points clockwise from straight up. Percentages and midpoints are clamped to
 * their ranges first.
 */
#include "engine/render/ProgressShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRayEpsilon = 1e-9;

float clampUnit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clockwise angle from straight up, in [0, 2 pi).
double clockwiseFromUp(const Vec2& from, const Vec2& to) {
    double angle = std::atan2(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
    if (angle < 0) angle += kTwoPi;
    return angle;
}

}  // namespace

Rect ProgressShape::barRect(const Size& size, const Vec2& midpoint, const Vec2& changeRate, float percent) {
    const float p = clampUnit(percent / kFullPercent);
    // A change rate of 1 makes the side follow the percentage, and 0 keeps it full. With width
    // 200, rate 1 and a quarter filled, w is 50, and a midpoint of 0.5 puts the bar at x = 75.
    const float fx = 1 - clampUnit(changeRate.x) * (1 - p);
    const float fy = 1 - clampUnit(changeRate.y) * (1 - p);
    const float w = size.width * fx, h = size.height * fy;
    return Rect(clampUnit(midpoint.x) * (size.width - w), clampUnit(midpoint.y) * (size.height - h), w, h);
}

std::vector<Vec2> ProgressShape::rectFan(const Rect& r) {
    return {Vec2(r.getMinX(), r.getMinY()), Vec2(r.getMinX(), r.getMaxY()), Vec2(r.getMaxX(), r.getMaxY()),
            Vec2(r.getMaxX(), r.getMinY())};
}

std::vector<Vec2> ProgressShape::radialFan(const Size& size, const Vec2& midpoint, float percent) {
    const float p = clampUnit(percent / kFullPercent);
    if (p <= 0 || size.width <= 0 || size.height <= 0) return {};
    const Vec2 centre(clampUnit(midpoint.x) * size.width, clampUnit(midpoint.y) * size.height);
    const double sweep = p * kTwoPi;

    std::vector<Vec2> fan{centre, Vec2(centre.x, size.height)};
    Vec2 corners[4] = {Vec2(size.width, size.height), Vec2(size.width, 0), Vec2(0, 0), Vec2(0, size.height)};
    std::sort(std::begin(corners), std::end(corners),
              [&](const Vec2& a, const Vec2& b) { return clockwiseFromUp(centre, a) < clockwiseFromUp(centre, b); });
    for (const Vec2& corner : corners) {
        // A midpoint in a corner coincides with it, and that corner has no direction from the
        // centre.
        if (corner == centre) continue;
        if (clockwiseFromUp(centre, corner) < sweep) fan.push_back(corner);
    }
    // Where the sweep's ray leaves the picture.
    const double dx = std::sin(sweep), dy = std::cos(sweep);
    // Finds the nearest edge line ahead on the ray; near-parallel edges and those behind are
    // skipped. For a 100x100 picture, centred, at a quarter, the right edge gives t = 50 and the
    // fan is (50,50), (50,100), (100,100), (100,50).
    double t = HUGE_VAL;
    auto consider = [&](double distance, double along) {
        if (std::fabs(along) > kRayEpsilon) {
            const double candidate = distance / along;
            if (candidate > kRayEpsilon) t = std::min(t, candidate);
        }
    };
    consider(size.width - centre.x, dx);
    consider(-centre.x, dx);
    consider(size.height - centre.y, dy);
    consider(-centre.y, dy);
    if (std::isfinite(t)) {
        // Clamped because rounding could put the point slightly outside the picture.
        fan.emplace_back(std::clamp(static_cast<float>(centre.x + t * dx), 0.0f, size.width),
                         std::clamp(static_cast<float>(centre.y + t * dy), 0.0f, size.height));
    }
    return fan;
}

}  // namespace engine
