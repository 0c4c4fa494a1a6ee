/*
 * Shows one picture across the whole window. The file variants load through the texture cache and
 * pass the result to the texture variants, so the handling of a missing picture sits in one place.
 * _background stays null until set-up has made the sprite, and the later setters and getters check
 * for that.
 */
#include "MiniGameFrame/MiniGameBgLayer.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/TextureCache.h"

MiniGameBgLayer* MiniGameBgLayer::layerWithFile(const std::string& path) {
    return layerWithTexture(engine::TextureCache::getInstance()->addImage(path));
}

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(engine::Texture2D* texture) {
    auto* layer = new (std::nothrow) MiniGameBgLayer();
    if (layer && layer->initWithTexture(texture)) {
        layer->autorelease();
        return layer;
    }
    // A layer whose set-up failed was not yet given to the autorelease pool, so it is deleted
    // directly; deleting null does nothing.
    delete layer;
    return nullptr;
}

bool MiniGameBgLayer::initWithFile(const std::string& path) {
    return initWithTexture(engine::TextureCache::getInstance()->addImage(path));
}

bool MiniGameBgLayer::initWithTexture(engine::Texture2D* texture) {
    if (!Layer::init()) return false;
    // A picture that failed to load arrives here as null, and the factories then return null to
    // their caller.
    if (!texture) {
        engine::logError("mini-game background: no picture");
        return false;
    }
    _background = engine::Sprite::createWithTexture(texture);
    if (!_background) return false;
    addChild(_background, 0);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _background->setPosition(win.width / 2, win.height / 2);
    _background->setScale(MiniGameUtil::calculateFillScaleTimes(_background->getContentSize()));
    return true;
}

void MiniGameBgLayer::setBackground(const std::string& file) {
    setBackground(engine::TextureCache::getInstance()->addImage(file));
}

void MiniGameBgLayer::setBackground(engine::Texture2D* texture) {
    // A null texture leaves the current picture in place. Only the texture changes: position and
    // scale stay as set-up left them.
    if (_background && texture) _background->setTexture(texture);
}

engine::Texture2D* MiniGameBgLayer::getBackgroundTexture() const {
    return _background ? _background->getTexture() : nullptr;
}
