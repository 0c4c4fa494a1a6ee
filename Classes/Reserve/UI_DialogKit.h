// What the coin, level-up and pause dialogs share: the modal layer (it swallows every touch and
// stays put) holding a black shade that darkens, the board that pops in, the click sound, the
// picture-digit labels and the balance as the settings store holds it now.
//
//   UI_DialogKit::shadeBottom()              where the shade's bottom sits when the design's aspect
//                                            differs from the window's (0 when they agree)
//   UI_DialogKit::shadedModal(seconds[, size])   the modal layer and its shade (window-sized by
//                                            default) fading to kShadeOpacity; {} on failure
//   UI_DialogKit::popIn(board)               scale kBoardStartScale -> 1 over kBoardPopSeconds
//   UI_DialogKit::playClick()                "sub_button.mp3", once
//   UI_DialogKit::numberedDigits(prefix, text, anchor)   a left-aligned digit row whose digit d
//                                            is the picture "<prefix><d + 1>.png", each picture
//                                            at that anchor
//   UI_DialogKit::storedCoins()              "My_Coins" read from the store now
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class LayerColor;
class Node;
}
namespace JXUI {
class JXPopLayer;
}
class KLImageLabelSpriteFormated;

namespace UI_DialogKit {

constexpr uint8_t kShadeOpacity = 150;
constexpr float kShadeSeconds = 0.3f;
constexpr float kBoardStartScale = 0.3f;
constexpr float kBoardPopSeconds = 0.2f;
constexpr float kBoardX = 0.5f;   // of the design width
constexpr float kBoardY = 0.45f;  // of the design height
extern const char* const kClickSound;

struct Modal {
    JXUI::JXPopLayer* layer = nullptr;
    engine::LayerColor* shade = nullptr;
    explicit operator bool() const { return layer && shade; }
};

float shadeBottom();
Modal shadedModal(float fadeSeconds);
Modal shadedModal(float fadeSeconds, const engine::Size& shadeSize);
engine::Vec2 boardCentre();
void popIn(engine::Node* board);
void playClick();
KLImageLabelSpriteFormated* numberedDigits(const char* prefix, const std::string& text,
                                           const engine::Vec2& pictureAnchor);
int storedCoins();

}  // namespace UI_DialogKit
