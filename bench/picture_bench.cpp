// Costs of pictures where a player feels them: a screenshot's encode, the frame read-back, the
// frame that saves a photo, and a cached texture lookup. Each comes with what it cost before
// (libpng's defaults, a division per channel into fresh memory, a file-system lookup per ask),
// measured in the same run, so the ratios hold whatever the machine's load.
#include <benchmark/benchmark.h>

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Host.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PictureWriter.h"
#include "engine/render/PixelOps.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLadderSettleFrames = 300;
const engine::Size kFrameSize(640, 960);

// A real screen: the ladder game in play with the stand-in art, 640 x 960.
class LadderScreen {
public:
    LadderScreen() {
        engine::Log::setEcho(false);
        engine::Random::seed(engine::Random::kDefaultSeed);
        const std::string tmp = engine::FileUtils::getInstance().getWritablePath();
        _host.start(kFrameSize, GAME_SOURCE_DIR "/resources/standin", tmp, &_app);
        engine::Director::getInstance()->replaceScene(MiniGameJumpLadderScene::scene());
        for (int i = 0; i < kLadderSettleFrames; ++i) _host.step(kFrame);
    }
    ~LadderScreen() { _host.end(); }
    engine::Host& host() { return _host; }
    const engine::Image& frame() {
        if (_frame.isEmpty()) _frame = _host.drawFrame();
        return _frame;
    }

private:
    engine::EmptyApplication _app;
    engine::Host _host;
    engine::Image _frame;
};

LadderScreen& screen() {
    static LadderScreen* s = new LadderScreen();  // kept: benchmarks run one after another
    return *s;
}

void drawScreenInto(engine::Canvas& canvas) {
    screen();
    const float scale = engine::Director::getInstance()->getViewScale();
    canvas.setDesignSize(engine::Size(kFrameSize.width / scale, kFrameSize.height / scale));
    canvas.clear(engine::Color4B(0, 0, 0, 255));
    engine::SceneRenderer::drawFrame(canvas);
}

// The whole frame drawn by the scene renderer: what a shot's encode is measured against.
void BM_FrameDraw(benchmark::State& state) {
    engine::Canvas canvas(static_cast<int>(kFrameSize.width), static_cast<int>(kFrameSize.height));
    for (auto _ : state) {
        drawScreenInto(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_FrameDraw)->Unit(benchmark::kMillisecond);

void BM_ShotEncode(benchmark::State& state) {
    const engine::Image& frame = screen().frame();
    std::vector<uint8_t> png;
    std::string error;
    for (auto _ : state) {
        if (!engine::Image::encodePng(frame.getWidth(), frame.getHeight(), frame.getData().data(), &png, &error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ShotEncode)->Unit(benchmark::kMillisecond);

// The encoding screenshots had before: libpng's simplified writer with its default filters and level.
void BM_ShotEncodeLibpngDefaults(benchmark::State& state) {
    const engine::Image& frame = screen().frame();
    size_t bytes = 0;
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(frame.getWidth());
        image.height = static_cast<png_uint_32>(frame.getHeight());
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
        std::vector<uint8_t> out(size);
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, frame.getData().data(), 0, nullptr))
            state.SkipWithError(image.message);
        png_image_free(&image);
        bytes = size;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ShotEncodeLibpngDefaults)->Unit(benchmark::kMillisecond);

// The read-back of an opaque frame into the buffer kept from the last shot.
void BM_FrameReadBack(benchmark::State& state) {
    engine::Canvas canvas(static_cast<int>(kFrameSize.width), static_cast<int>(kFrameSize.height));
    drawScreenInto(canvas);
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        canvas.readPixelsInto(&bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FrameReadBack)->Unit(benchmark::kMillisecond);

// The read-back as it was: fresh zero-filled memory and three divisions for every pixel.
void BM_FrameReadBackDividing(benchmark::State& state) {
    engine::Canvas canvas(static_cast<int>(kFrameSize.width), static_cast<int>(kFrameSize.height));
    drawScreenInto(canvas);
    const size_t count = static_cast<size_t>(canvas.getWidth()) * canvas.getHeight();
    for (auto _ : state) {
        std::vector<uint8_t> bytes(count * engine::Image::kBytesPerPixel);
        for (size_t i = 0; i < count; ++i) engine::pixel::unpackStraight(canvas.pixels()[i], &bytes[i * 4]);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_FrameReadBackDividing)->Unit(benchmark::kMillisecond);

// A host screenshot from draw to file, as the demo takes a hundred of them.
void BM_HostScreenshot(benchmark::State& state) {
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + "bench-shot.png";
    for (auto _ : state) {
        if (!screen().host().saveScreenshot(path)) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_HostScreenshot)->Unit(benchmark::kMillisecond);

// The frame loop's own share of a photo save of the whole screen: the frame that saves (read-back
// and hand-over to the writer) and the frame that answers; the writing itself is not timed.
void BM_PhotoSaveFrames(benchmark::State& state) {
    screen();
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<engine::RenderTexture> photo = engine::RenderTexture::create(static_cast<int>(kFrameSize.width),
                                                                                static_cast<int>(kFrameSize.height));
    photo->beginWithClear(engine::Color4B(20, 30, 40, 255));
    photo->visit(director->getRunningScene());
    photo->end();
    int answered = 0;
    for (auto _ : state) {
        photo->saveToFile("bench-photo.png", [&answered](const std::string&, bool written) { answered += written; });
        director->mainLoop(kFrame);  // the frame that saves
        state.PauseTiming();
        engine::PictureWriter::instance().waitUntilIdle();
        state.ResumeTiming();
        director->mainLoop(kFrame);  // the frame that answers
    }
    if (answered != static_cast<int>(state.iterations())) state.SkipWithError("a save was not answered as written");
}
BENCHMARK(BM_PhotoSaveFrames)->Unit(benchmark::kMillisecond);

// A picture asked for again, as the top bar's digits are every frame, under search paths like the game's.
void BM_CachedTextureLookup(benchmark::State& state) {
    screen();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({"ipad", "", "common"});
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    const std::string name = "HelloWorld.png";
    if (!cache->addImage(name)) state.SkipWithError("no picture");
    for (auto _ : state) benchmark::DoNotOptimize(cache->addImage(name));
}
BENCHMARK(BM_CachedTextureLookup)->Unit(benchmark::kNanosecond);

// What every such ask cost before: the search through the folders, a stat() each.
void BM_SearchPathLookup(benchmark::State& state) {
    screen();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({"ipad", "", "common"});
    for (auto _ : state) benchmark::DoNotOptimize(files.fullPathForFilename("HelloWorld.png"));
}
BENCHMARK(BM_SearchPathLookup)->Unit(benchmark::kNanosecond);

}  // namespace
