#include "engine/scene/Label.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const char* const kLineHeightKey = "lineHeight=";
constexpr float kFullChannel = 255.0f;

float alignShare(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}
}  // namespace

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    layout();
    return true;
}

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

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextAlign hAlign, float,
                               const Vec2&) {
    return make(Kind::BitmapFont, text, fntFile, bitmapFontLineHeight(fntFile), Size::ZERO, hAlign);
}

float Label::bitmapFontLineHeight(const std::string& fntFile) {
    const std::string text = FileUtils::getInstance().getStringFromFile(fntFile);
    const size_t at = text.find(kLineHeightKey);
    if (at != std::string::npos) {
        const float h = std::strtof(text.c_str() + at + std::char_traits<char>::length(kLineHeightKey), nullptr);
        if (h > 0) return h;
    }
    log("label: no line height in bitmap font '%s', using %g points", fntFile.c_str(), kDefaultBitmapFontSize);
    return kDefaultBitmapFontSize;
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

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    layout();
}

void Label::layout() {
    const Size text = BitmapFont::measure(_text, _fontSize);
    Node::setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : text.width,
                              _dimensions.height > 0 ? _dimensions.height : text.height));
}

void Label::drawOn(Canvas& canvas, const AffineTransform& nodeToWorld) const {
    if (_text.empty()) return;
    const Size text = BitmapFont::measure(_text, _fontSize);
    const Vec2 shift((_contentSize.width - text.width) * alignShare(_align), _contentSize.height - text.height);
    const Color4B color(static_cast<uint8_t>(_textColor.r * (_color.r / kFullChannel)),
                        static_cast<uint8_t>(_textColor.g * (_color.g / kFullChannel)),
                        static_cast<uint8_t>(_textColor.b * (_color.b / kFullChannel)),
                        static_cast<uint8_t>(_textColor.a * (_opacity / kFullChannel)));
    canvas.drawText(nodeToWorld * AffineTransform::translation(shift.x, shift.y), _text, _fontSize, color, _align);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    drawOn(renderer.canvas(), nodeToWorld);
}

}  // namespace engine
