// A sprite frame: a part of a texture to show, as sprites and frame animations use it.
//
//   SpriteFrame::create(file)                  the whole picture (through the texture cache)
//   SpriteFrame::create(file, rect)            a rectangle of it, in points
//   SpriteFrame::createWithTexture(texture[, rect[, rotated, offset, originalSize]])
//   getTexture / getRect / isRotated / getOffset / getOriginalSize
//   getRectInPixels                            the rectangle in texture pixels (content scale factor)
//
// Rectangles are in points with the origin at the picture's top-left corner. A rotated frame is
// stored turned 90 degrees clockwise in its texture; the rect keeps the size as shown. The original
// size is the untrimmed size; the offset moves the trimmed part from its centred place.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    Rect getRectInPixels() const;
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
