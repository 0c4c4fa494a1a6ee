// A line (or lines) of text.
//
//   Label::createWithSystemFont(text, fontName, size[, dimensions[, hAlign]])
//   Label::createWithTTF(text, fontFile, size[, dimensions[, hAlign]])
//   Label::createWithBMFont(fntFile, text[, hAlign[, maxLineWidth[, imageOffset]]])
//   setString / getString             '\n' starts a new line
//   setFontName / getFontName         the font file (TTF) or system font name
//   setFontSize / getFontSize         the size in points (TTF and system fonts)
//   setTextColor / getTextColor       multiplied by the node's colour and opacity when drawn
//   setHorizontalAlignment(TextAlign) lines within the label's width
//   setDimensions(w, h) / getDimensions   a fixed box (0 on an axis: the text's own extent)
//   getKind()                         which factory made it
//   getFace()                         what actually draws the text (see below)
//   drawOn(canvas, nodeToWorld)       draw() calls it with the renderer's canvas
//
// Faces: a bitmap-font label draws the glyphs of its .fnt description from the font's page
// pictures, at the font's own size (its line height); characters the font lacks take no room.
// TTF and system-font labels are set with FreeType from the named font file, every character
// the file lacks (or all of them when it cannot be read) from the system faces (see
// LabelTrueType.h), so non-Latin text shows its own glyphs. When neither is available the
// built-in 5 x 7 face draws the text (BitmapFont.h).
//
// The content size is the fixed box where given, else the text's extent. Text is placed against
// the top of its box. The anchor is the centre.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/BitmapFont.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas;
class LabelBitmapFont;

class Label : public Node {
public:
    enum class Kind { SystemFont, TrueType, BitmapFont };
    enum class Face { BuiltIn, FontGlyphs, FreeType };
    static constexpr float kDefaultFontSize = 12.0f;
    static constexpr float kDefaultBitmapFontSize = 32.0f;

    ENGINE_CREATE_FUNC(Label)
    bool init() override;
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                       const Size& dimensions = Size::ZERO, TextAlign hAlign = TextAlign::Left);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                const Size& dimensions = Size::ZERO, TextAlign hAlign = TextAlign::Left);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextAlign hAlign = TextAlign::Left, float maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void setHorizontalAlignment(TextAlign align) { _align = align; }
    TextAlign getHorizontalAlignment() const { return _align; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    Kind getKind() const { return _kind; }
    Face getFace() const { return _face; }

    void drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    Label() = default;

private:
    static Label* make(Kind kind, const std::string& text, const std::string& font, float size, const Size& dimensions,
                       TextAlign align);
    void layout();
    Size layoutBitmapFont(const std::vector<std::u32string>& lines);
    Size layoutFreeType(const std::vector<std::u32string>& lines);

    // One glyph of a bitmap font: its page, its page rectangle (pixels) and where it sits in the
    // text's box (points, lower left corner, y up).
    struct GlyphQuad {
        const Texture2D* page;
        Rect pageRect;
        Rect local;
    };

    Kind _kind = Kind::SystemFont;
    std::string _text;
    std::string _fontName;
    float _fontSize = kDefaultFontSize;
    Color4B _textColor = Color4B::WHITE;
    TextAlign _align = TextAlign::Left;
    Size _dimensions;
    Face _face = Face::BuiltIn;
    Size _textSize;  // the text's own extent
    std::shared_ptr<const LabelBitmapFont> _bitmapFont;
    std::vector<GlyphQuad> _glyphs;
    RefPtr<Texture2D> _textPicture;
};

}  // namespace engine
