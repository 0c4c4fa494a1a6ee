#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "support/EngineTest.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Label.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
constexpr int kCanvas = 200;

struct Lit {
    int count = 0;
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    Color4B some;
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
            lit.some = c;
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
    EXPECT_EQ(l->getContentSize(), BitmapFont::measure("Hello", 16));
    EXPECT_GT(l->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(l->getContentSize().height, 16);

    l->setString("Hello\nworld!");
    EXPECT_FLOAT_EQ(l->getContentSize().height, 32);
    EXPECT_EQ(l->getContentSize(), BitmapFont::measure("world!", 16) + Size(0, 16));

    l->setDimensions(150, 0);
    EXPECT_EQ(l->getContentSize(), Size(150, 32));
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
    EXPECT_TRUE(Log::contains("bmfonts/none.fnt"));
}
