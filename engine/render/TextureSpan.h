// The inner loops of textured drawing: one row of pixels sampled from a texture, tinted, blended.
//
//   SpanJob::make(sampler, modulation, du, dv)   what every row of one polygon shares
//   pickSpanKernel(job, blend)                   the loop specialised for wrap, modulation and blend
//   kernel(job, dst, count, u, v)                draws count pixels from dst on; (u, v) is the first
//                                                pixel's texel position in fixed point, stepping (du, dv)
//
// Nearest sampling: texel (u >> kTexelFractionBits, v >> kTexelFractionBits). Bilinear sampling
// mixes the four texels whose centres surround (u, v), by 8-bit weights. Clamped axes stay
// inside [minU, maxU] x [minV, maxV]; repeating axes wrap over the whole picture.
#pragma once

#include <cstdint>

#include "engine/render/BlendMode.h"
#include "engine/render/Rasterizer.h"

namespace engine {
namespace raster {

constexpr int kTexelFractionBits = 16;

// What the modulation does to a premultiplied texel, cheapest first.
enum class Modulate { None, Uniform, PerChannel };

struct SpanJob {
    const uint32_t* texels = nullptr;
    int width = 0, height = 0;  // width is also the row stride
    bool repeatU = false, repeatV = false;
    int minU = 0, maxU = 0, minV = 0, maxV = 0;
    int64_t du = 0, dv = 0;  // texel step per pixel to the right
    double inverseDu = 0, inverseDv = 0;
    Modulation modulation;
    Modulate kind = Modulate::PerChannel;
    bool smallSteps = false;  // steps and texel rows small enough for 32-bit lanes
    bool linear = false;

    static SpanJob make(const Sampler& sampler, const Modulation& modulation, int64_t du, int64_t dv);
};

using SpanKernel = void (*)(const SpanJob& job, uint32_t* dst, int count, int64_t u, int64_t v);

SpanKernel pickSpanKernel(const SpanJob& job, BlendMode blend);

}  // namespace raster
}  // namespace engine
