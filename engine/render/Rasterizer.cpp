#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelOps.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace raster {
namespace {

constexpr int kFractionBits = 16;
constexpr double kFixedOne = 1 << kFractionBits;
// Texel coordinates are kept well inside int64 even for absurd maps.
constexpr double kFixedLimit = 1e9;

enum class Modulate { None, Uniform, PerChannel };

inline int64_t toFixed(double value) {
    return static_cast<int64_t>(std::floor(std::clamp(value, -kFixedLimit, kFixedLimit) * kFixedOne));
}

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
    for (int y = rowBegin; y < rowEnd; ++y) {
        const double centreY = y + 0.5;
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (int i = 0; i < count; ++i) {
            Point p = points[i], q = points[(i + 1) % count];
            if (p.y > q.y) std::swap(p, q);  // the same arithmetic for an edge whichever shape owns it
            if (!(centreY >= p.y && centreY < q.y)) continue;
            const double x = p.x + (centreY - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int x0 = static_cast<int>(std::clamp(std::ceil(left - 0.5), colLow, colHigh));
        const int x1 = static_cast<int>(std::clamp(std::ceil(right - 0.5), colLow, colHigh));
        if (x0 < x1) span(y, x0, x1);
    }
}

inline uint32_t modulate(uint32_t texel, const Modulation& m) {
    return pixel::pack(pixel::mul255(pixel::channel(texel, 0), m.r), pixel::mul255(pixel::channel(texel, 1), m.g),
                       pixel::mul255(pixel::channel(texel, 2), m.b), pixel::mul255(pixel::alpha(texel), m.a));
}

template <BlendMode B>
inline void put(uint32_t* dst, uint32_t src) {
    if (B == BlendMode::Normal) {
        const uint32_t a = pixel::alpha(src);
        if (a == pixel::kOpaque) *dst = src;
        else if (a != 0) *dst = pixel::blendOver(*dst, src);
    } else {
        if (src != 0) *dst = pixel::blendAdd(*dst, src);
    }
}

template <bool Repeat>
inline int texelIndex(int64_t& coordinate, int64_t extentFixed, int low, int high) {
    if (Repeat) {
        if (static_cast<uint64_t>(coordinate) >= static_cast<uint64_t>(extentFixed)) {
            coordinate %= extentFixed;
            if (coordinate < 0) coordinate += extentFixed;
        }
        return static_cast<int>(coordinate >> kFractionBits);
    }
    return static_cast<int>(std::clamp<int64_t>(coordinate >> kFractionBits, low, high));
}

template <bool RepeatU, bool RepeatV, Modulate M, BlendMode B>
void textureSpan(uint32_t* dst, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const Sampler& s,
                 const Modulation& m) {
    // Locals, so the stores to dst cannot make the compiler reload them every pixel.
    const int64_t widthFixed = static_cast<int64_t>(s.width) << kFractionBits;
    const int64_t heightFixed = static_cast<int64_t>(s.height) << kFractionBits;
    const int minU = s.minU, maxU = s.maxU, minV = s.minV, maxV = s.maxV;
    const uint32_t* const texels = s.texels;
    const size_t stride = static_cast<size_t>(s.width);
    const Modulation factors = m;
    for (int i = 0; i < count; ++i) {
        const int iu = texelIndex<RepeatU>(u, widthFixed, minU, maxU);
        const int iv = texelIndex<RepeatV>(v, heightFixed, minV, maxV);
        uint32_t texel = texels[static_cast<size_t>(iv) * stride + iu];
        u += du;
        v += dv;
        if (M == Modulate::Uniform) texel = pixel::scalePixel(texel, factors.a);
        else if (M == Modulate::PerChannel) texel = modulate(texel, factors);
        put<B>(dst + i, texel);
    }
}

int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// Narrows [*first, *last) to the steps i where low <= start + i * step < high.
void keepInside(int64_t start, int64_t step, int64_t low, int64_t high, int64_t* first, int64_t* last) {
    if (step == 0) {
        if (start < low || start >= high) *last = *first;
        return;
    }
    int64_t a, b;  // a <= i < b
    if (step > 0) {
        a = ceilDiv(low - start, step);
        b = floorDiv(high - 1 - start, step) + 1;
    } else {
        a = ceilDiv(high - 1 - start, step);
        b = floorDiv(low - start, step) + 1;
    }
    *first = std::max(*first, a);
    *last = std::min(*last, b);
}

#ifdef __SSE2__
// Four pixels at a time for the common case: clamped axes, normal blending. The texel index
// v * stride + u comes from one multiply-add of 16-bit halves; texels are fetched one by one.
constexpr int kLanes = 4;
constexpr int64_t kLaneLimit = int64_t(1) << 30;

inline __m128i div255(__m128i x) {
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Channel-wise texel times factor / 255 on two unpacked pixels.
inline __m128i modulateHalf(__m128i texels16, __m128i factors16) { return div255(_mm_mullo_epi16(texels16, factors16)); }

inline __m128i broadcastAlpha(__m128i pixels16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, 0xFF), 0xFF); }

template <Modulate M>
int64_t fourAtATime(uint32_t* dst, int64_t first, int64_t last, int64_t u, int64_t v, int64_t du, int64_t dv,
                    const uint32_t* texels, int stride, const Modulation& m) {
    if (last - first < kLanes || std::llabs(du) >= kLaneLimit / kLanes || std::llabs(dv) >= kLaneLimit / kLanes ||
        u >= kLaneLimit || v >= kLaneLimit || stride > INT16_MAX) {
        return first;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaqueMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i strideWeights = _mm_set1_epi32((stride << 16) | 1);
    const __m128i rowMask = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m128i full = _mm_set1_epi16(255);
    const __m128i factors = _mm_setr_epi16(static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b),
                                           static_cast<short>(m.a), static_cast<short>(m.r), static_cast<short>(m.g),
                                           static_cast<short>(m.b), static_cast<short>(m.a));
    const int32_t u0 = static_cast<int32_t>(u), v0 = static_cast<int32_t>(v);
    const int32_t su = static_cast<int32_t>(du), sv = static_cast<int32_t>(dv);
    __m128i U = _mm_setr_epi32(u0, u0 + su, u0 + 2 * su, u0 + 3 * su);
    __m128i V = _mm_setr_epi32(v0, v0 + sv, v0 + 2 * sv, v0 + 3 * sv);
    const __m128i stepU = _mm_set1_epi32(su * kLanes), stepV = _mm_set1_epi32(sv * kLanes);
    int64_t i = first;
    for (; i + kLanes <= last; i += kLanes) {
        const __m128i uv = _mm_or_si128(_mm_srli_epi32(U, kFractionBits), _mm_and_si128(V, rowMask));
        const __m128i index = _mm_madd_epi16(uv, strideWeights);
        U = _mm_add_epi32(U, stepU);
        V = _mm_add_epi32(V, stepV);
        __m128i src = _mm_setr_epi32(static_cast<int>(texels[_mm_cvtsi128_si32(index)]),
                                     static_cast<int>(texels[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1))]),
                                     static_cast<int>(texels[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 2))]),
                                     static_cast<int>(texels[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 3))]));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) continue;
        __m128i lo = _mm_unpacklo_epi8(src, zero), hi = _mm_unpackhi_epi8(src, zero);
        if (M != Modulate::None) {
            lo = modulateHalf(lo, factors);
            hi = modulateHalf(hi, factors);
            src = _mm_packus_epi16(lo, hi);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(src, opaqueMask), opaqueMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), src);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i keepLo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, broadcastAlpha(lo))));
        const __m128i keepHi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, broadcastAlpha(hi))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(src, _mm_packus_epi16(keepLo, keepHi)));
    }
    return i;
}
#endif

