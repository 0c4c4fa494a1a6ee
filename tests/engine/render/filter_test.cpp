// Bilinear sampling against a direct computation of the same mix, for the wide and the narrow
// drawing paths, and nearest where the texture asks for it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kTexture = 16;
constexpr int kCanvas = 48;

struct Picture {
    std::vector<uint8_t> rgba;
    RefPtr<Texture2D> texture;
};

Picture randomPicture(bool translucent) {
    std::mt19937 random(11);
    Picture p;
    p.rgba.resize(kTexture * kTexture * 4);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) p.rgba[i + c] = static_cast<uint8_t>(random() % 256);
        p.rgba[i + 3] = translucent ? static_cast<uint8_t>(random() % 256) : 255;
    }
    p.texture = Texture2D::createWithPixels(kTexture, kTexture, p.rgba);
    p.texture->setFilter(TextureFilter::Linear);
    return p;
}

// Premultiplied channel c of the texel (x, y), clamped to the picture.
double texel(const Picture& p, int x, int y, int c) {
    x = std::min(std::max(x, 0), kTexture - 1);
    y = std::min(std::max(y, 0), kTexture - 1);
    const uint8_t* t = &p.rgba[(static_cast<size_t>(y) * kTexture + x) * 4];
    return c == 3 ? t[3] : t[c] * t[3] / 255.0;
}

// The textures are made autoreleased: the pool is drained after each test, as a frame would.
class FilterTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

double bilinear(const Picture& p, double u, double v, int c) {
    const double su = u - 0.5, sv = v - 0.5;
    const int x = static_cast<int>(std::floor(su)), y = static_cast<int>(std::floor(sv));
    const double fu = su - x, fv = sv - y;
    return (texel(p, x, y, c) * (1 - fu) + texel(p, x + 1, y, c) * fu) * (1 - fv) +
           (texel(p, x, y + 1, c) * (1 - fu) + texel(p, x + 1, y + 1, c) * fu) * fv;
}

TEST_F(FilterTest, BilinearMatchesTheDirectMixForEveryPathAndModulation) {
    struct Case {
        const char* what;
        bool translucent;
        uint8_t opacity;
        Color3B tint;
    };
    const Case cases[] = {
        {"opaque", false, 255, Color3B::WHITE},
        {"translucent", true, 255, Color3B::WHITE},
        {"faded", true, 160, Color3B::WHITE},
        {"tinted", true, 255, Color3B(200, 100, 50)},
    };
    const Color4B background(20, 40, 60, 255);
    for (const Case& k : cases) {
        const Picture p = randomPicture(k.translucent);
        SpriteQuad q;
        q.texture = p.texture.get();
        q.textureRect = p.texture->getPixelRect();
        q.size = Size(kTexture, kTexture);
        // Turned 20 degrees and scaled 2.5 about the canvas centre.
        const float a = degToRad(20), s = 2.5f;
        q.toWorld = AffineTransform{std::cos(a) * s, std::sin(a) * s, -std::sin(a) * s, std::cos(a) * s, 0, 0};
        const Vec2 middle = q.toWorld.apply(Vec2(kTexture / 2.0f, kTexture / 2.0f));
        q.toWorld.tx = kCanvas / 2.0f - middle.x;
        q.toWorld.ty = kCanvas / 2.0f - middle.y;
        q.opacity = k.opacity;
        q.tint = k.tint;
        Canvas canvas(kCanvas, kCanvas);
        canvas.clear(background);
        canvas.drawTexturedQuad(q);
        const AffineTransform toLocal = q.toWorld.inverse();
        const double tint[3] = {k.tint.r / 255.0, k.tint.g / 255.0, k.tint.b / 255.0};
        int compared = 0, worst = 0;
        for (int y = 0; y < kCanvas; ++y) {
            for (int x = 0; x < kCanvas; ++x) {
                const Vec2 local = toLocal.apply(Vec2(x + 0.5f, kCanvas - y - 0.5f));
                // Inside the quad, edges included, where the texels are clamped: only pixels whose
                // centre is on the quad's very edge are left to the coverage rules.
                const float margin = 0.05f;
                if (local.x < margin || local.y < margin || local.x > kTexture - margin || local.y > kTexture - margin)
                    continue;
                const double u = local.x, v = kTexture - local.y;
                const double alpha = bilinear(p, u, v, 3) * k.opacity / 255.0;
                const uint32_t got = canvas.pixelAt(x, y);
                const double under[3] = {static_cast<double>(background.r), static_cast<double>(background.g),
                                         static_cast<double>(background.b)};
                for (int c = 0; c < 3; ++c) {
                    const double src = bilinear(p, u, v, c) * k.opacity / 255.0 * tint[c];
                    const double want = src + under[c] * (1 - alpha / 255.0);
                    const int diff = std::abs(static_cast<int>((got >> (8 * c)) & 0xFF) -
                                              static_cast<int>(std::lround(want)));
                    worst = std::max(worst, diff);
                }
                ++compared;
            }
        }
        EXPECT_GT(compared, 400) << k.what;
        EXPECT_LE(worst, 3) << k.what;
    }
}

// Two texels, black and white, stretched over 20 pixels: nearest shows two flat halves, linear
// a ramp between the texel centres; unscaled, linear shows the texels as they are.
TEST_F(FilterTest, NearestKeepsHardTexelsAndLinearRamps) {
    std::vector<uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255};
    RefPtr<Texture2D> t = Texture2D::createWithPixels(2, 1, rgba);
    EXPECT_EQ(t->getFilter(), TextureFilter::Nearest);
    auto row = [&](TextureFilter filter, float width) {
        t->setFilter(filter);
        SpriteQuad q;
        q.texture = t.get();
        q.textureRect = t->getPixelRect();
        q.size = Size(width, 1);
        Canvas canvas(20, 1);
        canvas.drawTexturedQuad(q);
        std::vector<int> reds;
        for (int x = 0; x < static_cast<int>(width); ++x) reds.push_back(canvas.readPixel(x, 0).r);
        return reds;
    };
    const std::vector<int> nearest = row(TextureFilter::Nearest, 20);
    const std::vector<int> linear = row(TextureFilter::Linear, 20);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(nearest[x], x < 10 ? 0 : 255) << x;
    EXPECT_EQ(linear[4], 0);     // left of the first texel centre (x = 5)
    EXPECT_EQ(linear[15], 255);  // right of the second (x = 15)
    for (int x = 5; x < 15; ++x) EXPECT_LT(linear[x], linear[x + 1]) << x;
    EXPECT_NEAR(linear[9], 255 * 0.45, 3);
    EXPECT_EQ(row(TextureFilter::Linear, 2), (std::vector<int>{0, 255}));
}

}  // namespace
