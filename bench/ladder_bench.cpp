// Cost of one frame of the ladder game in play, driven through the host interface: the clouds
// wobble, the clock counts, and a jump is pressed whenever the buttons are free, so scrolling,
// new clouds and landings are part of the measure. The budget is 0.1 ms a frame on one core.
#include <benchmark/benchmark.h>

#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCountDownFrames = 241;
const engine::Size kFrameSize(640, 960);

class LadderInPlay {
public:
    LadderInPlay() {
        engine::Log::setEcho(false);
        // The stand-in art, as the host plays it: a missing picture would be searched for again
        // every time it is asked (it may be downloaded later), which real art never costs.
        const std::string tmp = engine::FileUtils::getInstance().getWritablePath();
        _host.start(kFrameSize, GAME_SOURCE_DIR "/resources/standin", tmp, &_app);
        newPlay();
    }
    ~LadderInPlay() { _host.end(); }

    // A fresh play, its count-down over.
    void newPlay() {
        engine::Scene* scene = MiniGameJumpLadderScene::scene();
        engine::Director::getInstance()->replaceScene(scene);
        _game = nullptr;
        for (engine::Node* n : scene->getChildren()) {
            if (auto* g = dynamic_cast<MiniGameJumpLadderScene*>(n)) _game = g;
        }
        for (int i = 0; i < kCountDownFrames; ++i) _host.step(kFrame);
    }

    bool inPlay() const { return _game && _game->getPlay().state() == 0; }

    void frame() {
        if (_game->getOneStepItem()->isEnabled() && !_game->isBombHit()) _game->oneGridItemClick(nullptr);
        _host.step(kFrame);
    }

private:
    engine::EmptyApplication _app;
    engine::Host _host;
    MiniGameJumpLadderScene* _game = nullptr;
};

void BM_LadderFrameInPlay(benchmark::State& state) {
    engine::Random::seed(engine::Random::kDefaultSeed);
    LadderInPlay ladder;
    for (auto _ : state) {
        if (!ladder.inPlay()) {
            state.PauseTiming();
            ladder.newPlay();
            state.ResumeTiming();
        }
        ladder.frame();
    }
}
BENCHMARK(BM_LadderFrameInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
