// A line (or lines) of text, drawn with the renderer's built-in face whatever font is named.
//
//   Label::createWithSystemFont(text, fontName, size[, dimensions[, hAlign]])
//   Label::createWithTTF(text, fontFile, size[, dimensions[, hAlign]])
//   Label::createWithBMFont(fntFile, text[, hAlign[, maxLineWidth[, imageOffset]]])
//   setString / getString             '\n' starts a new line
//   setFontName / getFontName         kept for the record; the face is always the built-in one
//   setFontSize / getFontSize         the line height in points
//   setTextColor / getTextColor       multiplied by the node's colour and opacity when drawn
//   setHorizontalAlignment(TextAlign) lines within the label's width
//   setDimensions(w, h) / getDimensions   a fixed box (0 on an axis: the text's own extent)
//   getKind()                         which factory made it
//   drawOn(canvas, nodeToWorld)       draw() calls it with the renderer's canvas
//
// The content size is the fixed box where given, else the measured text. Text is placed against
// the top of its box. The anchor is the centre. A bitmap-font label takes its size from the
// font file's line height; a font file that cannot be read gives kDefaultBitmapFontSize.
#pragma once

#include <string>

#include "engine/render/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas;

class Label : public Node {
public:
    enum class Kind { SystemFont, TrueType, BitmapFont };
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
    void setFontName(const std::string& name) { _fontName = name; }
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

    void drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    Label() = default;

private:
    static Label* make(Kind kind, const std::string& text, const std::string& font, float size,
                       const Size& dimensions, TextAlign align);
    static float bitmapFontLineHeight(const std::string& fntFile);
    void layout();

    Kind _kind = Kind::SystemFont;
    std::string _text;
    std::string _fontName;
    float _fontSize = kDefaultFontSize;
    Color4B _textColor = Color4B::WHITE;
    TextAlign _align = TextAlign::Left;
    Size _dimensions;
};

}  // namespace engine
