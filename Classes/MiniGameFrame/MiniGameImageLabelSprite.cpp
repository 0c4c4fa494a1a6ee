/*
 * Turns a string into a row of child sprites, one byte at a time, through a map the owner has to
 * fill before setting a text. Setting a text drops the old row, looks each byte up through
 * pictureFor and sums the widths. Only then are the sprites placed, since centre and right
 * alignment need the total first. The map and the set of reported characters outlive the text, so
 * a label can be refilled.
 */
#include "MiniGameFrame/MiniGameImageLabelSprite.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/base/Log.h"

namespace {
constexpr int kDigitCount = 10;
}

MiniGameImageLabelSprite* MiniGameImageLabelSprite::node() {
    auto* label = new (std::nothrow) MiniGameImageLabelSprite();
    if (label) label->autorelease();
    return label;
}

void MiniGameImageLabelSprite::mapTextWithImageName(const std::string& character, const std::string& picture) {
    _map[character] = picture;
}

void MiniGameImageLabelSprite::mapDigits(const std::string& prefix) {
    for (int d = 0; d < kDigitCount; ++d) {
        const std::string digit = MiniGameUtil::convertIntToString(d);
        mapTextWithImageName(digit, prefix + digit + ".png");
    }
}

// Keys hold one byte, so a mapping stored under a longer string, such as a multi-byte UTF-8
// character, is never found here. The result may be null, and the caller skips it.
engine::Sprite* MiniGameImageLabelSprite::pictureFor(char character, MiniGameImageLabelSpriteFileType fileType) {
    const std::string key(1, character);
    auto found = _map.find(key);
    engine::Sprite* sprite = nullptr;
    if (found != _map.end()) {
        sprite = fileType == kMiniGameLabelFromFile ? engine::Sprite::create(found->second)
                                                    : engine::Sprite::createWithSpriteFrameName(found->second);
    }
    // A missing mapping and a picture that fails to load both end here. The insert runs only then,
    // and it reports success just the first time for a key.
    if (!sprite && _reported.insert(key).second) {
        engine::log("picture label: no picture for '%s', skipped", key.c_str());
    }
    return sprite;
}

void MiniGameImageLabelSprite::setTextWithSpace(const std::string& text, float space,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    _sprites.clear();
    removeAllChildrenWithCleanup(true);

    float total = 0;
    for (char c : text) {
        engine::Sprite* sprite = pictureFor(c, fileType);
        if (!sprite) continue;
        _sprites.pushBack(sprite);
        total += sprite->getContentSize().width + space;
    }

    setAnchorPoint(engine::Vec2::ZERO);
    float offset = 0;
    // Three pictures 20 wide with a space of 2 total 66: centred they sit at -33, -11 and 11,
    // right-aligned at -66, -44 and -22.
    if (alignment == kMiniGameLabelCenter) {
        offset = -total / 2;
    } else if (alignment != kMiniGameLabelLeft) {
        offset = -total;
    }
    for (size_t i = 0; i < _sprites.size(); ++i) {
        engine::Sprite* sprite = _sprites.at(i);
        sprite->setAnchorPoint(engine::Vec2::ZERO);
        sprite->setPosition(static_cast<float>(i) * (sprite->getContentSize().width + space) + offset, 0);
        addChild(sprite);
    }
}
