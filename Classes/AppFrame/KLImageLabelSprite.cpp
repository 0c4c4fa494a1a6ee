/*
 * Turns a text into a row of sprites by looking up each character in a map that must be filled
 * beforehand. Every text change ends in setTextWithSpace, which drops the old row, makes the new
 * pictures while summing their widths, then places them by alignment. _pictures lists the same
 * sprites that are added as children, so both are emptied together.
 */
#include "AppFrame/KLImageLabelSprite.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

KLImageLabelSprite* KLImageLabelSprite::node() {
    auto* label = new (std::nothrow) KLImageLabelSprite();
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

void KLImageLabelSprite::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    for (engine::Sprite* picture : _pictures) picture->setColor(color);
}

engine::Sprite* KLImageLabelSprite::makePicture(const std::string& name, int fileType) {
    if (fileType == kKLImageLabelFromFile) return engine::Sprite::create(name);
    return engine::Sprite::createWithSpriteFrameName(name);
}

void KLImageLabelSprite::setText(const std::string& text) { setTextWithSpace(text, _space, _fileType, _alignment); }

void KLImageLabelSprite::mapTextWithImageName(const char* character, const char* pictureName) {
    if (!character || !pictureName) return;
    // Lookups use one byte at a time, so a key longer than one byte is never matched.
    _pictureMap[character] = pictureName;
}

// The file type and alignment given here serve this row only; setText goes back to the stored
// ones.
void KLImageLabelSprite::setTextWithSpace(const std::string& text, float space, int fileType, int alignment) {
    _space = text.size() <= 1 ? 0.0f : space;
    _shownText = text;

    _pictures.clear();
    removeAllChildrenWithCleanup(true);

    float total = 0;
    for (char c : text) {
        const std::string key(1, c);
        auto found = _pictureMap.find(key);
        if (found == _pictureMap.end()) {
            engine::log("picture label: no picture for '%s', left out", key.c_str());
            continue;
        }
        engine::Sprite* picture = makePicture(found->second, fileType);
        if (!picture) {
            engine::log("picture label: picture '%s' cannot be made, left out", found->second.c_str());
            continue;
        }
        _pictures.pushBack(picture);
        // Each picture counts with a gap after it, the last one too. Three pictures of width 10
        // with space 2 give 36, so a centred row starts at -18 and places them at -18, -6 and 6.
        total += picture->getContentSize().width + space;
    }

    setAnchorPoint(_pictureAnchor);
    float startX = 0;
    if (alignment == kKLImageLabelCenter) {
        startX = -total / 2;
    } else if (alignment != kKLImageLabelLeft) {
        startX = -total;
    }
    for (size_t j = 0; j < _pictures.size(); ++j) {
        engine::Sprite* picture = _pictures.at(j);
        picture->engine::Node::setAnchorPoint(_pictureAnchor);
        // The step comes from this picture's own width, so even spacing relies on pictures of
        // equal width.
        picture->setPosition(static_cast<float>(j) * (picture->getContentSize().width + space) + startX, 0);
        addChild(picture);
    }
}
