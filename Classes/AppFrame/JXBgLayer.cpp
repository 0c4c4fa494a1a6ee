/*
 * Loads a picture through the texture cache and shows it as one sprite child that covers the
 * window. The file variants turn the name into a texture and pass it on, so the checks for a
 * missing picture sit in the texture variants. The scale is chosen once, at init; later swaps
 * change the texture alone.
 */
#include "AppFrame/JXBgLayer.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

JXBgLayer* JXBgLayer::layerWithFile(const std::string& file) {
    return layerWithTexture(engine::TextureCache::getInstance()->addImage(file));
}

JXBgLayer* JXBgLayer::layerWithTexture(engine::Texture2D* texture) {
    auto* layer = new (std::nothrow) JXBgLayer();
    if (layer && layer->initWithTexture(texture)) {
        layer->autorelease();
        return layer;
    }
    // Not yet autoreleased here, so a failed layer is freed directly; deleting null does nothing.
    delete layer;
    return nullptr;
}

bool JXBgLayer::initWithFile(const std::string& file) {
    return initWithTexture(engine::TextureCache::getInstance()->addImage(file));
}

bool JXBgLayer::initWithTexture(engine::Texture2D* texture) {
    if (!engine::Layer::init()) return false;
    if (!texture) {
        engine::log("background layer: no picture");
        return false;
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(sprite);
    sprite->setPosition(win.width / 2, win.height / 2);
    sprite->setScale(calculateFillScaleTimes(sprite->getContentSize()));
    _background = sprite;
    return true;
}

float JXBgLayer::calculateFillScaleTimes(const engine::Size& size) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float byWidth = win.width / size.width;
    const float byHeight = win.height / size.height;
    // The larger ratio leaves no gap: a 480 x 480 picture in a 960 x 640 window gives 2.0 and
    // 1.33, so 2.0 is used and 160 units are cut off at top and at bottom.
    return byWidth > byHeight ? byWidth : byHeight;
}

void JXBgLayer::setBackground(const std::string& file) {
    // Tested before loading, so a layer without a sprite loads nothing.
    if (_background) setBackground(engine::TextureCache::getInstance()->addImage(file));
}

void JXBgLayer::setBackground(engine::Texture2D* texture) {
    if (!_background || !texture) return;
    // The layer's rectangle stays whatever the new picture's size: the scale was chosen for it.
    const engine::Rect rect = _background->getTextureRect();
    _background->setTexture(texture);
    _background->setTextureRect(rect);
}

engine::Texture2D* JXBgLayer::getBackgroundTexture() const { return _background ? _background->getTexture() : nullptr; }
