// A sprite: a node that shows a rectangle of a texture, tinted, faded, flipped, blended.
//
// Create      Sprite::create() (no picture, size 0); create(file) (null when the picture is missing
//             and placeholders are off); create(file, rect); createWithTexture(texture[, rect]);
//             createWithSpriteFrame(frame); createWithSpriteFrameName(name)
//             createSubclass<T>(file): a subclass whose initWithFile fails gives null
// Init        init(); virtual initWithFile(file); initWithTexture(texture, rect, rotated);
//             initWithSpriteFrame(frame)
// Picture     setTexture(texture or file): the whole new picture becomes the rectangle and its size
//             the content size (a missing file changes nothing, placeholders on or off); only
//             setTextureRect or a sprite frame gives another size; getTexture; setTextureRect(rect[, rotated, untrimmedSize]) in points:
//             a rectangle larger than the picture repeats it where the texture wraps with Repeat;
//             getTextureRect; isTextureRectRotated
// Frames      setSpriteFrame(frame) / setDisplayFrame(frame); setSpriteFrame(name);
//             getSpriteFrame(); isFrameDisplayed(frame); frame animations (Animate) drive it
// Look        setFlippedX / setFlippedY / isFlippedX / isFlippedY; setColor / setOpacity (its own,
//             not passed to children); setBlendFunc(BlendMode::Normal / Additive)
//
// Content size = the rectangle's size in points (picture pixels / content scale factor). Anchor
// (0.5, 0.5). A placeholder picture is drawn as a filled rectangle in its colour, darker border.
#pragma once

#include <string>

#include "engine/actions/AnimationFrameTarget.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node, public AnimationFrameTarget {
public:
    ENGINE_CREATE_FUNC(Sprite)
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // For subclasses that initialise from a file: null when initWithFile fails.
    template <class T>
    static T* createSubclass(const std::string& file) {
        T* p = new (std::nothrow) T();
        if (p && p->initWithFile(file)) {
            p->autorelease();
            return p;
        }
        delete p;
        return nullptr;
    }

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithTexture(Texture2D* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // --- picture
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return _texture.get(); }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    // --- frames
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // A frame of what the sprite shows now (texture, rect, offset).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    void setDisplayFrameFor(Ref* frame) override;
    Ref* getDisplayFrameForAnimation() override;

    // --- look
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(BlendMode mode) { _blend = mode; }
    BlendMode getBlendFunc() const { return _blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    Sprite();

private:
    AffineTransform quadToNode() const;

    RefPtr<Texture2D> _texture;
    Rect _rect;  // points, origin at the picture's top-left
    bool _rectRotated = false;
    Vec2 _frameOffset;  // trimmed frames: where the rectangle sits inside the content size
    bool _flippedX = false;
    bool _flippedY = false;
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