// Clamped on both axes: only the pixels near the quad's border can sample outside the texture
// rectangle, so the middle of the span runs without clamping.
template <Modulate M, BlendMode B>
void clampedSpan(uint32_t* dst, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const Sampler& s,
                 const Modulation& m) {
    int64_t first = 0, last = count;
    keepInside(u, du, static_cast<int64_t>(s.minU) << kFractionBits, static_cast<int64_t>(s.maxU + 1) << kFractionBits,
               &first, &last);
    keepInside(v, dv, static_cast<int64_t>(s.minV) << kFractionBits, static_cast<int64_t>(s.maxV + 1) << kFractionBits,
               &first, &last);
    if (first >= last) {
        textureSpan<false, false, M, B>(dst, count, u, v, du, dv, s, m);
        return;
    }
    textureSpan<false, false, M, B>(dst, static_cast<int>(first), u, v, du, dv, s, m);
    const uint32_t* const texels = s.texels;
    const int64_t stride = s.width;
    const Modulation factors = m;
    int64_t bu = u + first * du, bv = v + first * dv;
    int64_t i = first;
#ifdef __SSE2__
    if (B == BlendMode::Normal) {
        i = fourAtATime<M>(dst, first, last, bu, bv, du, dv, texels, s.width, factors);
        bu += (i - first) * du;
        bv += (i - first) * dv;
    }
#endif
    for (; i < last; ++i) {
        uint32_t texel = texels[(bv >> kFractionBits) * stride + (bu >> kFractionBits)];
        bu += du;
        bv += dv;
        if (B == BlendMode::Normal && texel == 0) continue;
        if (M == Modulate::Uniform) texel = pixel::scalePixel(texel, factors.a);
        else if (M == Modulate::PerChannel) texel = modulate(texel, factors);
        put<B>(dst + i, texel);
    }
    textureSpan<false, false, M, B>(dst + last, count - static_cast<int>(last), bu, bv, du, dv, s, m);
}

