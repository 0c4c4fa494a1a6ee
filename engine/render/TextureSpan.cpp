/*
 * Draws one horizontal run of pixels from a texture: it steps a fixed-point texel position,
 * samples nearest or bilinear, applies the modulation and blends onto the destination.
 * SpanJob::make collects what stays constant over a shape's rows, and pickSpanKernel turns wrap,
 * filter, modulation and blend into one template instance, so no pixel pays for those choices.
 * Kernels clamped on both axes split a span into two ends clamped pixel by pixel and a middle that
 * needs no clamping. With SSE2 and normal blending, vector loops take whole groups of that middle
 * and return the first index left for the scalar loop.
 */
#include "engine/render/TextureSpan.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/PixelOps.h"

#ifdef __SSE2__
#include <emmintrin.h>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#endif

namespace engine {
namespace raster {
namespace {

constexpr int kFractionBits = kTexelFractionBits;

inline uint32_t modulate(uint32_t texel, const Modulation& m) {
    return pixel::pack(pixel::mul255(pixel::channel(texel, 0), m.r), pixel::mul255(pixel::channel(texel, 1), m.g),
                       pixel::mul255(pixel::channel(texel, 2), m.b), pixel::mul255(pixel::alpha(texel), m.a));
}

// M is a compile-time constant, so only one branch survives in each kernel. Uniform means all four
// factors are equal, which lets a single scale by m.a do the work.
template <Modulate M>
inline uint32_t modulated(uint32_t texel, const Modulation& m) {
    if (M == Modulate::Uniform) return pixel::scalePixel(texel, m.a);
    if (M == Modulate::PerChannel) return modulate(texel, m);
    return texel;
}

// Normal blending stores opaque pixels directly and leaves the destination alone for transparent
// ones. The additive branch tests the whole pixel instead of its alpha, so colour with zero alpha
// still reaches blendAdd.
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

// Returns the texel index for a coordinate. On a repeating axis the wrapped coordinate is also
// written back, so the caller keeps stepping from a value near the texture; on a clamped axis the
// coordinate runs on unchanged and only the index is limited.
template <bool Repeat>
inline int texelIndex(int64_t& coordinate, int64_t extentFixed, int low, int high) {
    if (Repeat) {
        // As unsigned, a negative coordinate looks huge, so one comparison catches both sides and
        // the costly remainder runs only after leaving the texture. On 4 texels, -1.5 keeps its
        // remainder -1.5, becomes 2.5 and gives index 2.
        if (static_cast<uint64_t>(coordinate) >= static_cast<uint64_t>(extentFixed)) {
            coordinate %= extentFixed;
            if (coordinate < 0) coordinate += extentFixed;
        }
        return static_cast<int>(coordinate >> kFractionBits);
    }
    return static_cast<int>(std::clamp<int64_t>(coordinate >> kFractionBits, low, high));
}

// Every pixel wrapped or clamped on its own: repeating axes, and the ends of clamped spans.
template <bool RepeatU, bool RepeatV, Modulate M, BlendMode B>
void textureSpan(const SpanJob& job, uint32_t* dst, int count, int64_t u, int64_t v) {
    // Locals, so the stores to dst cannot make the compiler reload them every pixel.
    const int64_t widthFixed = static_cast<int64_t>(job.width) << kFractionBits;
    const int64_t heightFixed = static_cast<int64_t>(job.height) << kFractionBits;
    const int minU = job.minU, maxU = job.maxU, minV = job.minV, maxV = job.maxV;
    const int64_t du = job.du, dv = job.dv;
    const uint32_t* const texels = job.texels;
    const size_t stride = static_cast<size_t>(job.width);
    const Modulation factors = job.modulation;
    for (int i = 0; i < count; ++i) {
        const int iu = texelIndex<RepeatU>(u, widthFixed, minU, maxU);
        const int iv = texelIndex<RepeatV>(v, heightFixed, minV, maxV);
        const uint32_t texel = texels[static_cast<size_t>(iv) * stride + iu];
        u += du;
        v += dv;
        put<B>(dst + i, modulated<M>(texel, factors));
    }
}

// Rounds up within [low, high]: 2.3 in [0, 10] gives 3, and -5 gives 0. Clamping comes before the
// cast, so an estimate too large for int64 is never converted.
inline int64_t ceilWithin(double value, int64_t low, int64_t high) {
    const double c = std::clamp(value, static_cast<double>(low), static_cast<double>(high));
    const int64_t t = static_cast<int64_t>(c);
    return t < c ? t + 1 : t;
}

// Narrows [*first, *last) to the steps i where low <= start + i * step < high. The ends are
// estimated with the reciprocal of the step, then moved to the exact ends by testing the steps.
void keepInside(int64_t start, int64_t step, double inverse, int64_t low, int64_t high, int64_t* first, int64_t* last) {
    // Without movement every step sits at the start, so the range is either kept whole or emptied.
    // This case must leave early, because the reciprocal of a zero step is stored as 0.
    if (step == 0) {
        if (start < low || start >= high) *last = *first;
        return;
    }
    const int64_t lo = *first, hi = *last;
    // Steps at and after the run's start satisfy `begun`; steps before its end satisfy `going`.
    auto at = [&](int64_t i) { return start + i * step; };
    // The position moves in one direction, so each test changes its answer at most once along the
    // range. A negative step enters through high and leaves through low, which swaps the two
    // bounds.
    auto begun = [&](int64_t i) { return step > 0 ? at(i) >= low : at(i) < high; };
    auto going = [&](int64_t i) { return step > 0 ? at(i) < high : at(i) >= low; };
    // Start 10, step -3, low 0, high 8: toHigh is 0.67 and toLow 3.33, so the estimates are 1 and
    // 4. Steps 1 to 3 are at 7, 4 and 1, all inside.
    const double toLow = static_cast<double>(low - start) * inverse;
    const double toHigh = static_cast<double>(high - start) * inverse;
    // The estimates can miss by a step through rounding, or when a position falls exactly on a
    // bound. The four loops below settle both ends with integer arithmetic, never going beyond the
    // incoming range.
    int64_t a = ceilWithin(step > 0 ? toLow : toHigh, lo, hi);
    int64_t b = ceilWithin(step > 0 ? toHigh : toLow, lo, hi);
    while (a > lo && begun(a - 1)) --a;
    while (a < hi && !begun(a)) ++a;
    while (b < hi && going(b)) ++b;
    while (b > lo && !going(b - 1)) --b;
    *first = a;
    *last = std::max(a, b);
}

#ifdef __SSE2__
// Four pixels at a time for the common case: clamped axes, normal blending, every texel inside
// the texture rectangle. The texel index v * stride + u comes from one multiply-add of 16-bit
// halves; the texels are fetched one by one. Groups of four fully transparent texels are skipped
// and fully opaque unmodulated ones stored, so only mixed groups pay for the blend.
constexpr int kLanes = 4;
// A start below 2^30 plus three steps below 2^28 stays under 2^31, so the first four positions fit
// signed 32-bit lanes.
constexpr int64_t kLaneLimit = int64_t(1) << 30;
// Alpha is the top byte of a packed pixel, so any value below this has zero alpha and any value
// from kAlphaOpaque up has alpha 255.
constexpr uint32_t kAlphaLowest = 1u << 24;
constexpr uint32_t kAlphaOpaque = 0xFF000000u;
constexpr int kAlphaShift = 24;
constexpr short kRounding = 128;

// x / 255 rounded, as pixel::mul255 does it. Shifts and adds: faster here than a multiply-high.
inline __m128i div255(__m128i x) {
    // The largest product, 255 * 255 = 65025, still fits an unsigned 16-bit lane after both
    // additions. For 200 * 100 = 20000, t is 20128, adding its high byte 78 gives 20206, and the
    // shift leaves 78.
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(kRounding));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

struct Quad {
    uint32_t t0, t1, t2, t3;
};

// Reads the four texels at the indices in the lanes, with no bounds check. On 64-bit targets each
// move to a general register carries two indices, which are then split by a cast and a shift.
inline Quad fetch(const uint32_t* texels, __m128i index) {
#if defined(__x86_64__)
    const uint64_t low = static_cast<uint64_t>(_mm_cvtsi128_si64(index));
    const uint64_t high = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(index, index)));
    return {texels[static_cast<uint32_t>(low)], texels[low >> 32], texels[static_cast<uint32_t>(high)],
            texels[high >> 32]};
#else
    return {texels[_mm_cvtsi128_si32(index)], texels[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1))],
            texels[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 2))],
            texels[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 3))]};
