// The numbers a child sees and waits for in the home stage, each measured through the host: how
// long the title card stays, and in the two pop-ups (each opened on its own) how long the juice
// machine runs, how full a cup ends, how long the oil pop-up stays once its bar is full, and how
// far a rub must go to count.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "Classes/Story/StoryProbes.h"
#include "Story/TOV_GanLanYouLayer.h"
#include "Story/TOV_HomeScene.h"
#include "Story/TOV_MakeOrageLayer.h"
#include "engine/core/Touch.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "support/StageScenario.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

class HomeStageNumbers;

struct Row {
    const char* name;
    double expected;
    double tolerance;
    std::function<double(HomeStageNumbers&)> measure;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class HomeStageNumbers : public StageScenario,
                         public ::testing::WithParamInterface<Row>,
                         public TOV_MakeOrageLayerDelegate,
                         public TOV_GanLanYouLayerDelegate {
public:
    void makeFinish(Vec2) override { ++finished; }
    void ganLanYouFinish(int) override {
        ++finished;
        finishedAtFrame = harness.frames();
    }

    // The stage opened: the frames until the title card gives way to the mother.
    double titleCardSeconds() {
        harness.director()->replaceScene(TOV_HomeScene::createScene());
        const uint64_t opened = harness.frames();
        auto home = [&] { return findLayer<TOV_HomeScene>(harness.runningScene()); };
        if (!waitFor([&] { return home() && probe(home()).isMainSceneShown(); })) return -1;
        return (harness.frames() - opened) * kFrame;
    }
    // The juice pop-up up to its running machine: the frames from the start tap until the machine
    // stops and the cups come in.
    double juiceMachineSeconds() {
        TOV_MakeOrageLayer* juice = openJuice();
        if (!juice || !makeJuiceUpToTheStart(juice)) return -1;
        harness.tapNode(probe(juice).getStartItem());
        const uint64_t tapped = harness.frames();
        if (!waitFor([&] { return probe(juice).getFirstCup()->isVisible(); })) return -1;
        return (harness.frames() - tapped) * kFrame;
    }
    // The juice made and poured into the first cup: where its fill ends.
    double cupFillEnd() {
        TOV_MakeOrageLayer* juice = openJuice();
        if (!juice || !makeJuiceUpToTheStart(juice)) return -1;
        harness.tapNode(probe(juice).getStartItem());
        if (!waitFor([&] { return probe(juice).getPourTarget() == 1 && probe(juice).getJar()->isTouchEnabled(); }))
            return -1;
        dragOnto(probe(juice).getJar(), marker(juice));
        if (!waitFor([&] { return probe(juice).getPourTarget() == 2; })) return -1;
        const auto fills = findAll<ProgressTimer>(probe(juice).getFirstCup());
        return fills.size() == 1 ? fills[0]->getPercentage() : -1;
    }
    // The oil rubbed in until the bar is full: the frames until the listener is told.
    double oilFinishSeconds() {
        TOV_GanLanYouLayer* oil = openOilReadyToRub();
        if (!oil) return -1;
        const Vec2 c = worldCentre(probe(oil).getOilSheen());
        touch(c, TouchPhase::Began);
        for (int i = 0; probe(oil).isRubbingEnabled() && i < 400; ++i)
            touch(c + Vec2(i % 2 ? 12.0f : -12.0f, 0), TouchPhase::Moved);
        if (probe(oil).getProgress() != TOV_GanLanYouLayer::kFullProgress) return -1;
        const uint64_t full = harness.frames();  // the bar filled in the last move's frame
        touch(c, TouchPhase::Ended);
        if (!waitFor([&] { return finished > 0; })) return -1;
        return (finishedAtFrame - full) * kFrame;
    }
    // One move of `distance` points across the oil: the rubs it counts.
    double rubsForAMoveOf(float distance) {
        TOV_GanLanYouLayer* oil = openOilReadyToRub();
        if (!oil) return -1;
        const Vec2 c = worldCentre(probe(oil).getOilSheen());
        touch(c, TouchPhase::Began);
        touch(c + Vec2(distance, 0), TouchPhase::Moved);
        touch(c + Vec2(distance, distance), TouchPhase::Moved);
        touch(c + Vec2(distance, distance), TouchPhase::Ended);
        return probe(oil).getProgress() / 2.0;  // the second move went as far along the other axis
    }

private:
    Scene* showEmptyScene() {
        Scene* scene = Scene::create();
        harness.director()->replaceScene(scene);
        harness.step(2);
        return scene;
    }
    TOV_MakeOrageLayer* openJuice() {
        Scene* scene = showEmptyScene();
        TOV_MakeOrageLayer* juice = TOV_MakeOrageLayer::create(this);
        if (!juice) return nullptr;
        scene->addChild(juice, 20);
        harness.step(kSeconds / 2);  // the panel has grown
        return juice;
    }
    std::function<Vec2()> marker(TOV_MakeOrageLayer* juice) {
        return [juice] {
            return probe(juice).getPanel()->convertToWorldSpace(probe(juice).getTargetMarker()->getPosition());
        };
    }
    bool makeJuiceUpToTheStart(TOV_MakeOrageLayer* juice) {
        dragOnto(probe(juice).getFruit(), marker(juice));
        if (!waitFor([&] { return probe(juice).getLid()->isTouchEnabled(); })) return false;
        dragOnto(probe(juice).getLid(), marker(juice));
        return waitFor([&] { return probe(juice).getStartItem()->isEnabled(); });
    }
    TOV_GanLanYouLayer* openOilReadyToRub() {
        Scene* scene = showEmptyScene();
        TOV_GanLanYouLayer* oil = TOV_GanLanYouLayer::create(this, 1);
        if (!oil) return nullptr;
        scene->addChild(oil, 20);
        if (!waitFor([&] { return probe(oil).getOilBottle()->isTouchEnabled(); })) return nullptr;
        dragOnto(probe(oil).getOilBottle(), [oil] {
            return probe(oil).getFrame()->convertToWorldSpace(probe(oil).getPourTarget()->getPosition());
        });
        return waitFor([&] { return probe(oil).isRubbingEnabled(); }) ? oil : nullptr;
    }
    // Grabs the node and slides it onto where `target` says once the grab has begun.
    void dragOnto(const Node* node, const std::function<Vec2()>& target) {
        const Vec2 from = worldCentre(node);
        touch(from, TouchPhase::Began);
        slide(from, target() - from, 8);
    }

    int finished = 0;
    uint64_t finishedAtFrame = 0;
};

TEST_P(HomeStageNumbers, AreWhatTheChildSeesAndWaitsFor) {
    const Row& row = GetParam();
    EXPECT_NEAR(row.measure(*this), row.expected, row.tolerance);
}

const double kTwoFrames = 2 * kFrame;

INSTANTIATE_TEST_SUITE_P(
    HomeStage, HomeStageNumbers,
    ::testing::Values(Row{"TitleCardStaysOnePointThreeSeconds", 1.3, kTwoFrames, &HomeStageNumbers::titleCardSeconds},
                      Row{"JuiceMachineRunsFiveSeconds", 5.0, kTwoFrames, &HomeStageNumbers::juiceMachineSeconds},
                      Row{"CupFillEndsAt76Point53Percent", 76.53061, 0.001, &HomeStageNumbers::cupFillEnd},
                      Row{"OilPopUpClosesTwoSecondsAfterTheFullBar", 2.0, kTwoFrames, &HomeStageNumbers::oilFinishSeconds},
                      Row{"RubOfTenPointsCountsNothing", 0, 0, [](HomeStageNumbers& t) { return t.rubsForAMoveOf(10); }},
                      Row{"RubOfElevenPointsCounts", 1, 0, [](HomeStageNumbers& t) { return t.rubsForAMoveOf(11); }}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
