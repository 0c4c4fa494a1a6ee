/*
 * Builds a textured quad afresh on each draw from a rectangle kept in points. Giving the sprite a
 * picture or a frame leads to setTextureRect(), which stores the rectangle, sets the content size
 * and clears the frame offset; setSpriteFrame() then puts the frame's own offset in. draw() reads
 * that state, converts the rectangle to texels and hands the quad to the canvas, after cutting
 * large repeating rectangles down to what is seen.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

// At a scale factor of 2, (10, 20, 30, 40) in points becomes (20, 40, 60, 80) in texels.
Rect toPixels(const Rect& r) {
    const float f = Texture2D::getContentScaleFactor();
    return Rect(r.origin.x * f, r.origin.y * f, r.size.width * f, r.size.height * f);
}

Color3B tinted(const Color3B& c, const Color3B& tint) {
    // Adding 127 rounds to the nearest value, and a tint of 255 leaves a channel as it was: (200 *
    // 255 + 127) / 255 = 200.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return Color3B(mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b));
}

// floor brings negative values into [0, extent) as well: with extent 64, 150 gives 22 and -10
// gives 54.
double wrapInto(double value, int extent) { return value - std::floor(value / extent) * extent; }

// One axis of a repeating quad cut down to the part the canvas shows: [low, high) of the quad's
// local extent; the texel start moves with it and is brought back into the first tile.
struct AxisCut {
    float low = 0, high = 0;
};

bool visibleSpan(float lo, float hi, float extent, AxisCut* cut) {
    // Rounded outwards so a partly seen edge is kept, then clamped to the quad: 10.3 to 50.2 in an
    // extent of 1000 gives 10 to 51.
    cut->low = std::max(0.0f, std::floor(lo));
    cut->high = std::min(extent, std::ceil(hi));
    return cut->high > cut->low;
}

// A rectangle many times larger than its picture (a ground strip across the whole level) is drawn
// only where it is seen, so neither the quad nor its texel coordinates grow with the level.
bool cropToVisible(SpriteQuad& q, const Rect& visibleWorld) {
    // Returns false when there is nothing to draw; otherwise q is left whole or trimmed in place.
    // Both sides of the size tests are in texels.
    const Texture2D* t = q.texture;
    const bool cutU = t->getWrapU() == TextureWrap::Repeat && q.textureRect.size.width > t->getPixelsWide();
    const bool cutV = t->getWrapV() == TextureWrap::Repeat && q.textureRect.size.height > t->getPixelsHigh();
    // The cuts below pair local x with texture u and y with v, which does not hold for a rotated
    // rectangle, so that one stays whole.
    if (q.rectRotated || (!cutU && !cutV)) return true;
    const Rect local = q.toWorld.inverse().apply(visibleWorld);
    // A NaN would slip through the max and min in visibleSpan() and come out as the full extent.
    if (!std::isfinite(local.origin.x) || !std::isfinite(local.origin.y)) return false;
    Vec2 shift;
    if (cutU) {
        AxisCut c;
        if (!visibleSpan(local.getMinX(), local.getMaxX(), q.size.width, &c)) return false;
        // Texels per point. A strip 1000 points wide with a 64-texel tile and k = 1, seen from 130
        // to 450, starts at texel 130, wrapped to 2, with width 320 and shift 130.
        const double k = static_cast<double>(q.textureRect.size.width) / q.size.width;
        // Flipped, the first texel lies at the quad's right edge, so the same strip starts at 1000
        // - 450 = 550, wrapped to 38.
        const double start = q.textureRect.origin.x + (q.flipX ? q.size.width - c.high : c.low) * k;
        q.textureRect.origin.x = static_cast<float>(wrapInto(start, t->getPixelsWide()));
        q.textureRect.size.width = static_cast<float>((c.high - c.low) * k);
        // Changed last, because k and start need the full width.
        q.size.width = c.high - c.low;
        shift.x = c.low;
    }
    if (cutV) {
        AxisCut c;
        if (!visibleSpan(local.getMinY(), local.getMaxY(), q.size.height, &c)) return false;
        // With k = 1, a quad 300 high seen from 50 to 150 starts 300 - 150 = 150 texels down,
        // wrapped to 22 in a 64-texel tile.
        const double k = static_cast<double>(q.textureRect.size.height) / q.size.height;
        // Texels run down from the top edge, local y runs up.
        const double start = q.textureRect.origin.y + (q.flipY ? c.low : q.size.height - c.high) * k;
        q.textureRect.origin.y = static_cast<float>(wrapInto(start, t->getPixelsHigh()));
        q.textureRect.size.height = static_cast<float>((c.high - c.low) * k);
        q.size.height = c.high - c.low;
        shift.y = c.low;
    }
    // The shift is in the quad's local space, so it multiplies on the right; the cut piece then
    // lands where it lay in the full quad.
    q.toWorld = q.toWorld * AffineTransform::translation(shift.x, shift.y);
    return true;
}

}  // namespace

Sprite::Sprite() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

Sprite* Sprite::create(const std::string& file) { return createSubclass<Sprite>(file); }

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    // On success the autorelease pool takes over this reference, so a caller that keeps the sprite
    // must retain it or give it a parent.
    Sprite* s = new (std::nothrow) Sprite();
    if (s && s->initWithFile(file, rect)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* s = new (std::nothrow) Sprite();
    if (s && s->initWithTexture(texture)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* s = new (std::nothrow) Sprite();
    if (s && s->initWithTexture(texture, rect, rotated)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = new (std::nothrow) Sprite();
    if (s && s->initWithSpriteFrame(frame)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // An unknown name gives a null frame, which fails the init and so returns null.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::getInstance()->addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

// Passes on to the virtual rectangle version, so a subclass overriding that one also catches
// sprites made from files.
bool Sprite::initWithTexture(Texture2D* texture) {
    return texture && initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    // init() runs before the picture is stored: an override in a subclass finds no texture yet on
    // a new sprite, and returning false there makes creation fail.
    if (!texture || !init()) return false;
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

// --- picture

void Sprite::setTexture(Texture2D* texture) {
    // Null drops the picture but keeps the rectangle and content size; draw() then shows nothing.
    _texture = texture;
    // A new picture shows whole at its own size: a rectangle kept from the old one would crop or
    // stretch it, and sizes derived from the content size would still be the old picture's.
    if (texture) setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A placeholder stands in for a missing picture when a sprite is made; a swap to one changes nothing.
    if (!texture || texture->isPlaceholder()) {
        logError("sprite: no picture %s to show", file.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    _frameOffset = Vec2::ZERO;
    setContentSize(untrimmedSize);
}

// --- frames

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logError("sprite: no frame to show");
        return;
    }
    // Stored directly, since setTexture() would first reset the rectangle to the whole picture.
    _texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect(), which zeroes the offset.
    _frameOffset = frame->getOffset();
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // A new autoreleased frame on each call, or null without a texture, so compare frames by
    // content and not by pointer.
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _frameOffset, _contentSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect;
}

void Sprite::setDisplayFrameFor(Ref* frame) {
    if (auto* f = dynamic_cast<SpriteFrame*>(frame)) setSpriteFrame(f);
}

Ref* Sprite::getDisplayFrameForAnimation() { return getSpriteFrame(); }

// --- drawing

AffineTransform Sprite::quadToNode() const {
    // Centres the trimmed rectangle in the content size, then adds the offset: content 100 x 80,
    // rectangle 60 x 40 and offset (5, -10) give (25, 10).
    const Vec2 origin((_contentSize.width - _rect.size.width) / 2 + _frameOffset.x,
                      (_contentSize.height - _rect.size.height) / 2 + _frameOffset.y);
    return AffineTransform::translation(origin.x, origin.y);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    // The size test also keeps cropToVisible() from dividing by zero.
    if (!_texture || _opacity == 0 || _rect.size.width <= 0 || _rect.size.height <= 0) return;
    const AffineTransform toWorld = nodeToWorld * quadToNode();
    if (_texture->isPlaceholder()) {
        renderer.canvas().drawPlaceholder(toWorld, _rect.size,
                                          tinted(Texture2D::placeholderColor(_texture->getName()), _color), _opacity);
        return;
    }
    SpriteQuad q;
    q.texture = _texture.get();
    // Texels here but points in q.size; cropToVisible() relates the two through k.
    q.textureRect = toPixels(_rect);
    q.rectRotated = _rectRotated;
    q.size = _rect.size;
    q.toWorld = toWorld;
    q.tint = _color;
    q.opacity = _opacity;
    q.flipX = _flippedX;
    q.flipY = _flippedY;
    q.blend = _blend;
    // Comes after the fields are filled, as it reads the flips, sizes and transform and rewrites
    // some of them.
    if (!cropToVisible(q, renderer.getVisibleWorldRect())) return;
    renderer.canvas().drawTexturedQuad(q);
}

}  // namespace engine