#endif
}

// 255 - alpha of each of two pixels, in all four 16-bit lanes of that pixel.
inline __m128i inverseAlphaLow(__m128i inverse) {
    // Each 32-bit lane of the input holds one pixel's value in its low half. Doubling the halves
    // and copying lanes 0 and 2 spreads pixels 0 and 1 over four 16-bit lanes each; the high
    // variant does the same for pixels 2 and 3.
    return _mm_shuffle_epi32(_mm_unpacklo_epi16(inverse, inverse), _MM_SHUFFLE(2, 2, 0, 0));
}
inline __m128i inverseAlphaHigh(__m128i inverse) {
    return _mm_shuffle_epi32(_mm_unpackhi_epi16(inverse, inverse), _MM_SHUFFLE(2, 2, 0, 0));
}

// Draws whole groups of four from first on and returns the index of the first pixel not drawn,
// which is first itself when the guard refuses. Every step in [first, last) must already sample
// inside the texture. Note that u and v belong to pixel first, while dst belongs to pixel 0 of the
// span.
template <Modulate M>
int64_t fourAtATime(const SpanJob& job, uint32_t* dst, int64_t first, int64_t last, int64_t u, int64_t v) {
    // These limits keep the positions within signed 32-bit lanes; spans that fail them are left to
    // the scalar loop.
    if (last - first < kLanes || !job.smallSteps || u >= kLaneLimit || v >= kLaneLimit) return first;
    const int64_t du = job.du, dv = job.dv;
    const uint32_t* const texels = job.texels;
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi32(-1);
    // Each lane holds the pair (1, width), so the multiply-add yields column + row * width. With
    // width 64, column 5 and row 3 give 5 + 192 = 197.
    const __m128i strideWeights = _mm_set1_epi32((job.width << 16) | 1);
    const __m128i rowMask = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    const Modulation& m = job.modulation;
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
        // The column is shifted down into the low half of its lane, while the row stays where it
        // is in the high half. The row mask is right only while kFractionBits is 16.
        const __m128i uv = _mm_or_si128(_mm_srli_epi32(U, kFractionBits), _mm_and_si128(V, rowMask));
        const Quad t = fetch(texels, _mm_madd_epi16(uv, strideWeights));
        // The positions advance before the tests below, since those leave through continue and
        // would otherwise repeat the same texels.
        U = _mm_add_epi32(U, stepU);
        V = _mm_add_epi32(V, stepV);
        // The OR of four pixels has zero alpha only if all four have zero alpha.
        if ((t.t0 | t.t1 | t.t2 | t.t3) < kAlphaLowest) continue;
        uint32_t* const out = dst + i;
        // The AND keeps alpha 255 only if all four pixels are opaque. Modulated kernels cannot use
        // this test on raw texels, because the factors may make an opaque texel translucent.
        if (M == Modulate::None && (t.t0 & t.t1 & t.t2 & t.t3) >= kAlphaOpaque) {
            out[0] = t.t0;
            out[1] = t.t1;
            out[2] = t.t2;
            out[3] = t.t3;
            continue;
        }
        __m128i src = _mm_setr_epi32(static_cast<int>(t.t0), static_cast<int>(t.t1), static_cast<int>(t.t2),
                                     static_cast<int>(t.t3));
        if (M != Modulate::None) {
            // Bytes are widened to 16 bits so a channel times its factor, at most 65025, fits the
            // lane; the pack then returns the two halves to bytes in pixel order.
            const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), factors));
            const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), factors));
            src = _mm_packus_epi16(lo, hi);
        }
        // Flipping all bits turns alpha into 255 - alpha, and the shift drops the flipped colour
        // bytes.
        const __m128i inverse = _mm_srli_epi32(_mm_xor_si128(src, ones), kAlphaShift);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        // The destination keeps the share the source does not cover: at alpha 128 the inverse is
        // 127, so a channel of 200 keeps 25400 / 255, rounded to 100.
        const __m128i keepLo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverseAlphaLow(inverse)));
        const __m128i keepHi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverseAlphaHigh(inverse)));
        // This add does not saturate. It relies on colour bytes being no larger than their alpha,
        // so source plus kept destination is at most alpha + (255 - alpha) = 255.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(src, _mm_packus_epi16(keepLo, keepHi)));
    }
    return i;
}
#endif

