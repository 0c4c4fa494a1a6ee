// The software renderer: draws sprites, meshes, fills, text and overlays into an RGBA8 buffer.
//
//   Canvas(widthPixels, heightPixels)     a transparent buffer; design size = pixel size until set
//   setDesignSize(size)                   the design points the whole buffer shows (origin lower left, y up)
//   clear(color)                          every pixel, ignoring the clip
//   drawTexturedQuad(quad)                a sprite: texture rectangle, size, transform, tint, opacity, flips
//   drawTexturedQuadPart(quad, fan)       the part of a sprite inside a fan polygon (progress timers)
//   drawTexturedTriangles(mesh)           indexed triangles with texture coordinates (skeletons, particles)
//   fillRect / fillQuad / fillPolygon     solid colour (colour layers)
//   drawPlaceholder(toWorld, size, c)     a filled rectangle with a darker border
//   drawLine(from, to, width, color)      a straight stroke in world points (debug drawing)
//   drawText(toWorld, text, size, ...)    built-in bitmap font, see BitmapFont.h
//   drawOverlay(color, alpha)             the whole buffer, ignoring the clip (fade transitions)
//   pushClipRect(rect) / popClipRect()    scissor in design points, nested ones intersect
//   pixelAt / readPixel / readPixels      the contents (premultiplied packed, or straight RGBA;
//   readPixelsInto                        opaque and clear pixels cost no division)
//   toImage / saveToFile                  the contents as a picture, PNG with alpha
//
// All geometry is in design points with a node-to-world transform; the canvas maps world to pixels.
// Sampling follows each texture's filter, nearest texel or bilinear (see Rasterizer.h); blending is
// premultiplied source-over (or additive).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Image;
class Texture2D;

struct SpriteQuad {
    const Texture2D* texture = nullptr;
    // In texture pixels, origin at the picture's top-left. A rectangle larger than the picture
    // repeats it on axes whose wrap is Repeat, and stretches the edge texels on clamped axes.
    Rect textureRect;
    // The region is stored turned 90 degrees clockwise; textureRect's size is still the size as shown.
    bool rectRotated = false;
    // The quad spans (0, 0)-(size) in the node's local points.
    Size size;
    AffineTransform toWorld;
    Color3B tint = Color3B::WHITE;
    uint8_t opacity = 255;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Normal;
};

struct TexturedTriangles {
    const Texture2D* texture = nullptr;
    std::vector<Vec2> positions;  // local points
    std::vector<Vec2> uvs;        // 0..1 across the whole texture, v down
    std::vector<int> indices;     // three per triangle
    AffineTransform toWorld;
    Color4B color = Color4B::WHITE;  // tint and opacity
    BlendMode blend = BlendMode::Normal;
};

class Canvas {
public:
    static constexpr float kPlaceholderBorderPoints = 2;
    static constexpr float kMinLinePixels = 1;

    Canvas(int widthPixels, int heightPixels);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    void setDesignSize(const Size& size);
    Size getDesignSize() const { return _designSize; }
    // World (design points, y up) to buffer pixels (y down).
    const AffineTransform& getViewTransform() const { return _view; }

    void clear(const Color4B& color);
    void drawTexturedQuad(const SpriteQuad& quad);
    void drawTexturedQuadPart(const SpriteQuad& quad, const std::vector<Vec2>& fan);
    void drawTexturedTriangles(const TexturedTriangles& mesh);
    void fillRect(const Rect& worldRect, const Color4B& color, BlendMode blend = BlendMode::Normal);
    void fillQuad(const AffineTransform& toWorld, const Size& size, const Color4B& color,
                  BlendMode blend = BlendMode::Normal);
    // A convex polygon in world points.
    void fillPolygon(const std::vector<Vec2>& worldPoints, const Color4B& color, BlendMode blend = BlendMode::Normal);
    void drawPlaceholder(const AffineTransform& toWorld, const Size& size, const Color3B& color, uint8_t opacity = 255);
    void drawLine(const Vec2& from, const Vec2& to, float widthPoints, const Color4B& color);
    void drawText(const AffineTransform& toWorld, const std::string& text, float size, const Color4B& color,
                  TextAlign align = TextAlign::Left);
    void drawOverlay(const Color3B& color, uint8_t alpha);

    void pushClipRect(const Rect& worldRect);
    void popClipRect();
    size_t getClipDepth() const { return _clips.size(); }

    // x to the right, y down from the top row, in pixels.
    uint32_t pixelAt(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    Color4B readPixel(int x, int y) const;
    const uint32_t* pixels() const { return _pixels.data(); }
    std::vector<uint8_t> readPixels() const;
    // The same into `out`, whose memory is reused when it is large enough (no fill first).
    void readPixelsInto(std::vector<uint8_t>* out) const;
    Image toImage() const;
    bool saveToFile(const std::string& path) const;

private:
    raster::Surface surface();
    raster::Affine localToPixel(const AffineTransform& toWorld) const;
    bool spriteMapping(const SpriteQuad& quad, raster::Affine* pixelToTexel, raster::Sampler* sampler,
                       raster::Modulation* modulation, raster::Affine* toPixel) const;
    void fillLocalRect(const raster::Affine& toPixel, const Rect& local, uint32_t color, BlendMode blend);

    int _width;
    int _height;
    Size _designSize;
    AffineTransform _view;
    std::vector<uint32_t> _pixels;
    std::vector<raster::PixelBox> _clips;
};

}  // namespace engine
