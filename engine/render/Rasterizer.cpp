#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelOps.h"
#include "engine/render/TextureSpan.h"

namespace engine {
namespace raster {
namespace {

constexpr double kFixedOne = 1 << kTexelFractionBits;
// Texel coordinates are kept well inside int64 even for absurd maps.
constexpr double kFixedLimit = 1e9;

// floor and ceil by truncation: exact for values well inside int64, and no library call per row.
inline int64_t floorToInt(double value) {
    const int64_t t = static_cast<int64_t>(value);
    return t > value ? t - 1 : t;
}
inline int64_t ceilToInt(double value) {
    const int64_t t = static_cast<int64_t>(value);
    return t < value ? t + 1 : t;
}

inline int64_t toFixed(double value) { return floorToInt(std::clamp(value, -kFixedLimit, kFixedLimit) * kFixedOne); }

// Steps are rounded rather than floored so long spans do not drift one way.
inline int64_t toFixedStep(double value) {
    return static_cast<int64_t>(std::llround(std::clamp(value, -kFixedLimit, kFixedLimit) * kFixedOne));
}

// Calls span(y, x0, x1) for every row of the polygon, clipped; x1 is exclusive.
template <class SpanFn>
void forEachSpan(const Surface& surface, const Point* points, int count, SpanFn span) {
    if (count < 3 || count > kMaxPolygonPoints || surface.clip.empty()) return;
    double minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (!(minY < maxY)) return;  // also rejects NaN
    const double rowLimit = static_cast<double>(surface.clip.y1);
    const int rowBegin = std::max(surface.clip.y0, static_cast<int>(std::clamp(std::ceil(minY - 0.5), -1.0, rowLimit)));
    const int rowEnd = std::min(surface.clip.y1, static_cast<int>(std::clamp(std::ceil(maxY - 0.5), -1.0, rowLimit)));
    const double colLow = surface.clip.x0, colHigh = surface.clip.x1;
    // Each edge top point first, so an edge shared by two shapes gets the same arithmetic in both.
    struct Edge {
        double x, y, dx, dy, yEnd;
    };
    Edge edges[kMaxPolygonPoints];
    int edgeCount = 0;
    for (int i = 0; i < count; ++i) {
        Point p = points[i], q = points[i + 1 == count ? 0 : i + 1];
        if (p.y > q.y) std::swap(p, q);
        if (!(p.y < q.y)) continue;  // horizontal edges cross no row centre
        edges[edgeCount++] = {p.x, p.y, q.x - p.x, q.y - p.y, q.y};
    }
    for (int y = rowBegin; y < rowEnd; ++y) {
        const double centreY = y + 0.5;
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            if (!(centreY >= e.y && centreY < e.yEnd)) continue;
            const double x = e.x + (centreY - e.y) * e.dx / e.dy;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int x0 = static_cast<int>(ceilToInt(std::clamp(left - 0.5, colLow, colHigh)));
        const int x1 = static_cast<int>(ceilToInt(std::clamp(right - 0.5, colLow, colHigh)));
        if (x0 < x1) span(y, x0, x1);
    }
}

// Brings a coordinate on a repeating axis near zero before it becomes fixed point, so maps across
// rectangles thousands of pictures long keep their precision.
inline double reduce(double value, bool repeat, int extent) {
    return repeat ? value - std::floor(value / extent) * extent : value;
}

bool onTexelCentre(double value) {
    const double fraction = value - std::floor(value);
    return std::fabs(fraction - 0.5) < 1e-6;
}

bool unitAxisAligned(const Affine& m) {
    const bool unit = std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && std::fabs(std::fabs(m.a) - 1) < 1e-9 &&
                      std::fabs(std::fabs(m.d) - 1) < 1e-9;
    if (!unit) return false;
    const Point first = m.apply(0.5, 0.5);
    return onTexelCentre(first.x) && onTexelCentre(first.y);
}

}  // namespace

PixelBox PixelBox::intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine::invert(Affine* out) const {
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    const double inv = 1.0 / det;
    *out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
}

void fillConvex(const Surface& surface, const Point* points, int count, uint32_t color, BlendMode blend) {
    if (blend == BlendMode::Normal && pixel::alpha(color) == 0) return;
    forEachSpan(surface, points, count, [&](int y, int x0, int x1) {
        uint32_t* row = surface.pixels + static_cast<size_t>(y) * surface.width;
        if (blend == BlendMode::Additive) {
            for (int x = x0; x < x1; ++x) row[x] = pixel::blendAdd(row[x], color);
        } else if (pixel::alpha(color) == pixel::kOpaque) {
            std::fill(row + x0, row + x1, color);
        } else {
            for (int x = x0; x < x1; ++x) row[x] = pixel::blendOver(row[x], color);
        }
    });
}

void textureConvex(const Surface& surface, const Point* points, int count, const Affine& map, const Sampler& sampler,
                   const Modulation& modulation, BlendMode blend) {
    if (!sampler.texels || sampler.width <= 0 || sampler.height <= 0 || modulation.a == 0) return;
    Sampler s = sampler;
    // A map that puts every pixel centre on a texel centre mixes nothing: nearest gives the same
    // pixels, faster. Unscaled, unturned pictures at whole-pixel positions are the common case.
    if (s.linear && unitAxisAligned(map)) s.linear = false;
    const SpanJob job = SpanJob::make(s, modulation, toFixedStep(map.a), toFixedStep(map.b));
    const SpanKernel kernel = pickSpanKernel(job, blend);
    forEachSpan(surface, points, count, [&](int y, int x0, int x1) {
        uint32_t* const row = surface.pixels + static_cast<size_t>(y) * surface.width;
        const Point start = map.apply(x0 + 0.5, y + 0.5);
        const int64_t u = toFixed(reduce(start.x, sampler.repeatU, sampler.width));
        const int64_t v = toFixed(reduce(start.y, sampler.repeatV, sampler.height));
        kernel(job, row + x0, x1 - x0, u, v);
    });
}

}  // namespace raster
}  // namespace engine