// Clamped on both axes: only the pixels near the quad's border can sample outside the texture
// rectangle, so the middle of the span runs without clamping. When both ends of the span sample
// inside, so does everything between them.
template <Modulate M, BlendMode B>
void clampedSpan(const SpanJob& job, uint32_t* dst, int count, int64_t u, int64_t v) {
    const int64_t du = job.du, dv = job.dv;
    // The sampler's bounds are inclusive, so the upper limit is one texel further and exclusive:
    // minU 2 and maxU 5 accept positions from 2 up to just below 6.
    const int64_t lowU = static_cast<int64_t>(job.minU) << kFractionBits;
    const int64_t highU = static_cast<int64_t>(job.maxU + 1) << kFractionBits;
    const int64_t lowV = static_cast<int64_t>(job.minV) << kFractionBits;
    const int64_t highV = static_cast<int64_t>(job.maxV + 1) << kFractionBits;
    // The position of the last pixel, not one past it, which is why the steps are count - 1. A
    // step past the end may lie outside without harm.
    const int64_t endU = u + (count - 1) * du, endV = v + (count - 1) * dv;
    int64_t first = 0, last = count;
    if (std::min(u, endU) < lowU || std::max(u, endU) >= highU || std::min(v, endV) < lowV || std::max(v, endV) >= highV) {
        // The second call starts from the range the first one left, so what remains is inside on
        // both axes.
        keepInside(u, du, job.inverseDu, lowU, highU, &first, &last);
        keepInside(v, dv, job.inverseDv, lowV, highV, &first, &last);
        // No pixel samples inside, so the whole span takes the clamping path.
        if (first >= last) {
            textureSpan<false, false, M, B>(job, dst, count, u, v);
            return;
        }
        textureSpan<false, false, M, B>(job, dst, static_cast<int>(first), u, v);
    }
    const uint32_t* const texels = job.texels;
    const int64_t stride = job.width;
    const Modulation factors = job.modulation;
    // Fixed-point steps are exact integers, so multiplying to reach pixel first gives the same
    // position as stepping there one by one.
    int64_t bu = u + first * du, bv = v + first * dv;
    int64_t i = first;
#ifdef __SSE2__
    if (B == BlendMode::Normal) {
        // The vector loop takes its position by value, so bu and bv must be moved on by the number
        // of pixels it drew before the scalar loop resumes.
        i = fourAtATime<M>(job, dst, first, last, bu, bv);
        bu += (i - first) * du;
        bv += (i - first) * dv;
    }
#endif
    for (; i < last; ++i) {
        const uint32_t texel = texels[(bv >> kFractionBits) * stride + (bu >> kFractionBits)];
        bu += du;
        bv += dv;
        // Leaves out the modulation and blend for empty texels, which would not change the
        // destination.
        if (B == BlendMode::Normal && texel == 0) continue;
        put<B>(dst + i, modulated<M>(texel, factors));
    }
    // The loop above has stepped bu and bv exactly to pixel last, where the clamped tail begins.
    if (last < count) textureSpan<false, false, M, B>(job, dst + last, count - static_cast<int>(last), bu, bv);
}

// ---- bilinear

constexpr int kWeightBits = 8;
constexpr uint32_t kWeightOne = 1u << kWeightBits;
// Texel centres lie at half positions. Taking half a texel off a coordinate makes its whole part
// name the left or upper neighbour and its fraction the weight of the other one.
constexpr int64_t kHalfTexel = int64_t(1) << (kFractionBits - 1);

// a towards b by f / 256, two channels per 16-bit lane; premultiplied pixels stay premultiplied.
inline uint32_t lerpPixel(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = kWeightOne - f;
    // The weights add up to 256, so each channel's sum is at most 255 * 256 = 65280 and cannot
    // carry into the channel above. Mixing 100 towards 200 with f = 64 gives (19200 + 12800) / 256
    // = 125.
    const uint32_t rb = (((a & pixel::kRedBlueMask) * g + (b & pixel::kRedBlueMask) * f) >> kWeightBits) &
                        pixel::kRedBlueMask;
    // These two channels were moved down by 8 before weighing, so the products already sit in
    // their final bytes and need only the mask, not a second shift.
    const uint32_t ga = (((a >> 8) & pixel::kRedBlueMask) * g + ((b >> 8) & pixel::kRedBlueMask) * f) &
                        ~pixel::kRedBlueMask;
    return rb | ga;
}

