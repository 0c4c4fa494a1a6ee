#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"

namespace engine {
namespace {

std::atomic<float> gContentScaleFactor{1.0f};

// Placeholder colours: bright enough to tell apart, never so dark the border vanishes.
constexpr float kPlaceholderSaturation = 0.65f;
constexpr float kPlaceholderValue = 0.9f;
constexpr uint32_t kHueSteps = 360;
constexpr float kHueSector = 60.0f;

// Reading the bytes as unsigned char gives the same hash whether plain char is signed or not, and
// the multiplication wraps modulo 2^32.
uint32_t stableHash(const std::string& text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

Color3B fromHsv(float hueDegrees, float saturation, float value) {
    const float chroma = value * saturation;
    const float sector = hueDegrees / kHueSector;
    const float x = chroma * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(sector) % 6) {
        case 0:
            r = chroma;
            g = x;
            break;
        case 1:
            r = x;
            g = chroma;
            break;
        case 2:
            g = chroma;
            b = x;
            break;
        case 3:
            g = x;
            b = chroma;
            break;
        case 4:
            r = x;
            b = chroma;
            break;
        default:
            r = chroma;
            b = x;
            break;
    }
    const float m = value - chroma;
    auto byte = [m](float c) { return static_cast<uint8_t>(std::lround((c + m) * 255)); };
    return Color3B(byte(r), byte(g), byte(b));
}

}  // namespace

// Zero, negative and NaN factors are ignored, so getContentSize can divide by the stored value
// without a check.
void Texture2D::setContentScaleFactor(float factor) {
    if (factor > 0) gContentScaleFactor.store(factor);
}

float Texture2D::getContentScaleFactor() { return gContentScaleFactor.load(); }

Size Texture2D::getContentSize() const {
    const float factor = getContentScaleFactor();
    return Size(_width / factor, _height / factor);
}

// The hash is reduced to a whole degree of hue, so two names can share a colour.
Color3B Texture2D::placeholderColor(const std::string& name) {
    return fromHsv(static_cast<float>(stableHash(name) % kHueSteps), kPlaceholderSaturation, kPlaceholderValue);
}

Color3B Texture2D::borderColor(const Color3B& c) {
    auto shade = [](uint8_t v) { return static_cast<uint8_t>(std::lround(v * kPlaceholderBorderShade)); };
    return Color3B(shade(c.r), shade(c.g), shade(c.b));
}

// Reads width * height pixels from rgba without checking its length; the caller guarantees it.
bool Texture2D::initWithPixels(int width, int height, const uint8_t* rgba, const std::string& name, ImageAlpha alpha) {
    _width = width;
    _height = height;
    _name = name;
    const size_t count = static_cast<size_t>(width) * height;
    _texels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = rgba + i * Image::kBytesPerPixel;
        if (alpha == ImageAlpha::Straight) {
            _texels[i] = pixel::packPremultiplied(p[0], p[1], p[2], p[3]);
        } else {
            // A colour byte above its alpha cannot come from premultiplying; capped, so blending
            // never overflows a channel.
            _texels[i] = pixel::pack(std::min(p[0], p[3]), std::min(p[1], p[3]), std::min(p[2], p[3]), p[3]);
        }
    }
    return true;
}

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& name, ImageAlpha alpha) {
    if (image.isEmpty()) {
        logError("texture: %s has no pixels", name.empty() ? "picture" : name.c_str());
        return nullptr;
    }
    Texture2D* texture = new (std::nothrow) Texture2D();
    if (!texture) return nullptr;
    texture->initWithPixels(image.getWidth(), image.getHeight(), image.getData().data(), name, alpha);
    texture->autorelease();
    return texture;
}

// Takes the default alpha mode, so the bytes are treated as straight and get premultiplied.
Texture2D* Texture2D::createWithPixels(int width, int height, const std::vector<uint8_t>& rgba, const std::string& name) {
    Image image;
    if (!image.initWithPixels(width, height, rgba)) return nullptr;
    return createWithImage(image, name);
}

Texture2D* Texture2D::createPlaceholder(const std::string& name, const Size& size) {
    const float factor = getContentScaleFactor();
    // At factor 2 a side of 10.3 points becomes 21 pixels, and one of 0.1 points rounds to 0 and
    // is raised to 1.
    const int width = std::max(1, static_cast<int>(std::lround(size.width * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * factor)));
    // Tested before the buffer below is sized; both sides are at least 1 here, so the unsigned
    // casts cannot wrap.
    if (static_cast<uint32_t>(width) > Image::kMaxDimension || static_cast<uint32_t>(height) > Image::kMaxDimension) {
        logError("texture: placeholder %s of %dx%d pixels is too large", name.c_str(), width, height);
        return nullptr;
    }
    const Color3B fill = placeholderColor(name);
    const Color3B border = borderColor(fill);
    const int edge = static_cast<int>(kPlaceholderBorderPixels);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * Image::kBytesPerPixel);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With an edge of 2, a picture at most 4 pixels wide or high is all border.
            const bool onBorder = x < edge || y < edge || x >= width - edge || y >= height - edge;
            const Color3B& c = onBorder ? border : fill;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * Image::kBytesPerPixel];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    }
    Texture2D* texture = createWithPixels(width, height, rgba, name);
    if (texture) texture->_placeholder = true;
    return texture;
}

}  // namespace engine
