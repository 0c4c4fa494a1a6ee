/*
 * Turns a string into something drawable in two stages. layout() splits the text into lines,
 * measures it and leaves positioned glyph quads, one rendered text picture, or just a size for the
 * canvas's built-in font; _face records which. drawOn() later reads that result, aligns it inside
 * the content size and tints it, measuring nothing itself. Code that changes the text, font, size
 * or dimensions therefore has to run layout() again before the next draw.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LabelBitmapFont.h"
#include "engine/scene/LabelTrueType.h"

namespace engine {

namespace {
constexpr float kFullChannel = 255.0f;

// Starts with one empty line, so the result is never empty, which layoutBitmapFont relies on. A
// trailing newline adds an empty last line: "a\n" gives two lines.
std::vector<std::u32string> splitLines(const std::string& text) {
    std::vector<std::u32string> lines(1);
    for (char32_t c : Utf::utf8ToCodePoints(text)) {
        if (c == U'\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    return lines;
}

// Fraction of the spare width placed left of the text.
float alignShare(TextAlign align) { return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f; }
}  // namespace

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    layout();
    return true;
}

// Writes the fields directly instead of through the setters, so the finished label is laid out
// once, after all of them are in place.
Label* Label::make(Kind kind, const std::string& text, const std::string& font, float size, const Size& dimensions,
                   TextAlign align) {
    Label* l = Label::create();
    if (!l) return nullptr;
    l->_kind = kind;
    l->_fontName = font;
    l->_fontSize = size > 0 ? size : kDefaultFontSize;
    l->_dimensions = dimensions;
    l->_align = align;
    l->_text = text;
    l->layout();
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float size,
                                   const Size& dimensions, TextAlign hAlign) {
    return make(Kind::SystemFont, text, fontName, size, dimensions, hAlign);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size, const Size& dimensions,
                            TextAlign hAlign) {
    return make(Kind::TrueType, text, fontFile, size, dimensions, hAlign);
}

// The unnamed float and Vec2 arguments are ignored. If the font does not load, the label is still
// created and layout() falls back to the built-in face.
Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextAlign hAlign, float, const Vec2&) {
    std::shared_ptr<const LabelBitmapFont> font = LabelBitmapFont::load(fntFile);
    Label* l = Label::create();
    if (!l) return nullptr;
    l->_kind = Kind::BitmapFont;
    l->_fontName = fntFile;
    l->_bitmapFont = font;
    // Line height is in pixels, so 64 at a content scale of 2 becomes a font size of 32.
    if (font) l->_fontSize = font->lineHeight() / Texture2D::getContentScaleFactor();
    else l->_fontSize = kDefaultBitmapFontSize;
    l->_align = hAlign;
    l->_text = text;
    l->layout();
    return l;
}

void Label::setFontName(const std::string& name) {
    // A bitmap label only records the new name; its loaded font and glyph quads stay as they are.
    if (name == _fontName || _kind == Kind::BitmapFont) {
        _fontName = name;
        return;
    }
    _fontName = name;
    layout();
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size <= 0) return;
    _fontSize = size;
    layout();
}

// Zero on an axis means the content size follows the text there.
void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    layout();
}

void Label::layout() {
    // Quads hold raw page pointers, so results of the previous layout are dropped before a new
    // face is chosen.
    _glyphs.clear();
    _textPicture = nullptr;
    const std::vector<std::u32string> lines = splitLines(_text);
    if (_kind == Kind::BitmapFont) {
        _face = _bitmapFont ? Face::FontGlyphs : Face::BuiltIn;
        _textSize = _text.empty() ? Size::ZERO
                    : _bitmapFont ? layoutBitmapFont(lines)
                                  : BitmapFont::measure(_text, _fontSize);
    } else {
        _face = Face::FreeType;
        _textSize = _text.empty() ? Size::ZERO : layoutFreeType(lines);
        // layoutFreeType switches _face to BuiltIn when rendering fails, so _face must be set
        // before that call and checked after it.
        if (_face == Face::BuiltIn) _textSize = BitmapFont::measure(_text, _fontSize);
    }
    // Given dimensions replace the text's size per axis and never rescale the text: dimensions 200
    // x 0 with text 120 x 30 give 200 x 30.
    Node::setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : _textSize.width,
                              _dimensions.height > 0 ? _dimensions.height : _textSize.height));
}

// Works in font pixels and divides by the content scale only on output. The first pass finds line
// widths, since alignment needs the widest line; the second places glyphs and must advance the pen
// exactly as the first did.
Size Label::layoutBitmapFont(const std::vector<std::u32string>& lines) {
    const LabelBitmapFont& font = *_bitmapFont;
    const float f = Texture2D::getContentScaleFactor();
    std::vector<float> widths(lines.size(), 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        float pen = 0;
        for (size_t i = 0; i < lines[l].size(); ++i) {
            const BitmapGlyph* g = font.glyph(lines[l][i]);
            // A character without a glyph takes no room.
            if (!g) continue;
            pen += static_cast<float>(g->xAdvance);
            if (i + 1 < lines[l].size()) pen += static_cast<float>(font.kerning(lines[l][i], lines[l][i + 1]));
        }
        widths[l] = pen;
    }
    const float widest = *std::max_element(widths.begin(), widths.end());
    const float height = static_cast<float>(lines.size()) * font.lineHeight();
    const float share = _align == TextAlign::Left ? 0.0f : _align == TextAlign::Center ? 0.5f : 1.0f;
    for (size_t l = 0; l < lines.size(); ++l) {
        // With a widest line of 100 and this one 60, centring starts the pen at 20.
        float pen = (widest - widths[l]) * share;
        const float lineTop = static_cast<float>(l) * font.lineHeight();  // pixels down from the box's top
        for (size_t i = 0; i < lines[l].size(); ++i) {
            const BitmapGlyph* g = font.glyph(lines[l][i]);
            if (!g) continue;
            const Texture2D* page = font.page(g->page);
            // A glyph with no area or no page gets no quad but still advances the pen.
            if (page && g->width > 0 && g->height > 0) {
                const float left = pen + static_cast<float>(g->xOffset);
                // Flips from y down to y up. With two lines of 20, height is 40; a first-line
                // glyph with yOffset 4 and height 12 gets bottom 40 - 16 = 24.
                const float bottom = height - (lineTop + static_cast<float>(g->yOffset + g->height));
                _glyphs.push_back(
                    {page,
                     Rect(static_cast<float>(g->x), static_cast<float>(g->y), static_cast<float>(g->width),
                          static_cast<float>(g->height)),
                     Rect(left / f, bottom / f, static_cast<float>(g->width) / f, static_cast<float>(g->height) / f)});
            }
            pen += static_cast<float>(g->xAdvance);
            if (i + 1 < lines[l].size()) pen += static_cast<float>(font.kerning(lines[l][i], lines[l][i + 1]));
        }
    }
    return Size(widest / f, height / f);
}

Size Label::layoutFreeType(const std::vector<std::u32string>& lines) {
    const float f = Texture2D::getContentScaleFactor();
    TextImage image;
    const std::string font = _kind == Kind::TrueType ? _fontName : std::string();
    // Rasterises at device pixels, so size 12 at scale 2 renders at 24, and the returned size is
    // divided back.
    if (!LabelTrueType::render(font, lines, static_cast<int>(std::lround(_fontSize * f)), _align, &image)) {
        _face = Face::BuiltIn;
        return Size::ZERO;
    }
    // An empty image leaves _textPicture null with the face still FreeType, and drawOn then draws
    // nothing.
    if (image.width > 0 && image.height > 0)
        _textPicture = Texture2D::createWithPixels(image.width, image.height, image.rgba, "label text");
    // Scaled or turned text stays smooth; drawn at its own size it samples texel for texel anyway.
    if (_textPicture) _textPicture->setFilter(TextureFilter::Linear);
    return Size(static_cast<float>(image.width) / f, static_cast<float>(image.height) / f);
}

void Label::drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const {
    if (_text.empty()) return;
    // Keeps the text at the top of the box: content 200 x 50 with centred text 120 x 30 shifts by
    // (40, 20). Text taller than the box gives a negative y and overhangs at the bottom.
    const Vec2 shift((_contentSize.width - _textSize.width) * alignShare(_align), _contentSize.height - _textSize.height);
    // Text colour is multiplied by node colour, and alpha by node opacity, truncating: 200 with
    // 128 gives 100.
    const Color4B color(static_cast<uint8_t>(_textColor.r * (_color.r / kFullChannel)),
                        static_cast<uint8_t>(_textColor.g * (_color.g / kFullChannel)),
                        static_cast<uint8_t>(_textColor.b * (_color.b / kFullChannel)),
                        static_cast<uint8_t>(_textColor.a * (_opacity / kFullChannel)));
    const AffineTransform toBox = nodeToWorld * AffineTransform::translation(shift.x, shift.y);
    if (_face == Face::BuiltIn) {
        canvas.drawText(toBox, _text, _fontSize, color, _align);
        return;
    }
    SpriteQuad q;
    q.tint = Color3B(color.r, color.g, color.b);
    q.opacity = color.a;
    if (_face == Face::FreeType) {
        if (!_textPicture) return;
        q.texture = _textPicture.get();
        q.textureRect = _textPicture->getPixelRect();
        q.size = _textSize;
        q.toWorld = toBox;
        canvas.drawTexturedQuad(q);
        return;
    }
    for (const GlyphQuad& g : _glyphs) {
        q.texture = g.page;
        q.textureRect = g.pageRect;
        q.size = g.local.size;
        q.toWorld = toBox * AffineTransform::translation(g.local.origin.x, g.local.origin.y);
        // Placeholder pages are drawn in a colour derived from the page name; the label's tint is
        // not used, only its opacity.
        if (g.page->isPlaceholder()) {
            canvas.drawPlaceholder(q.toWorld, q.size, Texture2D::placeholderColor(g.page->getName()), q.opacity);
            continue;
        }
        canvas.drawTexturedQuad(q);
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    drawOn(renderer.canvas(), nodeToWorld);
}

}  // namespace engine