// Mixes along the row first, then between the two rows. Both shortcuts give what the mixing would,
// since equal inputs come out unchanged, and they save the work in empty and flat areas.
inline uint32_t mixFour(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fu, uint32_t fv) {
    if ((t00 | t10 | t01 | t11) == 0) return 0;
    if (t00 == t10 && t00 == t01 && t00 == t11) return t00;
    return lerpPixel(lerpPixel(t00, t10, fu), lerpPixel(t01, t11, fu), fv);
}

// The two texel indices whose centres surround a coordinate, and the weight of the second.
template <bool Repeat>
inline void neighbours(int64_t coordinate, int extent, int low, int high, int* first, int* second, uint32_t* weight) {
    // A coordinate of 3.75 texels becomes 3.25: texels 3 and 4, with weight 64 for the second.
    const int64_t shifted = coordinate - kHalfTexel;
    // The shift rounds down for negatives too. Coordinate 0.25 becomes -0.25, whole part -1 and
    // weight 192; a repeating axis then mixes the last texel with the first, and an axis clamped
    // at 0 uses texel 0 twice.
    const int64_t whole = shifted >> kFractionBits;
    *weight = static_cast<uint32_t>((shifted >> (kFractionBits - kWeightBits)) & (kWeightOne - 1));
    if (Repeat) {
        int64_t w = whole % extent;
        if (w < 0) w += extent;
        *first = static_cast<int>(w);
        *second = w + 1 == extent ? 0 : static_cast<int>(w + 1);
    } else {
        *first = static_cast<int>(std::clamp<int64_t>(whole, low, high));
        *second = static_cast<int>(std::clamp<int64_t>(whole + 1, low, high));
    }
}

// The general bilinear loop, which wraps or clamps both neighbours for each pixel. It serves spans
// with a repeating axis, and bilinearClampedSpan uses it for the parts near the border.
template <bool RepeatU, bool RepeatV, Modulate M, BlendMode B>
void bilinearSpan(const SpanJob& job, uint32_t* dst, int count, int64_t u, int64_t v) {
    const int minU = job.minU, maxU = job.maxU, minV = job.minV, maxV = job.maxV;
    const int width = job.width, height = job.height;
    const int64_t du = job.du, dv = job.dv;
    const uint32_t* const texels = job.texels;
    const size_t stride = static_cast<size_t>(width);
    const Modulation factors = job.modulation;
    for (int i = 0; i < count; ++i) {
        int u0, u1, v0, v1;
        uint32_t fu, fv;
        neighbours<RepeatU>(u, width, minU, maxU, &u0, &u1, &fu);
        neighbours<RepeatV>(v, height, minV, maxV, &v0, &v1, &fv);
        u += du;
        v += dv;
        const uint32_t* row0 = texels + static_cast<size_t>(v0) * stride;
        const uint32_t* row1 = texels + static_cast<size_t>(v1) * stride;
        const uint32_t texel = mixFour(row0[u0], row0[u1], row1[u0], row1[u1], fu, fv);
        if (B == BlendMode::Normal && texel == 0) continue;
        put<B>(dst + i, modulated<M>(texel, factors));
    }
}

#ifdef __SSE2__
// Four pixels at a time: positions, fractions and weights stay in 32-bit lanes, texel indices
// come from one multiply-add of 16-bit halves (as fourAtATime does). Each pixel's top and bottom
// texel pairs are interleaved channel by channel, so one multiply-add per column weighs the two
// texels of that column together. The weights sum to 256, so every channel's sum fits 16 bits
// and the result is exact after the shift. Groups whose sixteen texels are all transparent are
// skipped before any mixing; groups that come out opaque are stored without reading the pixels
// under them.
inline __m128i mixColumns(__m128i interleaved, __m128i left, __m128i right, __m128i zero) {
    // The low half holds the left texel's channels as (top, bottom) pairs and the high half the
    // right texel's. Each multiply-add therefore gives four 32-bit sums, one per channel.
    const __m128i l = _mm_madd_epi16(_mm_unpacklo_epi8(interleaved, zero), left);
    const __m128i r = _mm_madd_epi16(_mm_unpackhi_epi8(interleaved, zero), right);
    return _mm_srli_epi32(_mm_add_epi32(l, r), kWeightBits);
}

// Loads the texel at each pointer together with its right neighbour, so the texel after a and the
// one after b must exist.
inline __m128i texelPairs(const uint32_t* a, const uint32_t* b) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
}

