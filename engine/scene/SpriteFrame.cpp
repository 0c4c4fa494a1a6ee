/*
 * Makes frames that pair a texture with a rectangle and its trimming data. The factories narrow
 * down to the five-argument createWithTexture(), the one place that allocates, and a null texture
 * gives a null frame. At static initialisation it also registers the loader that animations use
 * for picture files.
 */
#include "engine/scene/SpriteFrame.h"

#include <new>

#include "engine/actions/Animation.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
Rect wholePicture(const Texture2D* texture) { return Rect(Vec2::ZERO, texture->getContentSize()); }

// Frame animations built from picture files get their frames from here.
[[maybe_unused]] const bool kFileFramesRegistered = [] {
    Animation::setFileFrameLoader([](const std::string& file) -> Ref* { return SpriteFrame::create(file); });
    return true;
}();
}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    // Tested here because wholePicture() reads the texture's size.
    return texture ? createWithTexture(texture, wholePicture(texture)) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // An original size equal to the rectangle, with no offset, means an untrimmed frame.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    if (!texture) return nullptr;
    SpriteFrame* frame = new (std::nothrow) SpriteFrame();
    if (!frame) return nullptr;
    // The frame holds its own reference, so the texture outlives its removal from the cache.
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

Rect SpriteFrame::getRectInPixels() const {
    // Read on each call: at factor 2, (8, 4, 32, 16) becomes (16, 8, 64, 32).
    const float f = Texture2D::getContentScaleFactor();
    return Rect(_rect.origin.x * f, _rect.origin.y * f, _rect.size.width * f, _rect.size.height * f);
}

}  // namespace engine
