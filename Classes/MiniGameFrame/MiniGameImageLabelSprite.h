// A text drawn as a row of pictures, one per character, from a character-to-picture map its
// owner fills. Every number of the mini-game frame is one of these.
//
//   MiniGameImageLabelSprite::node()
//   mapTextWithImageName(character, picture)      a later picture for the same character wins
//   mapDigits(prefix)                             "0".."9" to prefix + digit + ".png"
//   setTextWithSpace(text, space, fileType, alignment)   replaces what the node shows
//   getSprites()                                  the pictures now shown, in text order
//
// Layout: the total is the sum of (picture width + space) over the pictures, so it carries one
// space after the last; the row starts at 0, -total/2 or -total (left, centre, right) and the
// picture at index i is placed at i * (its own width + space). A character with no picture is
// skipped (no picture, no width) and logged once per label and character.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// 0: the picture name is a file; anything else: a sprite-frame name.
using MiniGameImageLabelSpriteFileType = int;
constexpr MiniGameImageLabelSpriteFileType kMiniGameLabelFromFile = 0;
constexpr MiniGameImageLabelSpriteFileType kMiniGameLabelFromFrame = 1;

// 0 left, 1 centre, anything else right.
using MiniGameImageLabelSpriteTextAlignment = int;
constexpr MiniGameImageLabelSpriteTextAlignment kMiniGameLabelLeft = 0;
constexpr MiniGameImageLabelSpriteTextAlignment kMiniGameLabelCenter = 1;
constexpr MiniGameImageLabelSpriteTextAlignment kMiniGameLabelRight = 2;

class MiniGameImageLabelSprite : public engine::Node {
public:
    static MiniGameImageLabelSprite* node();

    void mapTextWithImageName(const std::string& character, const std::string& picture);
    void mapDigits(const std::string& prefix);
    void setTextWithSpace(const std::string& text, float space, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment);
    const engine::Vector<engine::Sprite*>& getSprites() const { return _sprites; }

private:
    MiniGameImageLabelSprite() = default;
    engine::Sprite* pictureFor(char character, MiniGameImageLabelSpriteFileType fileType);

    engine::Vector<engine::Sprite*> _sprites;
    std::map<std::string, std::string> _map;
    std::set<std::string> _reported;
};