// Here su and sv are already half a texel back from the sampling position, and every pixel in the
// range must have all four of its texels inside the texture. The body is forced inline so that
// each caller compiles it for its own instruction set. It returns the first index not drawn.
template <Modulate M>
__attribute__((always_inline)) inline int64_t bilinearFourBody(const SpanJob& job, uint32_t* dst, int64_t first,
                                                               int64_t last, int64_t su, int64_t sv) {
    const int32_t su0 = static_cast<int32_t>(su), sv0 = static_cast<int32_t>(sv);
    const int32_t du = static_cast<int32_t>(job.du), dv = static_cast<int32_t>(job.dv);
    const uint32_t* const texels = job.texels;
    const size_t stride = static_cast<size_t>(job.width);
    const Modulation& m = job.modulation;
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi32(-1);
    // ORing these bits into a pixel sets all its colour bytes to 255, so comparing with all ones
    // then tests alpha alone.
    const __m128i colours = _mm_set1_epi32(static_cast<int>(~kAlphaOpaque));
    const __m128i one = _mm_set1_epi32(static_cast<int>(kWeightOne));
    const __m128i fraction = _mm_set1_epi32(static_cast<int>(kWeightOne - 1));
    const __m128i strideWeights = _mm_set1_epi32((job.width << 16) | 1);
    const __m128i rowMask = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m128i factors = _mm_setr_epi16(static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b),
                                           static_cast<short>(m.a), static_cast<short>(m.r), static_cast<short>(m.g),
                                           static_cast<short>(m.b), static_cast<short>(m.a));
    __m128i U = _mm_setr_epi32(su0, su0 + du, su0 + 2 * du, su0 + 3 * du);
    __m128i V = _mm_setr_epi32(sv0, sv0 + dv, sv0 + 2 * dv, sv0 + 3 * dv);
    const __m128i stepU = _mm_set1_epi32(du * kLanes), stepV = _mm_set1_epi32(dv * kLanes);
    // Shifting by this leaves the top eight bits of the fraction as the weight, the same precision
    // the scalar code uses.
    constexpr int kDrop = kFractionBits - kWeightBits;
    int64_t i = first;
    for (; i + kLanes <= last; i += kLanes) {
        const __m128i uv = _mm_or_si128(_mm_srli_epi32(U, kFractionBits), _mm_and_si128(V, rowMask));
        const __m128i index = _mm_madd_epi16(uv, strideWeights);
        const __m128i fu = _mm_and_si128(_mm_srli_epi32(U, kDrop), fraction);
        const __m128i fv = _mm_and_si128(_mm_srli_epi32(V, kDrop), fraction);
        U = _mm_add_epi32(U, stepU);
        V = _mm_add_epi32(V, stepV);
#if defined(__x86_64__)
        const uint64_t low = static_cast<uint64_t>(_mm_cvtsi128_si64(index));
        const uint64_t high = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(index, index)));
        const uint32_t* const p0 = texels + static_cast<uint32_t>(low);
        const uint32_t* const p1 = texels + (low >> 32);
        const uint32_t* const p2 = texels + static_cast<uint32_t>(high);
        const uint32_t* const p3 = texels + (high >> 32);
#else
        const uint32_t* const p0 = texels + static_cast<uint32_t>(_mm_cvtsi128_si32(index));
        const uint32_t* const p1 = texels + static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1)));
        const uint32_t* const p2 = texels + static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 2)));
        const uint32_t* const p3 = texels + static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 3)));
#endif
        const __m128i top01 = texelPairs(p0, p1), bottom01 = texelPairs(p0 + stride, p1 + stride);
        const __m128i top23 = texelPairs(p2, p3), bottom23 = texelPairs(p2 + stride, p3 + stride);
        const __m128i any = _mm_or_si128(_mm_or_si128(top01, bottom01), _mm_or_si128(top23, bottom23));
        // All sixteen mask bits are set only when the four lanes are entirely zero, colour as well
        // as alpha.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) continue;
        // Per pixel: [w00, w01] pairs for the left column, [w10, w11] for the right.
        const __m128i w11 = _mm_srli_epi32(_mm_mullo_epi16(fu, fv), kWeightBits);
        // The other weights are derived from w11 by subtraction, so its truncation cannot disturb
        // the total. With fu = 64 and fv = 128, w11 is 32, the top right weight 32, the bottom
        // left 96 and w00 96, which is 256 together.
        const __m128i w00 = _mm_add_epi32(_mm_sub_epi32(_mm_sub_epi32(one, fu), fv), w11);
        // The top weight goes in the low half and the bottom weight in the high half, matching the
        // order in which the texel rows are interleaved.
        const __m128i left = _mm_or_si128(w00, _mm_slli_epi32(_mm_sub_epi32(fv, w11), 16));
        const __m128i right = _mm_or_si128(_mm_sub_epi32(fu, w11), _mm_slli_epi32(w11, 16));
        // The shuffle constants 0x00, 0x55, 0xAA and 0xFF copy the weight pair of pixel 0, 1, 2 or
        // 3 into all lanes, so every channel of that pixel gets the same weights.
        const __m128i s0 = mixColumns(_mm_unpacklo_epi8(top01, bottom01), _mm_shuffle_epi32(left, 0x00),
                                      _mm_shuffle_epi32(right, 0x00), zero);
        const __m128i s1 = mixColumns(_mm_unpackhi_epi8(top01, bottom01), _mm_shuffle_epi32(left, 0x55),
                                      _mm_shuffle_epi32(right, 0x55), zero);
        const __m128i s2 = mixColumns(_mm_unpacklo_epi8(top23, bottom23), _mm_shuffle_epi32(left, 0xAA),
                                      _mm_shuffle_epi32(right, 0xAA), zero);
        const __m128i s3 = mixColumns(_mm_unpackhi_epi8(top23, bottom23), _mm_shuffle_epi32(left, 0xFF),
                                      _mm_shuffle_epi32(right, 0xFF), zero);
        // The mixed channels are at most 255, so the signed saturation of this pack never alters
        // them.
        __m128i p01 = _mm_packs_epi32(s0, s1), p23 = _mm_packs_epi32(s2, s3);
        if (M != Modulate::None) {
            p01 = div255(_mm_mullo_epi16(p01, factors));
            p23 = div255(_mm_mullo_epi16(p23, factors));
        }
        const __m128i src = _mm_packus_epi16(p01, p23);
        uint32_t* const out = dst + i;
        // Tested after modulation, so unlike the shortcut in fourAtATime it holds for every kind
        // of modulation.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(src, colours), ones)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), src);
            continue;
        }
        const __m128i inverse = _mm_srli_epi32(_mm_xor_si128(src, ones), kAlphaShift);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        const __m128i keepLo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverseAlphaLow(inverse)));
        const __m128i keepHi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverseAlphaHigh(inverse)));
        // Saturating, so a texel brighter than its alpha clips as the scalar blend does.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_adds_epu8(src, _mm_packus_epi16(keepLo, keepHi)));
    }
    return i;
}

