// Stage 6 played as a child plays it, from the intro card to the display screen: the four check-up
// tools on both twins (the girl first now and then), towel 1 opened by a watched video, both
// towels wrapped and pulled up (either twin's first), the balloons, the pass flag and the display
// screen, whose towels no finger moves. And the closed gate: the stage stays covered and its tools
// out of reach.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "AppFrame/GameSharedService.h"
#include "Classes/Stages/BabyClinicFixture.h"
#include "Classes/Story/StoryProbes.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "Stages/TOV_BabyClinicScene.h"
#include "Stages/TOV_GoToMiniGameTipLayer.h"
#include "Story/TOV_DisplayScene.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Host.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "scenario/Stages/SavedOnFile.h"
#include "support/GameState.h"
#include "support/Harness.h"
#include "support/JavaCallRecorder.h"
#include "support/StageScenario.h"

using namespace engine;
using namespace BabyClinic;

namespace {

// Passed to every drag in this file, so a drag the stage must refuse is made with the same number
// of steps as one it must accept.
constexpr int kDragFrames = 8;

class ClinicScenario : public StageScenario {
protected:
    void SetUp() override {
        startOnStandIns();
        // A failed ASSERT inside startOnStandIns returns only from that helper, so SetUp has to
        // look for the failure itself before it builds on a harness that did not start.
        if (HasFatalFailure()) return;
        clinic_fixture::writePictures(
            [this](const std::string& n, int w, int h) { harness.writePng(n, w, h, Color4B(230, 200, 210, 255)); });
        hookVideoCompletion();
    }

    // Searches the running scene anew on each call and gives null while another scene is up. The
    // entry wait relies on that null; ready, promptWorld, useOn and pullUp dereference the result
    // unchecked, so call them only while the clinic is running.
    TOV_BabyClinicSceneProbe clinic() const { return findIn<TOV_BabyClinicScene>(harness.runningScene()); }
    void enterFromIntroCard() {
        // The fatal checks in here end this helper but not the calling test, which is why both
        // tests check the stage for null afterwards.
        harness.director()->replaceScene(TOV_SelectLevelTipLayer::scene(TOV_BabyClinicScene::kStageId));
        harness.step(2);
        auto* card = findIn<TOV_SelectLevelTipLayer>(harness.runningScene());
        ASSERT_TRUE(card);
        harness.step(kSeconds);
        ASSERT_TRUE(harness.tapNode(probe(card).getStartItem()));
        ASSERT_TRUE(waitFor([&] { return clinic() != nullptr; }, 3 * kSeconds));
        harness.step(2);
    }
    // One running action still counts as ready, two or more do not, so a tool left with a single
    // lasting action does not hold up the wait until it times out.
    bool ready(int i) const {
        KLTouchableSprite* t = clinic()->getTool(i);
        return t->isVisible() && t->isTouchEnabled() && !clinic()->isBusy() && t->getNumberOfRunningActions() <= 1;
    }
    // Where the prompt over `twin` will stand for tool `i`, and the finger's way to it.
    Vec2 promptWorld(int i, int twin) const { return clinic()->getFront(twin)->convertToWorldSpace(kPromptPoints[i]); }
    // The finger takes the tool at its centre, but the distance it travels is prompt minus grip,
    // so it is the grip point that lands on the prompt. With the grip at (100, 200) and the prompt
    // at (300, 500) in world points, the finger moves by (200, 300) from wherever it started.
    void useOn(int i, int twin) {
        ASSERT_TRUE(waitFor([&] { return ready(i); })) << "tool " << i;
        KLTouchableSprite* t = clinic()->getTool(i);
        const Size s = t->getContentSize();
        // The thermometer is aimed by the point (18, 68) of its own picture; the other tools are
        // aimed by their centre.
        const Vec2 grip = i == kThermometer ? Vec2(18, 68) : Vec2(s.width / 2, s.height / 2);
        const Vec2 from = worldCentre(t);
        harness.drag(from, from + promptWorld(i, twin) - t->convertToWorldSpace(grip), kDragFrames);
        // Either flag is enough, so the check also holds for the use that finishes the tool,
        // whatever the twin's own flag says by then.
        EXPECT_TRUE(clinic()->isTwinDone(twin) || clinic()->isToolDone(i)) << "tool " << i << " on " << twin;
    }
    // Takes a tool index, not a twin: kTowel1 is the boy's towel and kTowel2 the girl's. The
    // finger goes straight up by 120 points.
    void pullUp(int i) {
        const Vec2 from = worldCentre(clinic()->getTool(i));
        harness.drag(from, from + Vec2(0, 120), kDragFrames);
    }
};

}  // namespace

// Which twin's towel is pulled up first.
struct PullOrder {
    // Also becomes the end of the test's name, so it must be unique among the values and hold only
    // letters, digits or underscores.
    const char* name;
    int first;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PullOrder; without it a failure would print the raw bytes of the struct.
void PrintTo(const PullOrder& order, std::ostream* out) { *out << order.name; }

class ClinicRoad : public ClinicScenario, public ::testing::WithParamInterface<PullOrder> {};

TEST_P(ClinicRoad, FromTheIntroCardThroughTheCheckUpToTheDisplayScreen) {
    // Must be set before the stage is entered. The empty pop-up layer checked below shows that no
    // gate came up.
    harness.settings().setBoolForKey("LEVEL_4_MINI_1", true);
    enterFromIntroCard();
    TOV_BabyClinicSceneProbe stage = clinic();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getPopUpLayer()->getChildrenCount(), 0u);

