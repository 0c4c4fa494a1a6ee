// Text set with FreeType: the font file a label names, then the system faces for every character
// that file lacks (or for everything when it cannot be read).
//
//   LabelTrueType::render(fontFile, lines, pixelSize, align, out)
//       lays the lines out and draws them as coverage into out (white, alpha = coverage); false
//       when no face at all can be opened, so the caller falls back to the built-in face
//   LabelTrueType::systemFaces()       the system font files tried, in order
//
// A name that is empty or not a readable font file (a system font name such as "Arial") uses the
// system faces only; a named file that cannot be read is logged once. Lines are laid out one
// line height apart (the first face's), each line's width being its advances; the image is as
// wide as the widest line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/BitmapFont.h"

namespace engine {

struct TextImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight RGBA, rows top-down
};

class LabelTrueType {
public:
    static bool render(const std::string& fontFile, const std::vector<std::u32string>& lines, int pixelSize,
                       TextAlign align, TextImage* out);
    static const std::vector<std::string>& systemFaces();
};

}  // namespace engine