// The entry for processors without AVX2, compiled with the file's ordinary instruction set.
template <Modulate M>
int64_t bilinearFourSse2(const SpanJob& job, uint32_t* dst, int64_t first, int64_t last, int64_t su, int64_t sv) {
    return bilinearFourBody<M>(job, dst, first, last, su, sv);
}

#if defined(__x86_64__) || defined(__i386__)
// x / 255 rounded, eight pixels' channels at once.
__attribute__((target("avx2"))) inline __m256i div255x8(__m256i x) {
    const __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(kRounding));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// The 256-bit unpacks work inside each 128-bit half separately, so one call mixes two pixels, one
// in each half.
__attribute__((target("avx2"))) inline __m256i mixColumnsx8(__m256i interleaved, __m256i left, __m256i right,
                                                            __m256i zero) {
    const __m256i l = _mm256_madd_epi16(_mm256_unpacklo_epi8(interleaved, zero), left);
    const __m256i r = _mm256_madd_epi16(_mm256_unpackhi_epi8(interleaved, zero), right);
    return _mm256_srli_epi32(_mm256_add_epi32(l, r), kWeightBits);
}

// Eight pixels at a time, the texel pairs gathered. Pixels 0, 1, 4, 5 are gathered together and
// 2, 3, 6, 7 together, so that after the in-lane unpacks and packs the pixels come out in order.
template <Modulate M>
__attribute__((target("avx2"))) int64_t bilinearEightAvx2(const SpanJob& job, uint32_t* dst, int64_t first,
                                                          int64_t last, int64_t su, int64_t sv) {
    constexpr int kWide = 8;
    const int64_t du64 = job.du, dv64 = job.dv;
    int64_t i = first;
    // Shorter ranges skip this set-up and go straight to the four-pixel body below.
    if (last - first >= kWide) {
        const int32_t su0 = static_cast<int32_t>(su), sv0 = static_cast<int32_t>(sv);
        const int32_t du = static_cast<int32_t>(du64), dv = static_cast<int32_t>(dv64);
        // Viewed as 64-bit elements, one gathered value holds a texel and its right neighbour. The
        // second pointer is one row further on, so the same indices fetch the lower pair.
        const long long* const top = reinterpret_cast<const long long*>(job.texels);
        const long long* const bottom = reinterpret_cast<const long long*>(job.texels + job.width);
        const Modulation& m = job.modulation;
        const __m256i zero = _mm256_setzero_si256();
        const __m256i ones = _mm256_set1_epi32(-1);
        const __m256i colours = _mm256_set1_epi32(static_cast<int>(~kAlphaOpaque));
        const __m256i one = _mm256_set1_epi32(static_cast<int>(kWeightOne));
        const __m256i fraction = _mm256_set1_epi32(static_cast<int>(kWeightOne - 1));
        const __m256i strideWeights = _mm256_set1_epi32((job.width << 16) | 1);
        const __m256i rowMask = _mm256_set1_epi32(static_cast<int>(0xFFFF0000u));
        const __m256i factors = _mm256_setr_epi16(
            static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b), static_cast<short>(m.a),
            static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b), static_cast<short>(m.a),
            static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b), static_cast<short>(m.a),
            static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b), static_cast<short>(m.a));
        __m256i U = _mm256_add_epi32(
            _mm256_set1_epi32(su0), _mm256_mullo_epi32(_mm256_set1_epi32(du), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        __m256i V = _mm256_add_epi32(
            _mm256_set1_epi32(sv0), _mm256_mullo_epi32(_mm256_set1_epi32(dv), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        const __m256i stepU = _mm256_set1_epi32(du * kWide), stepV = _mm256_set1_epi32(dv * kWide);
        constexpr int kDrop = kFractionBits - kWeightBits;
        for (; i + kWide <= last; i += kWide) {
            const __m256i uv = _mm256_or_si256(_mm256_srli_epi32(U, kFractionBits), _mm256_and_si256(V, rowMask));
            // Swaps the two middle quarters, giving index order 0, 1, 4, 5 and then 2, 3, 6, 7.
            // The weights fu and fv are not reordered, because the shuffles further down pick them
            // within each half.
            const __m256i index = _mm256_permute4x64_epi64(_mm256_madd_epi16(uv, strideWeights), _MM_SHUFFLE(3, 1, 2, 0));
            const __m128i indexA = _mm256_castsi256_si128(index), indexB = _mm256_extracti128_si256(index, 1);
            const __m256i fu = _mm256_and_si256(_mm256_srli_epi32(U, kDrop), fraction);
            const __m256i fv = _mm256_and_si256(_mm256_srli_epi32(V, kDrop), fraction);
            U = _mm256_add_epi32(U, stepU);
            V = _mm256_add_epi32(V, stepV);
            // The scale is 4 because the indices count 4-byte texels, although each gathered
            // element is 8 bytes wide.
            const __m256i topA = _mm256_i32gather_epi64(top, indexA, 4);
            const __m256i bottomA = _mm256_i32gather_epi64(bottom, indexA, 4);
            const __m256i topB = _mm256_i32gather_epi64(top, indexB, 4);
            const __m256i bottomB = _mm256_i32gather_epi64(bottom, indexB, 4);
            const __m256i any = _mm256_or_si256(_mm256_or_si256(topA, bottomA), _mm256_or_si256(topB, bottomB));
            if (_mm256_testz_si256(any, any)) continue;
            const __m256i w11 = _mm256_srli_epi32(_mm256_mullo_epi16(fu, fv), kWeightBits);
            const __m256i w00 = _mm256_add_epi32(_mm256_sub_epi32(_mm256_sub_epi32(one, fu), fv), w11);
            const __m256i left = _mm256_or_si256(w00, _mm256_slli_epi32(_mm256_sub_epi32(fv, w11), 16));
            const __m256i right = _mm256_or_si256(_mm256_sub_epi32(fu, w11), _mm256_slli_epi32(w11, 16));
            // s0 holds pixels 0 and 4, s1 pixels 1 and 5, s2 pixels 2 and 6, s3 pixels 3 and 7.
            // The two rounds of packing then put 0 to 3 in the low half and 4 to 7 in the high
            // half.
            const __m256i s0 = mixColumnsx8(_mm256_unpacklo_epi8(topA, bottomA), _mm256_shuffle_epi32(left, 0x00),
                                            _mm256_shuffle_epi32(right, 0x00), zero);
            const __m256i s1 = mixColumnsx8(_mm256_unpackhi_epi8(topA, bottomA), _mm256_shuffle_epi32(left, 0x55),
                                            _mm256_shuffle_epi32(right, 0x55), zero);
            const __m256i s2 = mixColumnsx8(_mm256_unpacklo_epi8(topB, bottomB), _mm256_shuffle_epi32(left, 0xAA),
                                            _mm256_shuffle_epi32(right, 0xAA), zero);
            const __m256i s3 = mixColumnsx8(_mm256_unpackhi_epi8(topB, bottomB), _mm256_shuffle_epi32(left, 0xFF),
                                            _mm256_shuffle_epi32(right, 0xFF), zero);
            __m256i p01 = _mm256_packs_epi32(s0, s1), p23 = _mm256_packs_epi32(s2, s3);
            if (M != Modulate::None) {
                p01 = div255x8(_mm256_mullo_epi16(p01, factors));
                p23 = div255x8(_mm256_mullo_epi16(p23, factors));
            }
            const __m256i src = _mm256_packus_epi16(p01, p23);
            uint32_t* const out = dst + i;
            // The mask has one bit for each of 32 bytes, so all of them set reads as -1.
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_or_si256(src, colours), ones)) == -1) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), src);
                continue;
            }
            const __m256i inverse = _mm256_srli_epi32(_mm256_xor_si256(src, ones), kAlphaShift);
            const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
            // Same spreading as inverseAlphaLow and inverseAlphaHigh, done in each half: the first
            // covers pixels 0, 1, 4 and 5, the second the others.
            const __m256i inverseLo = _mm256_shuffle_epi32(_mm256_unpacklo_epi16(inverse, inverse),
                                                           _MM_SHUFFLE(2, 2, 0, 0));
            const __m256i inverseHi = _mm256_shuffle_epi32(_mm256_unpackhi_epi16(inverse, inverse),
                                                           _MM_SHUFFLE(2, 2, 0, 0));
            const __m256i keepLo = div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inverseLo));
            const __m256i keepHi = div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inverseHi));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                                _mm256_adds_epu8(src, _mm256_packus_epi16(keepLo, keepHi)));
        }
    }
    // At most seven pixels remain after the wide loop. The four-pixel body draws one more group if
    // it can, from a position moved on by the pixels already drawn, and leaves no more than three
    // to the scalar loop.
    return bilinearFourBody<M>(job, dst, i, last, su + (i - first) * du64, sv + (i - first) * dv64);
}
#endif

