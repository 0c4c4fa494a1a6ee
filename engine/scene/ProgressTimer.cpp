/*
 * Draws a picture cut to a polygon that depends on a percentage. The init methods record which
 * texture and pixel rectangle to show, the setters keep their values in range, and getVisibleFan()
 * turns those values into a polygon at each draw, so a setter needs no redraw call or cached
 * shape. drawOn() then hands the polygon to the canvas with the picture, preferring the sprite's
 * current picture to the recorded one.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/ProgressShape.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Vec2 clampUnit(const Vec2& v) { return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)); }
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new (std::nothrow) ProgressTimer();
    if (p && p->initWithSprite(sprite)) {
        p->autorelease();
        return p;
    }
    // Not yet autoreleased here, so a failed object is deleted directly; deleting null after a
    // failed allocation does nothing.
    delete p;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !sprite->getTexture()) {
        logError("progress timer: no sprite with a picture");
        return false;
    }
    _sprite = sprite;
    const Rect r = sprite->getTextureRect();
    const float scale = Texture2D::getContentScaleFactor();
    // Sprites give their rectangle in points while the texture rectangle is kept in pixels: at a
    // scale factor of 2, a 50x40 point area becomes 100x80.
    if (!initWithTexture(sprite->getTexture(), Rect(r.origin * scale, r.size * scale), sprite->isTextureRectRotated()))
        return false;
    // Must follow initWithTexture(), which sets a size derived from the pixel rectangle; the
    // sprite's own content size replaces it.
    setContentSize(sprite->getContentSize());
    return true;
}

ProgressTimer* ProgressTimer::createWithTexture(Texture2D* texture) {
    // A null texture gets an empty rectangle, so the overload below can report it instead of it
    // being dereferenced here.
    return createWithTexture(texture, texture ? texture->getPixelRect() : Rect::ZERO);
}

ProgressTimer* ProgressTimer::createWithTexture(Texture2D* texture, const Rect& rectPixels, bool rotated) {
    auto* p = new (std::nothrow) ProgressTimer();
    if (p && p->initWithTexture(texture, rectPixels, rotated)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ProgressTimer::initWithTexture(Texture2D* texture, const Rect& rectPixels, bool rotated) {
    if (!texture) {
        logError("progress timer: no picture");
        return false;
    }
    _texture = texture;
    _textureRect = rectPixels;
    _rectRotated = rotated;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(rectPixels.size / Texture2D::getContentScaleFactor());
    return true;
}

void ProgressTimer::setPercentage(float percent) { _percentage = std::clamp(percent, kMinPercent, kMaxPercent); }
void ProgressTimer::setMidpoint(const Vec2& midpoint) { _midpoint = clampUnit(midpoint); }
void ProgressTimer::setBarChangeRate(const Vec2& rate) { _barChangeRate = clampUnit(rate); }

std::vector<Vec2> ProgressTimer::getVisibleFan() const {
    const Size size = _contentSize;
    // An empty fan is what tells drawOn() to draw nothing.
    if (_percentage <= kMinPercent) return {};
    if (_type == Type::Bar) {
        return ProgressShape::rectFan(ProgressShape::barRect(size, _midpoint, _barChangeRate, _percentage));
    }
    if (!_reverse) return ProgressShape::radialFan(size, _midpoint, _percentage);
    // Counter-clockwise: the clockwise sweep of the mirrored picture, mirrored back.
    std::vector<Vec2> fan = ProgressShape::radialFan(size, Vec2(1 - _midpoint.x, _midpoint.y), _percentage);
    for (Vec2& p : fan) p.x = size.width - p.x;
    return fan;
}

void ProgressTimer::drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const {
    const std::vector<Vec2> fan = getVisibleFan();
    if (fan.empty() || !_texture) return;
    SpriteQuad quad;
    quad.texture = _texture.get();
    quad.textureRect = _textureRect;
    quad.rectRotated = _rectRotated;
    // If the sprite has lost its texture, the values recorded at init stay in use.
    if (_sprite && _sprite->getTexture()) {
        // The sprite may have changed its picture since.
        const Rect r = _sprite->getTextureRect();
        const float scale = Texture2D::getContentScaleFactor();
        quad.texture = _sprite->getTexture();
        quad.textureRect = Rect(r.origin * scale, r.size * scale);
        quad.rectRotated = _sprite->isTextureRectRotated();
        quad.flipX = _sprite->isFlippedX();
        quad.flipY = _sprite->isFlippedY();
    }
    // Size, tint and opacity are the timer's own, so changing them on the sprite has no effect
    // here.
    quad.size = _contentSize;
    quad.toWorld = nodeToWorld;
    quad.tint = _color;
    quad.opacity = _opacity;
    canvas.drawTexturedQuadPart(quad, fan);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    drawOn(renderer.canvas(), nodeToWorld);
}

}  // namespace engine
