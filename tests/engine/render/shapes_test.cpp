/*
 * Checks the shapes computed for progress bars and radial fans, and the sizes, texel packing and
 * placeholder colours of textures. The shape functions are static and work on plain values, with y
 * pointing up. The content scale factor is shared by all textures, so the texture fixture puts it
 * back to 1 after each test.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/ProgressShape.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

TEST(ProgressShape, BarGrowsFromItsMidpointAlongItsChangeRate) {
    const Size size(100, 40);
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percent;
        Rect expected;
    };
    // The percentage applies only along axes with a rate of 1, and the midpoint shares out what is
    // left over. At 50 percent both ways the width is 50 and the left edge 0.5 * (100 - 50) = 25.
    // With rate 0 the axis stays full, so the midpoint has no effect there.
    const Case cases[] = {
        {"from the left, a quarter", Vec2(0, 0.5f), Vec2(1, 0), 25, Rect(0, 0, 25, 40)},
        {"from the right, a quarter", Vec2(1, 0), Vec2(1, 0), 25, Rect(75, 0, 25, 40)},
        {"upwards, half", Vec2(1, 0), Vec2(0, 1), 50, Rect(0, 0, 100, 20)},
        {"both ways from the middle", Vec2(0.5f, 0.5f), Vec2(1, 1), 50, Rect(25, 10, 50, 20)},
        {"over 100 is full", Vec2(0, 0), Vec2(1, 0), 150, Rect(0, 0, 100, 40)},
        {"below 0 is empty", Vec2(0, 0), Vec2(1, 0), -5, Rect(0, 0, 0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgressShape::barRect(size, c.midpoint, c.rate, c.percent), c.expected);
    }
}

TEST(ProgressShape, RadialFanStartsUpAndTurnsClockwise) {
    const auto fan = ProgressShape::radialFan(Size(10, 10), Vec2(0.5f, 0.5f), 12.5f);
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_EQ(fan[0], Vec2(5, 5));
    EXPECT_EQ(fan[1], Vec2(5, 10));
    // 12.5 percent is 45 degrees clockwise from straight up, which from the centre meets the
    // outline at the corner (10, 10). The tolerance allows for rounding in the angle.
    EXPECT_TRUE(fan[2].fuzzyEquals(Vec2(10, 10), 1e-4f));
    EXPECT_TRUE(ProgressShape::radialFan(Size(10, 10), Vec2(0.5f, 0.5f), 0).empty());
}

class TextureTest : public ::testing::Test {
protected:
    void TearDown() override {
        Texture2D::setContentScaleFactor(1);
        AutoreleasePool::instance().drain();
    }
};

TEST_F(TextureTest, ContentSizeIsPixelsOverTheScaleFactor) {
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(40, 30, std::vector<uint8_t>(40 * 30 * 4, 255));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(40, 30));
    // Set after the texture was made: its reported size must follow the new factor, 40 / 0.5 = 80,
    // with the pixels untouched.
    Texture2D::setContentScaleFactor(0.5f);
    EXPECT_EQ(texture->getContentSize(), Size(80, 60));
    // A placeholder asked for in points gets the matching number of pixels.
    RefPtr<Texture2D> placeholder = Texture2D::createPlaceholder("a.png", Size(80, 60));
    EXPECT_EQ(placeholder->getPixelsWide(), 40);
    EXPECT_EQ(placeholder->getContentSize(), Size(80, 60));
}

TEST_F(TextureTest, TexelsAreStoredPremultiplied) {
    RefPtr<Texture2D> texture = Texture2D::createWithPixels(1, 1, {255, 100, 0, 128});
    // Red is 255 * 128 / 255 = 128 and green 100 * 128 / 255 = 50 (0x32), packed with red in the
    // lowest byte.
    EXPECT_EQ(texture->texel(0, 0), 0x80003280u);  // a 128, b 0, g 50, r 128
}

TEST_F(TextureTest, PlaceholderHasItsOwnStableColourAndADarkerBorder) {
    RefPtr<Texture2D> a = Texture2D::createPlaceholder("common/ui_ad.png", Size(20, 10));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->getName(), "common/ui_ad.png");
    const Color3B fill = Texture2D::placeholderColor("common/ui_ad.png");
    EXPECT_EQ(fill, Texture2D::placeholderColor("common/ui_ad.png"));
    const Color3B border = Texture2D::borderColor(fill);
    auto rgb = [](uint32_t t) { return Color3B(t & 0xFF, (t >> 8) & 0xFF, (t >> 16) & 0xFF); };
    EXPECT_EQ(rgb(a->texel(10, 5)), fill);
    EXPECT_EQ(rgb(a->texel(0, 0)), border);
    EXPECT_EQ(rgb(a->texel(19, 9)), border);
    EXPECT_EQ(rgb(a->texel(1, 5)), border);
    // Columns 0 and 1 are border and column 2 is fill, which fixes the border at two texels.
    EXPECT_EQ(rgb(a->texel(2, 5)), fill);

    // Names that differ by one letter still look different.
    const char* names[] = {"a1.png", "a2.png", "bj.png", "bj3.png", "GO.png", "clock.png"};
    for (const char* x : names)
        for (const char* y : names)
            if (std::string(x) != y) {
                EXPECT_NE(Texture2D::placeholderColor(x), Texture2D::placeholderColor(y)) << x << " " << y;
            }
}

TEST_F(TextureTest, BadPixelBuffersAreRefused) {
    Log::setEcho(false);
    Log::clear();
    EXPECT_EQ(Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(10)), nullptr);
    // An empty buffer does match zero pixels, so the zero width itself has to be refused.
    EXPECT_EQ(Texture2D::createWithPixels(0, 4, {}), nullptr);
    EXPECT_TRUE(Log::contains("does not match"));
    // The fixture does not restore echo, so the test does. The checks above are EXPECT, which
    // carry on after a failure and still reach this line.
    Log::setEcho(true);
}

}  // namespace
