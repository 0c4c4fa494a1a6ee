// Packed pixels and the blending arithmetic shared by the textures and the canvas.
//
//   packPremultiplied(r, g, b, a)   straight RGBA bytes -> one packed premultiplied pixel
//   unpackStraight(p, out)          packed premultiplied pixel -> straight RGBA bytes
//   channel(p, i) / pack(r,g,b,a)   byte access on packed pixels (R in the lowest byte)
//   mul255(x, y)                    x * y / 255, rounded
//   scalePixel(p, f)                every channel times f / 255 (opacity on a premultiplied pixel)
//   blendOver(dst, src)             source-over for premultiplied pixels
//   blendAdd(dst, src)              additive, saturating
//
// Pixels are packed as r | g << 8 | b << 16 | a << 24 in a uint32_t and hold premultiplied
// alpha: a 50 % white is (128, 128, 128, 128). Premultiplied source-over needs no division and
// leaves no dark fringes where transparent texels meet opaque ones.
#pragma once

#include <cstdint>

namespace engine {
namespace pixel {

constexpr uint32_t kRedBlueMask = 0x00FF00FFu;
constexpr uint32_t kOpaque = 255;

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }
inline uint32_t channel(uint32_t p, int i) { return (p >> (8 * i)) & 0xFFu; }
inline uint32_t alpha(uint32_t p) { return p >> 24; }

inline uint32_t mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t packPremultiplied(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return pack(mul255(r, a), mul255(g, a), mul255(b, a), a);
}

inline void unpackStraight(uint32_t p, uint8_t* out) {
    const uint32_t a = alpha(p);
    if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = (channel(p, i) * 255 + a / 2) / a;
        out[i] = static_cast<uint8_t>(c > 255 ? 255 : c);
    }
    out[3] = static_cast<uint8_t>(a);
}

// Two channels at a time: the red/blue and green/alpha byte pairs each fit in 16-bit lanes.
inline uint32_t scalePixel(uint32_t p, uint32_t f) {
    uint32_t rb = (p & kRedBlueMask) * f + 0x00800080u;
    uint32_t ga = ((p >> 8) & kRedBlueMask) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRedBlueMask)) >> 8) & kRedBlueMask;
    ga = (ga + ((ga >> 8) & kRedBlueMask)) & ~kRedBlueMask;
    return rb | ga;
}

inline uint32_t blendOver(uint32_t dst, uint32_t src) { return src + scalePixel(dst, kOpaque - alpha(src)); }

inline uint32_t blendAdd(uint32_t dst, uint32_t src) {
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t c = channel(dst, i) + channel(src, i);
        out |= (c > 255 ? 255u : c) << (8 * i);
    }
    return out;
}

}  // namespace pixel
}  // namespace engine