    // Indexed by the tool constants themselves, so the four tools in the loop must have values
    // from 0 to 3.
    const int firstTwin[4] = {kBoy, kGirl, kBoy, kGirl};
    for (int i : {kThermometer, kTape, kScale, kBottle}) {
        const int first = firstTwin[i];
        useOn(i, first);
        useOn(i, first == kBoy ? kGirl : kBoy);
    }
    KLTouchableSprite* towel1 = stage->getTool(kTowel1);
    // The towel is tapped only after it has come within half a point of its home spot.
    ASSERT_TRUE(waitFor([&] { return towel1->getPosition().distance(stage->getHomeSpot(kTowel1)) < 0.5f; }));
    EXPECT_TRUE(stage->getDoneItem()->isVisible());

    ASSERT_TRUE(harness.tapNode(towel1));
    // The tap only asks for the video, and exactly once. The towel is expected to open after the
    // completion is reported on the next line.
    EXPECT_EQ(calls.count("loadRewardedVideo"), 1);
    harness.videoCompleted();
    harness.step(3);
    EXPECT_TRUE(towel1->isTouchEnabled());
    EXPECT_FALSE(stage->getDoneItem()->isVisible());
    EXPECT_TRUE(savedOnFile(kTowelUnlockKey));

    useOn(kTowel1, kBoy);
    KLTouchableSprite* towel2 = stage->getTool(kTowel2);
    // Stricter than ready: no action at all may be running, because the towel's position is
    // measured right after this.
    ASSERT_TRUE(waitFor([&] { return towel2->isVisible() && towel2->getNumberOfRunningActions() == 0; }));
    const Size s = towel2->getContentSize();
    const Vec2 from = worldCentre(towel2);
    harness.drag(from, from + promptWorld(kTowel2, kGirl) - towel2->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)),
                 kDragFrames);
    ASSERT_TRUE(waitFor([&] { return !stage->isWrapPhase(); }));

    const int first = GetParam().first;
    const int second = first == kBoy ? kGirl : kBoy;
    // Wrapping put towel 1 on the boy and towel 2 on the girl, so the twin is turned back into a
    // tool index here.
    pullUp(first == kBoy ? kTowel1 : kTowel2);
    EXPECT_TRUE(stage->isTowelUp(first));
    EXPECT_FALSE(stage->getTool(first == kBoy ? kTowel1 : kTowel2)->isTouchEnabled());
    pullUp(second == kBoy ? kTowel1 : kTowel2);
    EXPECT_TRUE(stage->isTowelUp(kBoy));
    EXPECT_TRUE(stage->isTowelUp(kGirl));
    // Both have come to rest pulled up, and neither answers a finger any more.
    ASSERT_TRUE(waitFor([&] { return towel1->getNumberOfRunningActions() + towel2->getNumberOfRunningActions() == 0; }));
    EXPECT_FALSE(towel1->isTouchEnabled());
    EXPECT_FALSE(towel2->isTouchEnabled());
    ASSERT_TRUE(waitFor([&] { return findIn<TOV_DisplayScene>(harness.runningScene()) != nullptr; }));
    EXPECT_TRUE(savedOnFile("LEVEL_6_PASSED_1"));
    EXPECT_EQ(GameSharedService::getGameInstance()->getSceneId(), TOV_BabyClinicScene::kStageId);
    const std::vector<std::string> scenes = harness.scenesLogged();
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes.back(), "TOV_DisplayScene");

    // The stage is gone; the towels on the display screen are a picture a finger cannot move.
    harness.step(kSeconds);
    // These pointers were taken on the stage and are used after it has gone, which works only as
    // long as the display screen keeps the same two nodes alive.
    for (KLTouchableSprite* towel : {towel1, towel2}) {
        ASSERT_EQ(findIn<TOV_BabyClinicScene>(harness.runningScene()), nullptr);
        const Vec2 at = towel->getPosition();
        const Vec2 from = worldCentre(towel);
        harness.drag(from, from + Vec2(150, -200), kDragFrames);
        harness.step(kSeconds);
        EXPECT_EQ(towel->getPosition(), at);
        EXPECT_EQ(towel->getDelegate(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(TowelPulledFirst, ClinicRoad,
                         ::testing::Values(PullOrder{"Girl", kGirl}, PullOrder{"Boy", kBoy}),
                         [](const ::testing::TestParamInfo<PullOrder>& info) { return std::string(info.param.name); });

TEST_F(ClinicScenario, AClosedGateKeepsTheTrayOutOfReach) {
    enterFromIntroCard();
    TOV_BabyClinicSceneProbe stage = clinic();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(findIn<TOV_GoToMiniGameTipLayer>(stage->getPopUpLayer()), nullptr);
    KLTouchableSprite* thermometer = stage->getTool(kThermometer);
    const Vec2 at = thermometer->getPosition();
    const Vec2 from = worldCentre(thermometer);
    harness.drag(from, from + Vec2(100, 400), kDragFrames);
    harness.step(kSeconds);
    // A tool that moved and went back within that second would pass this check alone, so the
    // missing prompt and the twin's unset flag are checked as well.
    EXPECT_EQ(thermometer->getPosition(), at);
    EXPECT_EQ(stage->getPrompt(kBoy), nullptr);
    EXPECT_FALSE(stage->isTwinDone(kBoy));
}
