#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
constexpr int kCanvas = 200;

struct Lit {
    int count = 0;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    Color4B some = Color4B::TRANSPARENT;
};

Lit drawn(const Label* label) {
    Canvas canvas(kCanvas, kCanvas);
    label->drawOn(canvas, label->getNodeToParentTransform());
    Lit lit;
    for (int y = 0; y < kCanvas; ++y) {
        for (int x = 0; x < kCanvas; ++x) {
            const Color4B c = canvas.readPixel(x, y);
            if (c.a == 0) continue;
            ++lit.count;
            if (c.a >= lit.some.a) lit.some = c;  // the most opaque: inside a stroke, not its edge
            lit.minX = std::min(lit.minX, x);
            lit.maxX = std::max(lit.maxX, x);
            lit.minY = std::min(lit.minY, kCanvas - 1 - y);  // y up
            lit.maxY = std::max(lit.maxY, kCanvas - 1 - y);
        }
    }
    return lit;
}
}  // namespace

class LabelTest : public EngineTest {};

TEST_F(LabelTest, ContentSizeIsTheMeasuredTextOrTheFixedBox) {
    Label* l = Label::createWithSystemFont("Hello", "", 16);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getFace(), Label::Face::FreeType);
    const Size one = l->getContentSize();
    EXPECT_GT(one.width, 16);
    EXPECT_GE(one.height, 16);
    EXPECT_LE(one.height, 16 * 1.5f);

    l->setString("Hello\nworld, again");
    EXPECT_FLOAT_EQ(l->getContentSize().height, 2 * one.height);
    EXPECT_GT(l->getContentSize().width, one.width);

    l->setDimensions(150, 0);
    EXPECT_EQ(l->getContentSize(), Size(150, 2 * one.height));
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(150, 0));
    EXPECT_EQ(Label::createWithTTF("", "fonts/Marker Felt.ttf", 24)->getContentSize(), Size::ZERO);
}

TEST_F(LabelTest, TextIsDrawnInsideItsBoxInItsColour) {
    Label* l = Label::createWithTTF("0123", "fonts/Marker Felt.ttf", 24);
    l->setPosition(Vec2(100, 100));
    l->setTextColor(Color4B(255, 0, 0, 255));
    const Lit lit = drawn(l);
    const Size box = l->getContentSize();
    ASSERT_GT(lit.count, 0);
    EXPECT_GE(lit.minX, static_cast<int>(100 - box.width / 2) - 1);
    EXPECT_LE(lit.maxX, static_cast<int>(100 + box.width / 2));
    EXPECT_GE(lit.minY, static_cast<int>(100 - box.height / 2) - 1);
    EXPECT_LE(lit.maxY, static_cast<int>(100 + box.height / 2));
    EXPECT_EQ(lit.some, Color4B(255, 0, 0, 255));

    // The node's colour and opacity tint the text.
    l->setColor(Color3B(0, 0, 0));
    EXPECT_EQ(drawn(l).some, Color4B(0, 0, 0, 255));
    l->setOpacity(0);
    EXPECT_EQ(drawn(l).count, 0);
}

TEST_F(LabelTest, AlignmentPlacesTheTextWithinAFixedWidth) {
    const struct {
        TextAlign align;
        int expectedMinX, expectedMaxX;  // relative to the box's left, in a 200-point box
    } cases[] = {{TextAlign::Left, 0, 40}, {TextAlign::Center, 70, 130}, {TextAlign::Right, 160, 200}};
    for (const auto& c : cases) {
        Label* l = Label::createWithSystemFont("ab", "", 21, Size(200, 50), c.align);
        l->setAnchorPoint(Vec2::ZERO);
        const Lit lit = drawn(l);
        EXPECT_GE(lit.minX, c.expectedMinX) << static_cast<int>(c.align);
        EXPECT_LE(lit.maxX, c.expectedMaxX) << static_cast<int>(c.align);
        EXPECT_GE(lit.minY, 50 - 21) << "text sits against the top";
    }
}

TEST_F(LabelTest, BitmapFontLabelsTakeTheLineHeightOfTheirFile) {
    const TempDir folder("label-test");
    const std::string font = folder.write("digits.fnt", "info face=\"x\" size=40\ncommon lineHeight=42 base=30\n");
    Label* l = Label::createWithBMFont(font, "0123456789m");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getKind(), Label::Kind::BitmapFont);
    EXPECT_FLOAT_EQ(l->getFontSize(), 42);

    Label* missing = Label::createWithBMFont("bmfonts/none.fnt", "7");
    ASSERT_NE(missing, nullptr);
    EXPECT_FLOAT_EQ(missing->getFontSize(), Label::kDefaultBitmapFontSize);
    EXPECT_EQ(missing->getFace(), Label::Face::BuiltIn);
    EXPECT_TRUE(Log::contains("bmfonts/none.fnt"));
}

