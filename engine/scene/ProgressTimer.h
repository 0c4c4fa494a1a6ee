// A progress timer: shows part of a picture, as a bar that grows along an axis or as a clockwise
// sweep around a centre.
//
//   ProgressTimer::create(sprite)                             shows the sprite's picture (kept as
//                                                             getSprite(); later changes show)
//   ProgressTimer::createWithTexture(texture[, rectPixels])   the picture (whole texture by default)
//   setType(Radial | Bar) / getType()                         Radial by default
//   setPercentage(0..100) / getPercentage()                   clamped; 0 shows nothing
//   setMidpoint(p)          bar: the edge it grows from (0 low, 1 high, 0.5 both ways);
//                           radial: the sweep's centre, in units of the picture's size
//   setBarChangeRate(r)     per axis, 1 grows with the percentage, 0 stays full
//   setReverseDirection(b)  radial only: sweep counter-clockwise
//   getVisibleFan()         the shown part as a fan polygon in local points
//   drawOn(canvas, nodeToWorld)   draws the shown part with the node's colour and opacity;
//                                 draw() calls it with the renderer's canvas
//
// The node's content size is the picture's size in points; its anchor is the centre, as a sprite's.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Canvas;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    static constexpr float kMinPercent = 0.0f;
    static constexpr float kMaxPercent = 100.0f;

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }
    static ProgressTimer* createWithTexture(Texture2D* texture);
    static ProgressTimer* createWithTexture(Texture2D* texture, const Rect& rectPixels, bool rotated = false);
    bool initWithTexture(Texture2D* texture, const Rect& rectPixels, bool rotated);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    void setPercentage(float percent);
    float getPercentage() const { return _percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getTextureRect() const { return _textureRect; }

    std::vector<Vec2> getVisibleFan() const;
    void drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    ProgressTimer() = default;

    RefPtr<Sprite> _sprite;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    bool _rectRotated = false;
    Type _type = Type::Radial;
    float _percentage = kMinPercent;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    bool _reverse = false;
};

}  // namespace engine
