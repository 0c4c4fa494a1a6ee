// Cost of one frame of the engine core on a busy screen: animated nodes, many touch listeners and
// timers, driven through the host interface as the game is. The budget is 0.5 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kNodes = 1000;
constexpr int kListeners = 1000;
constexpr int kTimers = 100;
constexpr float kTimerInterval = 0.25f;
constexpr int kColumns = 40;
constexpr float kSpacing = 16;
const engine::Size kFrame(640, 960);
const engine::Vec2 kTouchPoint(320, 480);

class BusyScreen {
public:
    BusyScreen() {
        engine::Log::setEcho(false);
        const std::string tmp = engine::FileUtils::getInstance().getWritablePath();
        _host.start(kFrame, tmp, tmp, &_app);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (int i = 0; i < kNodes; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(kSpacing, kSpacing));
            node->setPosition((i % kColumns) * kSpacing, (i / kColumns) * kSpacing);
            const float phase = 0.5f + (i % 7) * 0.1f;
            node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(phase, engine::Vec2(8, 4)), engine::ScaleTo::create(phase, 1.5f),
                engine::FadeTo::create(phase, static_cast<uint8_t>(i % 256)))));
            scene->addChild(node);
            if (i < kListeners) {
                auto* listener = engine::EventListenerTouchOneByOne::create();
                // Nobody claims: every listener is asked for every touch, the dispatcher's worst case.
                listener->onTouchBegan = [node](engine::Touch* t, engine::Event*) {
                    benchmark::DoNotOptimize(node->getBoundingBox().containsPoint(t->getLocation()));
                    return false;
                };
                dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
            }
            if (i < kTimers)
                node->schedule([node](float) { node->setRotation(node->getRotation() + 1); }, kTimerInterval, "tick");
        }
        _host.step();
    }
    ~BusyScreen() { _host.end(); }

    engine::Host& host() { return _host; }

private:
    engine::EmptyApplication _app;
    engine::Host _host;
};

void BM_CoreFrame(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.host().step();
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

// The same frame with a finger going down or up in each one.
void BM_CoreFrameWithTouch(benchmark::State& state) {
    BusyScreen screen;
    bool down = false;
    const engine::Vec2 view = screen.host().toViewPixels(kTouchPoint);
    for (auto _ : state) {
        down = !down;
        screen.host().queueTouch(1, view, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended);
        screen.host().step();
    }
}
BENCHMARK(BM_CoreFrameWithTouch)->Unit(benchmark::kMicrosecond);

}  // namespace