// A font of two glyphs on one 8 x 6 page written here: 'A' is the red left half, 'B' the green
// right half, each 4 x 6 texels, advancing 5 with the pair A-B kerned by -1; B sits one texel
// right of its pen.
TEST_F(LabelTest, BitmapFontLabelDrawsItsOwnGlyphsFromItsPage) {
    const TempDir folder("label-test");
    const std::string dir = folder.path();
    std::vector<uint8_t> page;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            page.insert(page.end(), {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, 255});
    Image picture;
    ASSERT_TRUE(picture.initWithPixels(8, 6, page));
    ASSERT_TRUE(picture.saveToFile(dir + "two_page.png"));
    std::ofstream(dir + "two.fnt") << "info face=\"two\" size=8\n"
                                      "common lineHeight=8 base=7 scaleW=8 scaleH=6 pages=1\n"
                                      "page id=0 file=\"two_page.png\"\n"
                                      "chars count=2\n"
                                      "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n"
                                      "char id=66 x=4 y=0 width=4 height=6 xoffset=1 yoffset=1 xadvance=5 page=0 chnl=15\n"
                                      "kernings count=1\n"
                                      "kerning first=65 second=66 amount=-1\n";
    Label* l = Label::createWithBMFont(dir + "two.fnt", "AB?A");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->getFace(), Label::Face::FontGlyphs);
    // A, kerned B, '?' (not in the font: no room), A: 5 - 1 + 5 + 5.
    EXPECT_EQ(l->getContentSize(), Size(14, 8));
    l->setAnchorPoint(Vec2::ZERO);
    l->setPosition(Vec2(10, 10));
    Canvas canvas(40, 40);
    l->drawOn(canvas, l->getNodeToParentTransform());
    auto at = [&](int x, int yUp) { return canvas.readPixel(x, 39 - yUp); };
    // The box spans y 10..18; the glyphs start one row below its top and span y 11..17.
    EXPECT_EQ(at(10, 16), Color4B(255, 0, 0, 255)) << "A";
    EXPECT_EQ(at(13, 11), Color4B(255, 0, 0, 255)) << "A's last column, lowest row";
    EXPECT_EQ(at(14, 16).a, 0) << "B's pen is kerned back to 14, its offset moves it to 15";
    EXPECT_EQ(at(15, 16), Color4B(0, 255, 0, 255)) << "B";
    EXPECT_EQ(at(18, 16), Color4B(0, 255, 0, 255)) << "B's last column";
    EXPECT_EQ(at(19, 16), Color4B(255, 0, 0, 255)) << "the last A: B's advance, nothing for '?'";
    EXPECT_EQ(at(10, 17).a, 0) << "the line's first row is the glyphs' offset";
    EXPECT_EQ(at(10, 10).a, 0) << "below the glyphs";

    // The label's colour tints the page.
    l->setTextColor(Color4B(255, 255, 255, 128));
    Canvas faded(40, 40);
    l->drawOn(faded, l->getNodeToParentTransform());
    EXPECT_EQ(faded.readPixel(10, 39 - 16).a, 128);
}

// The named TTF file sets the text: a monospaced face gives "iiii" and "MMMM" one width, while
// the proportional system face does not.
TEST_F(LabelTest, TrueTypeLabelUsesTheFontFileItNames) {
    const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!std::filesystem::exists(mono)) GTEST_SKIP() << "no monospaced face installed";
    Label* thin = Label::createWithTTF("iiii", mono, 20);
    Label* wide = Label::createWithTTF("MMMM", mono, 20);
    ASSERT_EQ(thin->getFace(), Label::Face::FreeType);
    EXPECT_FLOAT_EQ(thin->getContentSize().width, wide->getContentSize().width);
    EXPECT_LT(Label::createWithSystemFont("iiii", "", 20)->getContentSize().width,
              Label::createWithSystemFont("MMMM", "", 20)->getContentSize().width);

    // By pixel: an 'l' is one upright stroke, lit in the label's colour and centred in its box.
    Label* l = Label::createWithTTF("l", mono, 40);
    l->setTextColor(Color4B(0, 0, 255, 255));
    l->setPosition(Vec2(100, 100));
    const Lit lit = drawn(l);
    ASSERT_GT(lit.count, 0);
    EXPECT_EQ(lit.some, Color4B(0, 0, 255, 255));
    EXPECT_GT(lit.maxY - lit.minY, 20) << "tall";
    EXPECT_LT(lit.maxX - lit.minX, 20) << "narrow";
    EXPECT_NEAR((lit.minX + lit.maxX) / 2.0, 100, 4);
    EXPECT_FALSE(Log::contains("cannot be read"));

    // A font file that cannot be read: logged once, the system face stands in.
    Label* standIn = Label::createWithTTF("iiii", "fonts/none.ttf", 20);
    Label::createWithTTF("MMMM", "fonts/none.ttf", 20);
    EXPECT_EQ(standIn->getFace(), Label::Face::FreeType);
    EXPECT_FLOAT_EQ(standIn->getContentSize().width, Label::createWithSystemFont("iiii", "", 20)->getContentSize().width);
    EXPECT_EQ(Log::count("fonts/none.ttf"), 1);
}

// Non-Latin text is set from a face that has it: the four strokes of the swim bench, each two
// CJK characters, are about two em wide and draw differently from one another.
TEST_F(LabelTest, NonAsciiTextIsMeasuredAndDrawnWithItsOwnGlyphs) {
    const char* strokes[] = {"\u86d9\u6cf3", "\u81ea\u7531", "\u4ef0\u6cf3", "\u8776\u6cf3"};
    std::vector<std::vector<uint8_t>> pictures;
    for (const char* text : strokes) {
        Label* l = Label::createWithSystemFont(text, "", 30);
        ASSERT_EQ(l->getFace(), Label::Face::FreeType);
        EXPECT_NEAR(l->getContentSize().width, 60, 6) << text;
        l->setAnchorPoint(Vec2::ZERO);
        Canvas canvas(80, 60);
        l->drawOn(canvas, l->getNodeToParentTransform());
        pictures.push_back(canvas.readPixels());
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
    // Latin text is narrower per character than CJK.
    EXPECT_LT(Label::createWithSystemFont("ab", "", 30)->getContentSize().width, 45);
}