template <Modulate M>
int64_t bilinearFour(const SpanJob& job, uint32_t* dst, int64_t first, int64_t last, int64_t su, int64_t sv) {
    // The lanes shift positions as unsigned values, so a negative start would yield a wrong index;
    // it is refused along with starts and steps too large for 32 bits.
    if (last - first < kLanes || !job.smallSteps || su < 0 || sv < 0 || su >= kLaneLimit || sv >= kLaneLimit)
        return first;
#if defined(__x86_64__) || defined(__i386__)
    // The processor is asked once per template instance and the answer kept. The test must come
    // before the call, since AVX2 instructions fault on a processor that lacks them.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return bilinearEightAvx2<M>(job, dst, first, last, su, sv);
#endif
    return bilinearFourSse2<M>(job, dst, first, last, su, sv);
}
#endif

// Clamped on both axes: where all four texels lie inside the rectangle no index is clamped.
template <Modulate M, BlendMode B>
void bilinearClampedSpan(const SpanJob& job, uint32_t* dst, int count, int64_t u, int64_t v) {
    const int64_t du = job.du, dv = job.dv;
    int64_t first = 0, last = count;
    // The range ends half a texel past the start of maxU, so the second neighbour is at most maxU.
    // With maxU 7, position 7.4 mixes texels 6 and 7, while 7.5 is already left to the clamping
    // loop.
    keepInside(u, du, job.inverseDu, (static_cast<int64_t>(job.minU) << kFractionBits) + kHalfTexel,
               (static_cast<int64_t>(job.maxU) << kFractionBits) + kHalfTexel, &first, &last);
    keepInside(v, dv, job.inverseDv, (static_cast<int64_t>(job.minV) << kFractionBits) + kHalfTexel,
               (static_cast<int64_t>(job.maxV) << kFractionBits) + kHalfTexel, &first, &last);
    // Also taken whenever the rectangle is a single texel wide or high, since its two limits then
    // coincide.
    if (first >= last) {
        bilinearSpan<false, false, M, B>(job, dst, count, u, v);
        return;
    }
    bilinearSpan<false, false, M, B>(job, dst, static_cast<int>(first), u, v);
    const uint32_t* const texels = job.texels;
    const int64_t stride = job.width;
    const Modulation factors = job.modulation;
    // The half texel is taken off once here, so the loops can shift su and sv directly into index
    // and weight. Calls to bilinearSpan need it added back, because neighbours subtracts it
    // itself.
    int64_t su = u + first * du - kHalfTexel, sv = v + first * dv - kHalfTexel;
    constexpr int kDrop = kFractionBits - kWeightBits;
#ifdef __SSE2__
    if (B == BlendMode::Normal) {
        // Both the position and first move on to where the vector loop stopped, so the scalar loop
        // picks up at the matching pixel.
        const int64_t done = bilinearFour<M>(job, dst, first, last, su, sv);
        su += (done - first) * du;
        sv += (done - first) * dv;
        first = done;
    }
#endif
    for (int64_t i = first; i < last; ++i) {
        // Reading one texel to the right and one row down needs no check, because keepInside held
        // both whole parts below maxU and maxV.
        const uint32_t* row0 = texels + (sv >> kFractionBits) * stride + (su >> kFractionBits);
        const uint32_t* row1 = row0 + stride;
        const uint32_t fu = static_cast<uint32_t>(su >> kDrop) & (kWeightOne - 1);
        const uint32_t fv = static_cast<uint32_t>(sv >> kDrop) & (kWeightOne - 1);
        su += du;
        sv += dv;
        const uint32_t texel = mixFour(row0[0], row0[1], row1[0], row1[1], fu, fv);
        if (B == BlendMode::Normal && texel == 0) continue;
        put<B>(dst + i, modulated<M>(texel, factors));
    }
    if (last < count)
        bilinearSpan<false, false, M, B>(job, dst + last, count - static_cast<int>(last), su + kHalfTexel,
                                         sv + kHalfTexel);
}

