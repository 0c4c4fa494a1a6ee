// A picture ready to draw: premultiplied RGBA pixels, sizes, wrap modes, placeholder identity.
//
//   Texture2D::createWithImage(image[, name, alpha])   from a decoded picture: straight pixels are
//                                              premultiplied here, already premultiplied ones kept
//   Texture2D::createWithPixels(w, h, rgba)    from straight RGBA8 bytes, rows top-down
//   Texture2D::createPlaceholder(name, size)   a picture for one that is missing: its own colour, darker border
//   Texture2D::placeholderColor(name)          the colour a name gets (stable across runs)
//   Texture2D::borderColor(color)              the darker shade used for placeholder borders
//   setContentScaleFactor / getContentScaleFactor   pixels per design point (the director sets it)
//   getPixelsWide / getPixelsHigh / getContentSize  pixels, and points = pixels / factor
//   setWrap(u, v) / getWrapU / getWrapV        clamp or repeat on each axis
//   setFilter / getFilter                      nearest (the default: each pixel shows one texel) or
//                                              linear (scaled or turned pictures stay smooth, at
//                                              nearly twice the drawing cost)
//   isPlaceholder / getName / pixels / texel   identity and raw texels
//
// Texels are stored premultiplied (see PixelOps.h); `texel(x, y)` returns the packed value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Nearest, Linear };
// How a picture's colour bytes relate to its alpha.
enum class ImageAlpha { Straight, Premultiplied };

class Texture2D : public Ref {
public:
    static constexpr float kPlaceholderBorderPixels = 2;
    // Border colour = fill colour times this.
    static constexpr float kPlaceholderBorderShade = 0.5f;

    static Texture2D* createWithImage(const Image& image, const std::string& name = "",
                                      ImageAlpha alpha = ImageAlpha::Straight);
    static Texture2D* createWithPixels(int width, int height, const std::vector<uint8_t>& straightRgba,
                                       const std::string& name = "");
    // `size` is in design points; the pixels follow the content scale factor (at least 1 x 1).
    static Texture2D* createPlaceholder(const std::string& name, const Size& size);

    static Color3B placeholderColor(const std::string& name);
    static Color3B borderColor(const Color3B& color);

    static void setContentScaleFactor(float factor);
    static float getContentScaleFactor();

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const;
    Rect getPixelRect() const { return Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)); }

    void setWrap(TextureWrap u, TextureWrap v) {
        _wrapU = u;
        _wrapV = v;
    }
    TextureWrap getWrapU() const { return _wrapU; }
    TextureWrap getWrapV() const { return _wrapV; }
    void setFilter(TextureFilter filter) { _filter = filter; }
    TextureFilter getFilter() const { return _filter; }

    bool isPlaceholder() const { return _placeholder; }
    const std::string& getName() const { return _name; }
    const uint32_t* pixels() const { return _texels.data(); }
    uint32_t texel(int x, int y) const { return _texels[static_cast<size_t>(y) * _width + x]; }

private:
    Texture2D() = default;
    bool initWithPixels(int width, int height, const uint8_t* rgba, const std::string& name, ImageAlpha alpha);

    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _texels;
    TextureWrap _wrapU = TextureWrap::Clamp;
    TextureWrap _wrapV = TextureWrap::Clamp;
    TextureFilter _filter = TextureFilter::Nearest;
    bool _placeholder = false;
    std::string _name;
};

}  // namespace engine
