// Scanline filling of convex polygons in pixel space: the inner loops under the canvas.
//
//   Affine                 double-precision affine map (pixel-space work needs the precision)
//   fillConvex(...)        one colour over a convex polygon
//   textureConvex(...)     a texture mapped affinely over a convex polygon, tinted, blended
//
// A pixel is covered when its centre lies inside the polygon; centres on a left or top edge
// count, on a right or bottom edge they do not, so shapes sharing an edge never draw a pixel twice.
// Sampling is nearest-texel at the pixel centre, or bilinear between the four nearest texel centres.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/BlendMode.h"

namespace engine {
namespace raster {

constexpr int kMaxPolygonPoints = 8;

// Half-open box of pixels [x0, x1) x [y0, y1), rows counted from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox intersect(const PixelBox& o) const;
};

struct Surface {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    PixelBox clip;
};

struct Point {
    double x = 0, y = 0;
};

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine from(const AffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }
    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // this after o.
    Affine operator*(const Affine& o) const;
    // False when the map squashes the plane to a line or a point.
    bool invert(Affine* out) const;
};

// Where a pixel's texel is: (u, v) = map.apply(pixel centre), in texel units, v down.
struct Sampler {
    const uint32_t* texels = nullptr;
    int width = 0, height = 0;
    bool repeatU = false, repeatV = false;
    // Inclusive texel bounds used on clamped axes.
    int minU = 0, maxU = 0, minV = 0, maxV = 0;
    // Bilinear: each pixel mixes the four texels around its position.
    bool linear = false;
};

// Multipliers 0..255 for each channel of a premultiplied texel (tint times opacity, and opacity).
struct Modulation {
    uint32_t r = 255, g = 255, b = 255, a = 255;
};

void fillConvex(const Surface& surface, const Point* points, int count, uint32_t premultipliedColor, BlendMode blend);
void textureConvex(const Surface& surface, const Point* points, int count, const Affine& pixelToTexel,
                   const Sampler& sampler, const Modulation& modulation, BlendMode blend);

}  // namespace raster
}  // namespace engine
