// A bitmap font as a label draws it: the text description of a .fnt file and its page pictures.
//
//   LabelBitmapFont::load(fntFile)   parsed once per full path and shared; null (one log line)
//                                    when the file cannot be read or gives no line height
//   lineHeight() / base()            in page pixels
//   glyph(codepoint)                 where a character sits in its page, or null
//   kerning(first, second)           extra advance between a pair, in page pixels
//   page(index)                      the page's texture (a placeholder when its picture is missing)
//
// The file is read line by line: "common" gives lineHeight and base, "page id=N file=\"...\"" a
// page (resolved against the .fnt's folder), "char id=..." a glyph, "kerning first= second=
// amount=" a pair. Unknown lines and keys are skipped; numbers out of range make the glyph invalid.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // rectangle in the page, from its top left
    int xOffset = 0, yOffset = 0;             // from the pen to the rectangle's top left, y down
    int xAdvance = 0;
    int page = 0;
};

class LabelBitmapFont {
public:
    static std::shared_ptr<const LabelBitmapFont> load(const std::string& fntFile);
    // Tests: forget every parsed font.
    static void clearCache();

    float lineHeight() const { return _lineHeight; }
    float base() const { return _base; }
    const BitmapGlyph* glyph(uint32_t codepoint) const;
    int kerning(uint32_t first, uint32_t second) const;
    const Texture2D* page(int index) const;

private:
    bool parse(const std::string& text, const std::string& folder, const std::string& name);

    float _lineHeight = 0;
    float _base = 0;
    std::unordered_map<uint32_t, BitmapGlyph> _glyphs;
    std::map<std::pair<uint32_t, uint32_t>, int> _kerning;
    std::vector<RefPtr<Texture2D>> _pages;
};

}  // namespace engine