// Only spans clamped on both axes can use the split kernel; one repeating axis is enough to need
// the general loop. Any blend other than Additive gets the Normal kernel.
template <bool RepeatU, bool RepeatV, Modulate M>
SpanKernel pickLinearBlend(BlendMode blend) {
    if (!RepeatU && !RepeatV) {
        return blend == BlendMode::Additive ? bilinearClampedSpan<M, BlendMode::Additive>
                                            : bilinearClampedSpan<M, BlendMode::Normal>;
    }
    return blend == BlendMode::Additive ? bilinearSpan<RepeatU, RepeatV, M, BlendMode::Additive>
                                        : bilinearSpan<RepeatU, RepeatV, M, BlendMode::Normal>;
}

template <bool RepeatU, bool RepeatV, Modulate M>
SpanKernel pickBlend(BlendMode blend, bool linear) {
    if (linear) return pickLinearBlend<RepeatU, RepeatV, M>(blend);
    if (!RepeatU && !RepeatV) {
        return blend == BlendMode::Additive ? clampedSpan<M, BlendMode::Additive> : clampedSpan<M, BlendMode::Normal>;
    }
    return blend == BlendMode::Additive ? textureSpan<RepeatU, RepeatV, M, BlendMode::Additive>
                                        : textureSpan<RepeatU, RepeatV, M, BlendMode::Normal>;
}

// Each picker turns one more run-time value into a template argument, ending in a plain function
// pointer.
template <bool RepeatU, bool RepeatV>
SpanKernel pickModulation(Modulate m, BlendMode blend, bool linear) {
    switch (m) {
        case Modulate::None: return pickBlend<RepeatU, RepeatV, Modulate::None>(blend, linear);
        case Modulate::Uniform: return pickBlend<RepeatU, RepeatV, Modulate::Uniform>(blend, linear);
        default: return pickBlend<RepeatU, RepeatV, Modulate::PerChannel>(blend, linear);
    }
}

}  // namespace

// Prepares the values shared by all rows of a shape; du and dv are the fixed-point texel steps for
// one pixel to the right. The job keeps the sampler's texel pointer, so the texels must outlive
// it.
SpanJob SpanJob::make(const Sampler& s, const Modulation& m, int64_t du, int64_t dv) {
    SpanJob job;
    job.texels = s.texels;
    job.width = s.width;
    job.height = s.height;
    job.repeatU = s.repeatU;
    job.repeatV = s.repeatV;
    job.minU = s.minU;
    job.maxU = s.maxU;
    job.minV = s.minV;
    job.maxV = s.maxV;
    job.du = du;
    job.dv = dv;
    // The reciprocal spares keepInside a division on every row. A zero step stores 0, which is
    // never used because keepInside returns before reaching it.
    job.inverseDu = du != 0 ? 1.0 / static_cast<double>(du) : 0;
    job.inverseDv = dv != 0 ? 1.0 / static_cast<double>(dv) : 0;
    job.modulation = m;
    job.linear = s.linear;
#ifdef __SSE2__
    // The width limit comes from the 16-bit multiply-add that forms texel indices, which reads the
    // width as a signed value. The step limit keeps four steps below 2^30.
    job.smallSteps = std::llabs(du) < kLaneLimit / kLanes && std::llabs(dv) < kLaneLimit / kLanes && s.width <= INT16_MAX;
#endif
    // Picks the cheapest form that gives the right result. Four factors of 128, as from a white
    // tint at half opacity, count as Uniform, while 255, 128, 128, 255 need separate channels.
    if (m.r == pixel::kOpaque && m.g == pixel::kOpaque && m.b == pixel::kOpaque && m.a == pixel::kOpaque) {
        job.kind = Modulate::None;
    } else if (m.r == m.a && m.g == m.a && m.b == m.a) {
        job.kind = Modulate::Uniform;
    }
    return job;
}

// The choice depends only on the job and the blend mode, so one kernel serves every row of a
// shape, as textureConvex uses it.
SpanKernel pickSpanKernel(const SpanJob& job, BlendMode blend) {
    const bool linear = job.linear;
    if (job.repeatU) {
        return job.repeatV ? pickModulation<true, true>(job.kind, blend, linear)
                           : pickModulation<true, false>(job.kind, blend, linear);
    }
    return job.repeatV ? pickModulation<false, true>(job.kind, blend, linear)
                       : pickModulation<false, false>(job.kind, blend, linear);
}

}  // namespace raster
}  // namespace engine
