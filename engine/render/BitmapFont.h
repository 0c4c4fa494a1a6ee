// The built-in text face: a 5 x 7 pixel font for ASCII 32..126, drawn as filled rectangles.
//
//   TextAlign                         left, centre or right within the text's box
//   BitmapFont::measure(text, size)   the box of the text; size is the line height in points
//   BitmapFont::forEachRun(...)       every lit horizontal run of font pixels, in the box's space
//   BitmapFont::glyph(codepoint)      the seven row masks of a character (bit 4 is the left column)
//
// The box's lower-left corner is (0, 0); lines run down from its top, '\n' starts a new line.
// Text is UTF-8; a character outside the table shows as a hollow box so it is still visible.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class BitmapFont {
public:
    static constexpr int kGlyphColumns = 5;
    static constexpr int kGlyphRows = 7;
    // One blank column between characters, one blank row between lines.
    static constexpr int kAdvanceColumns = kGlyphColumns + 1;
    static constexpr int kLineRows = kGlyphRows + 1;
    static constexpr uint32_t kFirstCharacter = 32;
    static constexpr uint32_t kLastCharacter = 126;

    static Size measure(const std::string& text, float size);
    static void forEachRun(const std::string& text, float size, TextAlign align,
                           const std::function<void(const Rect&)>& run);
    static const uint8_t* glyph(uint32_t codepoint);
};

}  // namespace engine
