// Drawing speed of the software renderer on a typical busy screen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 960;
constexpr int kSpriteCount = 200;
constexpr int kPicture = 128;

// A round picture with a soft edge: opaque middle, translucent rim, transparent corners.
engine::Texture2D* makeDisc() {
    std::vector<uint8_t> rgba(kPicture * kPicture * 4);
    const float centre = kPicture / 2.0f;
    for (int y = 0; y < kPicture; ++y) {
        for (int x = 0; x < kPicture; ++x) {
            // Measured from the texel's centre, hence the 0.5, and divided by the radius of 64: 0
            // in the middle, 1 where the circle touches the picture's edge, about 1.4 in the
            // corners.
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            // Opaque up to d = 0.75 (48 texels out), then falling to 0 at d = 1; d = 0.9 gives
            // 0.4. The clamp matters: beyond the circle the value is negative, and near the middle
            // it exceeds 1, which would not fit the byte below.
            const float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
            uint8_t* p = &rgba[(y * kPicture + x) * 4];
            p[0] = static_cast<uint8_t>(x * 2);
            p[1] = static_cast<uint8_t>(y * 2);
            p[2] = 160;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    }
    return engine::Texture2D::createWithPixels(kPicture, kPicture, rgba, "disc");
}

std::vector<engine::SpriteQuad> makeSprites(const engine::Texture2D* texture) {
    // A fixed seed, so both filters are timed on the same layout. The order of the draws (angle,
    // scale, x, y) is part of it: changing it moves every sprite.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kScreenWidth), y(0, kScreenHeight), angle(0, 360), scale(0.6f, 1.4f);
    std::vector<engine::SpriteQuad> quads;
    for (int i = 0; i < kSpriteCount; ++i) {
        engine::SpriteQuad q;
        q.texture = texture;
        q.textureRect = texture->getPixelRect();
        q.size = engine::Size(kPicture, kPicture);
        const float r = engine::degToRad(angle(random)), s = scale(random);
        const float c = std::cos(r) * s, n = std::sin(r) * s;
        // Rotate and scale about the picture's centre, then place it.
        q.toWorld = engine::AffineTransform{c, -n, n, c, 0, 0};
        // Where the centre lands while the translation is still zero. Subtracting it puts the
        // centre, not the corner, on the random point, so sprites near the border hang over the
        // edge of the canvas.
        const engine::Vec2 middle = q.toWorld.apply(engine::Vec2(kPicture / 2.0f, kPicture / 2.0f));
        q.toWorld.tx = x(random) - middle.x;
        q.toWorld.ty = y(random) - middle.y;
        // Every fourth sprite, 50 of the 200, is drawn translucent as a whole; the others are
        // translucent only at their rims.
        q.opacity = static_cast<uint8_t>(i % 4 == 0 ? 200 : 255);
        quads.push_back(q);
    }
    return quads;
}

void drawFrames(benchmark::State& state, engine::TextureFilter filter) {
    // Held for the whole run because the quads carry only a plain pointer to the texture.
    engine::RefPtr<engine::Texture2D> texture = makeDisc();
    texture->setFilter(filter);
    const auto quads = makeSprites(texture.get());
    engine::Canvas canvas(kScreenWidth, kScreenHeight);
    for (auto _ : state) {
        // The clear is inside the timed loop, so it counts towards the frame.
        canvas.clear(engine::Color4B(30, 40, 50, 255));
        for (const auto& q : quads) canvas.drawTexturedQuad(q);
        benchmark::DoNotOptimize(canvas.pixels());
        benchmark::ClobberMemory();
    }
    // Reported as sprites per second, 200 for each frame.
    state.SetItemsProcessed(state.iterations() * kSpriteCount);
    // No frame loop runs here to empty the pool, so it is drained by hand once the timing is over.
    engine::AutoreleasePool::instance().drain();
}

// Pictures as textures come by default: nearest texel.
void BM_TwoHundredRotatedSprites(benchmark::State& state) { drawFrames(state, engine::TextureFilter::Nearest); }
BENCHMARK(BM_TwoHundredRotatedSprites)->Unit(benchmark::kMillisecond);

// The same frame with every picture asking for bilinear filtering.
void BM_TwoHundredRotatedSpritesLinear(benchmark::State& state) { drawFrames(state, engine::TextureFilter::Linear); }
BENCHMARK(BM_TwoHundredRotatedSpritesLinear)->Unit(benchmark::kMillisecond);

}  // namespace
