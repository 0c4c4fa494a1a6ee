// Cost of building and of dropping a screen of many nodes, each with a running action, a touch
// listener and a timer: set-up is adding them to the running scene, tear-down is replacing that
// scene and running the frame that ends it. Both should grow in step with the node count.
#include <benchmark/benchmark.h>

#include <string>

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

constexpr float kTimerInterval = 0.25f;
constexpr int kColumns = 40;
constexpr float kSpacing = 16;
const engine::Size kFrame(640, 960);

class Stage {
public:
    Stage() {
        engine::Log::setEcho(false);
        const std::string tmp = engine::FileUtils::getInstance().getWritablePath();
        _host.start(kFrame, tmp, tmp, &_app);
        _host.step();
    }
    ~Stage() { _host.end(); }

    // A fresh empty scene, running after one frame.
    engine::Scene* freshScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        _host.step();
        return scene;
    }

    void populate(engine::Scene* scene, int count) {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (int i = 0; i < count; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(kSpacing, kSpacing));
            node->setPosition((i % kColumns) * kSpacing, (i / kColumns) * kSpacing);
            node->runAction(engine::RepeatForever::create(engine::MoveBy::create(1.0f, engine::Vec2(8, 4))));
            auto* listener = engine::EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
            node->schedule([node](float) { node->setRotation(node->getRotation() + 1); }, kTimerInterval, "tick");
            scene->addChild(node);
        }
    }

private:
    engine::EmptyApplication _app;
    engine::Host _host;
};

void BM_NodesSetUp(benchmark::State& state) {
    Stage stage;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene* scene = stage.freshScene();
        state.ResumeTiming();
        stage.populate(scene, count);
        state.PauseTiming();
        stage.freshScene();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_NodesSetUp)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_NodesTearDown(benchmark::State& state) {
    Stage stage;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        stage.populate(stage.freshScene(), count);
        state.ResumeTiming();
        stage.freshScene();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_NodesTearDown)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
