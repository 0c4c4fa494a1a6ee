/*
 * Holds the shared geometry and colour constants and the larger operations on points, rectangles
 * and affine transforms. Transforms map rectangles through their corners, and they combine and
 * invert by plain 2x3 matrix arithmetic.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);
const AffineTransform AffineTransform::IDENTITY{};
const Color3B Color3B::WHITE(255, 255, 255), Color3B::BLACK(0, 0, 0), Color3B::RED(255, 0, 0),
    Color3B::GREEN(0, 255, 0), Color3B::BLUE(0, 0, 255), Color3B::YELLOW(255, 255, 0), Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255), Color4B::BLACK(0, 0, 0, 255), Color4B::TRANSPARENT(0, 0, 0, 0);

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 v = *this - pivot;
    // Turns the offset from the pivot, then adds the pivot back: (1, 0) turned a quarter turn
    // about the origin lands on (0, 1).
    return pivot + Vec2(v.x * c - v.y * s, v.x * s + v.y * c);
}

// An empty rectangle is not skipped, so its position still stretches the result.
Rect Rect::unionWithRect(const Rect& r) const {
    const float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    const float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    // Seeded from a real corner, not zero, so a box away from the origin is not stretched to reach
    // it. The result is the upright box around the corners, which is larger than the shape itself
    // after a slanted rotation.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The product applies o first and then this transform. Scaling by 2 times a move of (3, 0)
// therefore moves by 6, not 3.
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    AffineTransform t;
    t.a = a * o.a + c * o.b;
    t.b = b * o.a + d * o.b;
    t.c = a * o.c + c * o.d;
    t.d = b * o.c + d * o.d;
    t.tx = a * o.tx + c * o.ty + tx;
    t.ty = b * o.tx + d * o.ty + ty;
    return t;
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens everything has no inverse, so callers get the identity and cannot
    // count on a round trip.
    if (det == 0) return IDENTITY;
    const float inv = 1.0f / det;
    AffineTransform t;
    t.a = d * inv;
    t.b = -b * inv;
    t.c = -c * inv;
    t.d = a * inv;
    // The offset is undone through the inverted matrix: scale 2 with tx 6 has det 4 and gives a
    // scale of 0.5 with tx -3.
    t.tx = (c * ty - d * tx) * inv;
    t.ty = (b * tx - a * ty) * inv;
    return t;
}

}  // namespace engine