using SpanKernel = void (*)(uint32_t*, int, int64_t, int64_t, int64_t, int64_t, const Sampler&, const Modulation&);

template <bool RepeatU, bool RepeatV, Modulate M>
SpanKernel pickBlend(BlendMode blend) {
    if (!RepeatU && !RepeatV) {
        return blend == BlendMode::Additive ? clampedSpan<M, BlendMode::Additive> : clampedSpan<M, BlendMode::Normal>;
    }
    return blend == BlendMode::Additive ? textureSpan<RepeatU, RepeatV, M, BlendMode::Additive>
                                        : textureSpan<RepeatU, RepeatV, M, BlendMode::Normal>;
}

template <bool RepeatU, bool RepeatV>
SpanKernel pickModulation(Modulate m, BlendMode blend) {
    switch (m) {
        case Modulate::None: return pickBlend<RepeatU, RepeatV, Modulate::None>(blend);
        case Modulate::Uniform: return pickBlend<RepeatU, RepeatV, Modulate::Uniform>(blend);
        default: return pickBlend<RepeatU, RepeatV, Modulate::PerChannel>(blend);
    }
}

SpanKernel pickKernel(const Sampler& s, Modulate m, BlendMode blend) {
    if (s.repeatU) return s.repeatV ? pickModulation<true, true>(m, blend) : pickModulation<true, false>(m, blend);
    return s.repeatV ? pickModulation<false, true>(m, blend) : pickModulation<false, false>(m, blend);
}

// Brings a coordinate on a repeating axis near zero before it becomes fixed point, so maps across
// rectangles thousands of pictures long keep their precision.
inline double reduce(double value, bool repeat, int extent) {
    return repeat ? value - std::floor(value / extent) * extent : value;
}

}  // namespace

PixelBox PixelBox::intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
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
    Modulate kind = Modulate::PerChannel;
    if (modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255) kind = Modulate::None;
    else if (modulation.r == modulation.a && modulation.g == modulation.a && modulation.b == modulation.a) kind = Modulate::Uniform;
    const SpanKernel kernel = pickKernel(sampler, kind, blend);
    const int64_t du = toFixedStep(map.a), dv = toFixedStep(map.b);
    forEachSpan(surface, points, count, [&](int y, int x0, int x1) {
        const Point start = map.apply(x0 + 0.5, y + 0.5);
        const int64_t u = toFixed(reduce(start.x, sampler.repeatU, sampler.width));
        const int64_t v = toFixed(reduce(start.y, sampler.repeatV, sampler.height));
        kernel(surface.pixels + static_cast<size_t>(y) * surface.width + x0, x1 - x0, u, v, du, dv, sampler, modulation);
    });
}

}  // namespace raster
}  // namespace engine
