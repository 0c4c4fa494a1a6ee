/*
 * Turns drawing requests in design points into convex polygons in buffer pixels and hands them to
 * the raster functions, which write premultiplied packed colour into one shared buffer. Every
 * shape goes through the view transform, preceded by its own node transform when it has one;
 * textured shapes also build the inverse route, from a pixel back to a texel. The view and the
 * clip stack are read at the moment of each draw, so a change affects later calls only. Clearing
 * and overlays bypass both and touch the whole buffer. Reading back converts the buffer to
 * straight RGBA bytes, which also feed the picture and file output.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kTriangle = 3;

// Colours arrive straight; every fill packs them here once before its pixel loop, because the
// buffer and the blending work on premultiplied values.
uint32_t premultiplied(const Color4B& c) { return pixel::packPremultiplied(c.r, c.g, c.b, c.a); }

raster::Point toPoint(const raster::Affine& m, float x, float y) { return m.apply(x, y); }

// Integer texel bounds of [start, start + extent) inside a picture of `limit` texels.
void clampRange(float start, float extent, int limit, int* low, int* high) {
    *low = std::clamp(static_cast<int>(std::floor(start)), 0, limit - 1);
    *high = std::clamp(static_cast<int>(std::ceil(start + extent)) - 1, *low, limit - 1);
}

}  // namespace

// The buffer's size is computed from _width and _height, so those two members must stay declared
// before _pixels. A negative size counts as 0 and gives an empty buffer. The cast makes the
// product a size_t rather than an int.
Canvas::Canvas(int widthPixels, int heightPixels)
    : _width(std::max(0, widthPixels)),
      _height(std::max(0, heightPixels)),
      _pixels(static_cast<size_t>(_width) * _height, 0) {
    // An empty canvas has a zero side, which setDesignSize refuses, so its design size and view
    // keep their defaults.
    setDesignSize(Size(static_cast<float>(_width), static_cast<float>(_height)));
}

// Clip boxes already on the stack were converted to pixels with the earlier view and are not
// recomputed here.
void Canvas::setDesignSize(const Size& size) {
    if (size.width <= 0 || size.height <= 0) {
        logError("canvas: design size %gx%g ignored", size.width, size.height);
        return;
    }
    _designSize = size;
    // The negative y scale and the offset of _height turn y-up points into y-down rows. With a
    // 200x100 buffer and a 100x50 design size, the point (10, 10) lands at pixel (2 * 10, 100 - 2
    // * 10) = (20, 80).
    _view = AffineTransform{_width / size.width, 0, 0, -_height / size.height, 0, static_cast<float>(_height)};
}

// The surface copies the clip of this moment and borrows the buffer's pointer. It is therefore
// taken anew for each draw and must not be kept across a push or pop.
raster::Surface Canvas::surface() {
    raster::Surface s;
    s.pixels = _pixels.data();
    s.width = _width;
    s.height = _height;
    s.clip = _clips.empty() ? raster::PixelBox{0, 0, _width, _height} : _clips.back();
    return s;
}

// The right-hand factor applies first: local points to world, then world to pixels.
raster::Affine Canvas::localToPixel(const AffineTransform& toWorld) const {
    return raster::Affine::from(_view) * raster::Affine::from(toWorld);
}

void Canvas::clear(const Color4B& color) { std::fill(_pixels.begin(), _pixels.end(), premultiplied(color)); }

// Shared set-up for whole and partial sprites. It fills all four outputs and returns true, or
// returns false when nothing could show; callers must then draw nothing, since the outputs may be
// unset or only partly set.
bool Canvas::spriteMapping(const SpriteQuad& q, raster::Affine* pixelToTexel, raster::Sampler* sampler,
                           raster::Modulation* modulation, raster::Affine* toPixel) const {
    const Texture2D* texture = q.texture;
    if (!texture || q.size.width <= 0 || q.size.height <= 0 || q.opacity == 0) return false;
    *toPixel = localToPixel(q.toWorld);
    raster::Affine pixelToLocal;
    // A node scaled to zero on an axis has no inverse: it covers no area, and no pixel could be
    // traced back to a texel.
    if (!toPixel->invert(&pixelToLocal)) return false;

    // Local points to the quad's unit square: s to the right, t down from the top edge.
    const double sScale = (q.flipX ? -1.0 : 1.0) / q.size.width;
    // A flip starts at the far end and runs backwards. For a width of 10 with flipX, s = 1 - x /
    // 10, so x = 0 reads the right edge of the region and x = 10 the left.
    const double sStart = q.flipX ? 1.0 : 0.0;
    const double tScale = (q.flipY ? 1.0 : -1.0) / q.size.height;
    // Local y goes up while t goes down, so the unflipped case is the one that starts at 1: y = 0
    // is the bottom edge, t = 1.
    const double tStart = q.flipY ? 0.0 : 1.0;
    const Rect& r = q.textureRect;
    raster::Affine localToTexel;
    if (!q.rectRotated) {
        // Texel = origin + (s, t) * size. With a region at x = 32 that is 10 wide, s = 0.5 gives u
        // = 37.
        localToTexel = {sScale * r.size.width,
                        0,
                        0,
                        tScale * r.size.height,
                        r.origin.x + sStart * r.size.width,
                        r.origin.y + tStart * r.size.height};
    } else {
        // Stored turned clockwise: the shown left column runs along the stored top row.
        localToTexel = {0,
                        sScale * r.size.width,
                        -tScale * r.size.height,
                        0,
                        r.origin.x + (1 - tStart) * r.size.height,
                        r.origin.y + sStart * r.size.width};
    }
    *pixelToTexel = localToTexel * pixelToLocal;

    // textureRect keeps the size as shown, so a turned region 10 wide and 20 high takes up 20 by
    // 10 texels in the texture. The sampling limits must use that swapped size.
    const float footprintW = q.rectRotated ? r.size.height : r.size.width;
    const float footprintH = q.rectRotated ? r.size.width : r.size.height;
    sampler->texels = texture->pixels();
    sampler->width = texture->getPixelsWide();
    sampler->height = texture->getPixelsHigh();
    sampler->repeatU = texture->getWrapU() == TextureWrap::Repeat;
    sampler->repeatV = texture->getWrapV() == TextureWrap::Repeat;
    sampler->linear = texture->getFilter() == TextureFilter::Linear;
    // These limits keep sampling from reaching neighbours of the region in a shared texture. Both
    // ends are inclusive and partly covered texels count: start 3.5 with extent 4 gives 3 to 7,
    // while start 3 with extent 4 gives 3 to 6.
    clampRange(r.origin.x, footprintW, sampler->width, &sampler->minU, &sampler->maxU);
    clampRange(r.origin.y, footprintH, sampler->height, &sampler->minV, &sampler->maxV);

    // The colour factors carry the opacity too, because premultiplied colour has to shrink along
    // with its alpha. A white tint at opacity 128 gives 128 in all four factors.
    modulation->r = pixel::mul255(q.tint.r, q.opacity);
    modulation->g = pixel::mul255(q.tint.g, q.opacity);
    modulation->b = pixel::mul255(q.tint.b, q.opacity);
    modulation->a = q.opacity;
    return true;
}

void Canvas::drawTexturedQuad(const SpriteQuad& q) {
    raster::Affine map, toPixel;
    raster::Sampler sampler;
    raster::Modulation modulation;
    if (!spriteMapping(q, &map, &sampler, &modulation, &toPixel)) return;
    const raster::Point corners[4] = {toPoint(toPixel, 0, 0), toPoint(toPixel, q.size.width, 0),
                                      toPoint(toPixel, q.size.width, q.size.height), toPoint(toPixel, 0, q.size.height)};
    raster::textureConvex(surface(), corners, 4, map, sampler, modulation, q.blend);
}

// The fan is in the sprite's local points, and the mapping is still that of the whole quad, so
// cutting away a part does not shift or stretch the picture in what remains.
void Canvas::drawTexturedQuadPart(const SpriteQuad& q, const std::vector<Vec2>& fan) {
    if (fan.size() < kTriangle) return;
    raster::Affine map, toPixel;
    raster::Sampler sampler;
    raster::Modulation modulation;
    if (!spriteMapping(q, &map, &sampler, &modulation, &toPixel)) return;
    const raster::Surface target = surface();
    const raster::Point centre = toPoint(toPixel, fan[0].x, fan[0].y);
    // Each triangle joins fan[0] to two successive points, so n points give n - 2 triangles.
    // Points must follow the outline in order.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const raster::Point triangle[kTriangle] = {centre, toPoint(toPixel, fan[i].x, fan[i].y),
                                                   toPoint(toPixel, fan[i + 1].x, fan[i + 1].y)};
        raster::textureConvex(target, triangle, kTriangle, map, sampler, modulation, q.blend);
    }
}

void Canvas::drawTexturedTriangles(const TexturedTriangles& mesh) {
    const Texture2D* texture = mesh.texture;
    if (!texture || mesh.color.a == 0) return;
    // A uv is needed for each position because one index addresses both lists, and a count that is
    // not a multiple of three would make the last triangle read past the end. The whole mesh is
    // dropped in either case.
    if (mesh.uvs.size() != mesh.positions.size() || mesh.indices.size() % kTriangle != 0) {
        logError("canvas: mesh of %zu positions, %zu uvs and %zu indices skipped", mesh.positions.size(),
                 mesh.uvs.size(), mesh.indices.size());
        return;
    }
    const raster::Affine toPixel = localToPixel(mesh.toWorld);
    raster::Sampler sampler;
    sampler.texels = texture->pixels();
    sampler.width = texture->getPixelsWide();
    sampler.height = texture->getPixelsHigh();
    sampler.repeatU = texture->getWrapU() == TextureWrap::Repeat;
    sampler.repeatV = texture->getWrapV() == TextureWrap::Repeat;
    sampler.linear = texture->getFilter() == TextureFilter::Linear;
    // A mesh may address any part of its texture, so the upper limits are the last texel column
    // and row instead of a region's edges.
    sampler.maxU = sampler.width - 1;
    sampler.maxV = sampler.height - 1;
    raster::Modulation modulation;
    modulation.r = pixel::mul255(mesh.color.r, mesh.color.a);
    modulation.g = pixel::mul255(mesh.color.g, mesh.color.a);
    modulation.b = pixel::mul255(mesh.color.b, mesh.color.a);
    modulation.a = mesh.color.a;

    const raster::Surface target = surface();
    const int vertexCount = static_cast<int>(mesh.positions.size());
    bool reported = false;
    for (size_t i = 0; i < mesh.indices.size(); i += kTriangle) {
        raster::Point p[kTriangle], t[kTriangle];
        bool valid = true;
        for (int k = 0; k < kTriangle; ++k) {
            const int index = mesh.indices[i + k];
            // The check comes before either list is read. One bad corner drops its triangle alone;
            // the rest of the mesh still draws.
            if (index < 0 || index >= vertexCount) {
                valid = false;
                break;
            }
            p[k] = toPoint(toPixel, mesh.positions[index].x, mesh.positions[index].y);
            t[k] = {static_cast<double>(mesh.uvs[index].x) * sampler.width,
                    static_cast<double>(mesh.uvs[index].y) * sampler.height};
        }
        if (!valid) {
            // Logged once per call, so a badly broken mesh does not flood the log.
            if (!reported) logError("canvas: mesh index out of range, triangle skipped");
            reported = true;
            continue;
        }
        // Triangle corners as maps from (s, t) weights: pixel = P(s, t), texel = T(s, t).
        const raster::Affine weightsToPixel{p[1].x - p[0].x, p[1].y - p[0].y, p[2].x - p[0].x,
                                            p[2].y - p[0].y, p[0].x,          p[0].y};
        // Weights (0, 0), (1, 0) and (0, 1) give corners 0, 1 and 2 in both maps. Going from pixel
        // to weights and then to texel therefore hits each corner's own uv exactly and is linear
        // in between.
        const raster::Affine weightsToTexel{t[1].x - t[0].x, t[1].y - t[0].y, t[2].x - t[0].x,
                                            t[2].y - t[0].y, t[0].x,          t[0].y};
        raster::Affine pixelToWeights;
        // Corners on one line, or coinciding, cannot be inverted and enclose no area.
        if (!weightsToPixel.invert(&pixelToWeights)) continue;
        raster::textureConvex(target, p, kTriangle, weightsToTexel * pixelToWeights, sampler, modulation, mesh.blend);
    }
}

// The corners are transformed one by one, so a rotated or skewed node gives a true quadrilateral.
// Empty and negative sizes draw nothing, which drawPlaceholder relies on.
void Canvas::fillLocalRect(const raster::Affine& toPixel, const Rect& r, uint32_t color, BlendMode blend) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const raster::Point corners[4] = {
        toPoint(toPixel, r.getMinX(), r.getMinY()), toPoint(toPixel, r.getMaxX(), r.getMinY()),
        toPoint(toPixel, r.getMaxX(), r.getMaxY()), toPoint(toPixel, r.getMinX(), r.getMaxY())};
    raster::fillConvex(surface(), corners, 4, color, blend);
}

// The rectangle is already in world points, so the view alone is applied.
void Canvas::fillRect(const Rect& worldRect, const Color4B& color, BlendMode blend) {
    fillLocalRect(raster::Affine::from(_view), worldRect, premultiplied(color), blend);
}

void Canvas::fillQuad(const AffineTransform& toWorld, const Size& size, const Color4B& color, BlendMode blend) {
    fillLocalRect(localToPixel(toWorld), Rect(Vec2::ZERO, size), premultiplied(color), blend);
}

void Canvas::fillPolygon(const std::vector<Vec2>& worldPoints, const Color4B& color, BlendMode blend) {
    if (worldPoints.size() < kTriangle) return;
    const raster::Affine view = raster::Affine::from(_view);
    const raster::Surface target = surface();
    const uint32_t c = premultiplied(color);
    // Polygons that fit the fixed array go to the rasterizer in one call. Larger ones are split
    // into a fan from the first point, which covers the right area only because the polygon is
    // convex.
    if (worldPoints.size() <= static_cast<size_t>(raster::kMaxPolygonPoints)) {
        raster::Point points[raster::kMaxPolygonPoints];
        for (size_t i = 0; i < worldPoints.size(); ++i) points[i] = toPoint(view, worldPoints[i].x, worldPoints[i].y);
        raster::fillConvex(target, points, static_cast<int>(worldPoints.size()), c, blend);
        return;
    }
    const raster::Point first = toPoint(view, worldPoints[0].x, worldPoints[0].y);
    for (size_t i = 1; i + 1 < worldPoints.size(); ++i) {
        const raster::Point triangle[kTriangle] = {first, toPoint(view, worldPoints[i].x, worldPoints[i].y),
                                                   toPoint(view, worldPoints[i + 1].x, worldPoints[i + 1].y)};
        raster::fillConvex(target, triangle, kTriangle, c, blend);
    }
}

void Canvas::drawPlaceholder(const AffineTransform& toWorld, const Size& size, const Color3B& color, uint8_t opacity) {
    if (size.width <= 0 || size.height <= 0) return;
    const raster::Affine toPixel = localToPixel(toWorld);
    const uint32_t fill = premultiplied(Color4B(color, opacity));
    const uint32_t border = premultiplied(Color4B(Texture2D::borderColor(color), opacity));
    const float w = size.width, h = size.height;
    // The border is never thicker than half of either side, so opposite strips cannot overlap. At
    // 10x3 it is 1.5: the top and bottom strips fill the height, and the side strips and the
    // centre come out with height 0 and are skipped.
    const float b = std::min({kPlaceholderBorderPoints, w / 2, h / 2});
    // Five pieces that do not overlap, so a translucent placeholder stays even.
    fillLocalRect(toPixel, Rect(0, 0, w, b), border, BlendMode::Normal);
    fillLocalRect(toPixel, Rect(0, h - b, w, b), border, BlendMode::Normal);
    fillLocalRect(toPixel, Rect(0, b, b, h - 2 * b), border, BlendMode::Normal);
    fillLocalRect(toPixel, Rect(w - b, b, b, h - 2 * b), border, BlendMode::Normal);
    fillLocalRect(toPixel, Rect(b, b, w - 2 * b, h - 2 * b), fill, BlendMode::Normal);
}

void Canvas::drawLine(const Vec2& from, const Vec2& to, float widthPoints, const Color4B& color) {
    const raster::Affine view = raster::Affine::from(_view);
    const raster::Point a = toPoint(view, from.x, from.y), b = toPoint(view, to.x, to.y);
    // The stroke is built in pixels with one width for all directions, so when the two axes scale
    // differently their mean is used.
    const double scale = (std::fabs(view.a) + std::fabs(view.d)) / 2;
    const double half = std::max<double>(kMinLinePixels, widthPoints * scale) / 2;
    double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length > 0) {
        dx /= length;
        dy /= length;
    } else {
        // A line of no length has no direction; any unit vector will do, and the caps then make a
        // square dot. A width of 4 points at scale 2 gives half = 4 and a dot of 8x8 pixels.
        dx = 1;
        dy = 0;
    }
    // Square caps: the stroke reaches half its width past each end.
    const double ex = dx * half, ey = dy * half, nx = -dy * half, ny = dx * half;
    const raster::Point corners[4] = {{a.x - ex + nx, a.y - ey + ny},
                                      {b.x + ex + nx, b.y + ey + ny},
                                      {b.x + ex - nx, b.y + ey - ny},
                                      {a.x - ex - nx, a.y - ey - ny}};
    raster::fillConvex(surface(), corners, 4, premultiplied(color), BlendMode::Normal);
}

void Canvas::drawText(const AffineTransform& toWorld, const std::string& text, float size, const Color4B& color,
                      TextAlign align) {
    if (color.a == 0) return;
    const raster::Affine toPixel = localToPixel(toWorld);
    const uint32_t c = premultiplied(color);
    // Runs arrive in the text box's own space, so the node transform scales and rotates text just
    // as it does a filled rectangle.
    BitmapFont::forEachRun(text, size, align,
                           [&](const Rect& run) { fillLocalRect(toPixel, run, c, BlendMode::Normal); });
}

void Canvas::drawOverlay(const Color3B& color, uint8_t alpha) {
    if (alpha == 0) return;
    const uint32_t c = premultiplied(Color4B(color, alpha));
    for (uint32_t& p : _pixels) p = pixel::blendOver(p, c);
}

void Canvas::pushClipRect(const Rect& worldRect) {
    const raster::Affine view = raster::Affine::from(_view);
    const raster::Point a = toPoint(view, worldRect.getMinX(), worldRect.getMinY());
    const raster::Point b = toPoint(view, worldRect.getMaxX(), worldRect.getMaxY());
    auto edge = [](double v, int limit) {
        // A pixel belongs to the clip when its centre does. The same rounding gives the first
        // column inside and the first one past the end: 2.5 gives 2 and 2.6 gives 3. Two clips
        // that share an edge therefore neither overlap nor leave a gap. Clamping happens before
        // the cast so that a huge rectangle still fits an int.
        return static_cast<int>(std::clamp(std::ceil(v - 0.5), 0.0, static_cast<double>(limit)));
    };
    // The view flips y, so the rectangle's lower edge has the larger pixel y; min and max put the
    // edges back in order.
    raster::PixelBox box{edge(std::min(a.x, b.x), _width), edge(std::min(a.y, b.y), _height),
                         edge(std::max(a.x, b.x), _width), edge(std::max(a.y, b.y), _height)};
    const raster::PixelBox current = _clips.empty() ? raster::PixelBox{0, 0, _width, _height} : _clips.back();
    // Each entry is already cut by the ones below it, so drawing needs only the top one and a pop
    // restores the outer clip as it was.
    _clips.push_back(box.intersect(current));
}

void Canvas::popClipRect() {
    if (_clips.empty()) {
        logError("canvas: clip stack popped while empty");
        return;
    }
    _clips.pop_back();
}

// x and y must lie inside the buffer, as pixelAt does not check them.
Color4B Canvas::readPixel(int x, int y) const {
    uint8_t rgba[4];
    pixel::unpackStraight(pixelAt(x, y), rgba);
    return Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

namespace {
// Packed pixels hold R in the lowest byte: in memory on a little-endian machine they already are
// RGBA bytes.
void copyPacked(const uint32_t* from, size_t count, uint8_t* to) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(to, from, count * sizeof(uint32_t));
#else
    for (size_t i = 0; i < count; ++i, to += 4) {
        // Shifting gives the same order whatever the machine's byte order: 0x80402010 is written
        // as 10, 20, 40, 80 in hex.
        to[0] = static_cast<uint8_t>(from[i]);
        to[1] = static_cast<uint8_t>(from[i] >> 8);
        to[2] = static_cast<uint8_t>(from[i] >> 16);
        to[3] = static_cast<uint8_t>(from[i] >> 24);
    }
#endif
}
}  // namespace

std::vector<uint8_t> Canvas::readPixels() const {
    std::vector<uint8_t> bytes;
    readPixelsInto(&bytes);
    return bytes;
}

void Canvas::readPixelsInto(std::vector<uint8_t>* out) const {
    // resize keeps the old bytes where it can: every one of them is written below.
    out->resize(_pixels.size() * Image::kBytesPerPixel);
    uint8_t* bytes = out->data();
    const size_t count = _pixels.size();
    size_t i = 0;
    while (i < count) {
        // An opaque pixel is its own straight colour: runs of them are copied as they are. Only
        // translucent pixels need the division (clear ones become all zero).
        size_t end = i;
        while (end < count && pixel::alpha(_pixels[end]) == pixel::kOpaque) ++end;
        if (end > i) {
            copyPacked(&_pixels[i], end - i, bytes + i * Image::kBytesPerPixel);
            i = end;
            continue;
        }
        // The pixel at i is known not to be opaque here, because the run that started at it was
        // empty. Either branch moves i forward, so the loop ends.
        pixel::unpackStraight(_pixels[i], bytes + i * Image::kBytesPerPixel);
        ++i;
    }
}

// A canvas with a zero side gives a default Image, without calling initWithPixels.
Image Canvas::toImage() const {
    Image image;
    if (_width > 0 && _height > 0) image.initWithPixels(_width, _height, readPixels());
    return image;
}

bool Canvas::saveToFile(const std::string& path) const { return toImage().saveToFile(path); }

}  // namespace engine
