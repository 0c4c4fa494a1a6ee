// What the coin, level-up and pause dialogs share besides their shaded modal layer
// (AppFrame/ShadedModal.h): the board that pops in, the click sound, the close and the
// picture-digit labels.
//
//   UI_DialogKit::popIn(board)               scale kBoardStartScale -> 1 over kBoardPopSeconds
//   UI_DialogKit::playClick()                "sub_button.mp3", once
//   UI_DialogKit::numberedDigits(prefix, text, anchor)   a left-aligned digit row whose digit d
//                                            is the picture "<prefix><d + 1>.png", each picture
//                                            at that anchor
//   UI_DialogKit::closeWithClick(dialog)     the click sound, then the dialog leaves with clean-up
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class KLImageLabelSpriteFormated;

namespace UI_DialogKit {

constexpr float kShadeSeconds = 0.3f;
constexpr float kBoardStartScale = 0.3f;
constexpr float kBoardPopSeconds = 0.2f;
constexpr float kBoardX = 0.5f;   // of the design width
constexpr float kBoardY = 0.45f;  // of the design height
extern const char* const kClickSound;

engine::Vec2 boardCentre();
void popIn(engine::Node* board);
void playClick();
KLImageLabelSpriteFormated* numberedDigits(const char* prefix, const std::string& text,
                                           const engine::Vec2& pictureAnchor);
void closeWithClick(engine::Node* dialog);

}  // namespace UI_DialogKit
