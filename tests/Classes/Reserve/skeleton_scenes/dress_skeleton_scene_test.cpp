// The dressing bench: a hug that is set but never stepped, and touches that cycle the display and
// dress the figure at random.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Reserve/SpineTestC.h"
#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Attachments.h"

using namespace engine;

namespace {

// Opens the dressing scene, taps it at a fixed point and reads the result from the figure: the
// dress from its slot, the bones and speed from its display settings. One tap does two things,
// putting on a drawn dress and moving the display cycle on a step. A test that needs a certain
// dress queues the draw just before the tap.
class DressSkeletonScene : public SkeletonScenesTest {
protected:
    void SetUp() override {
        SkeletonScenesTest::SetUp();
        layer = open<SpineTestC>();
        ASSERT_NE(layer, nullptr);
        figure = layer->getSkeleton();
        ASSERT_NE(figure, nullptr);
    }
    std::string dress() const {
        skeleton::Attachment* a = figure->findSlot(SpineTestC::kDressSlot)->attachment();
        // An empty slot gives an empty name, which matches no dress, so a missing dress shows up
        // as a failed comparison.
        return a ? a->name() : "";
    }
    static void touchOnce() { tap(Vec2(200, 600)); }

    SpineTestC* layer = nullptr;
    SkeletonAnimation* figure = nullptr;
};

TEST_F(DressSkeletonScene, HoldsTheHugWithoutEverSteppingIt) {
    step(120);
    EXPECT_EQ(figure->getCurrent(0)->animationName(), SpineTestC::kAnimation);
    EXPECT_EQ(trackTime(figure), 0);
    EXPECT_EQ(Log::count(" start: "), 1);
    EXPECT_TRUE(Log::contains("0 start: hug"));
    EXPECT_FALSE(Log::contains(" event: ")) << "its squeeze event lies ahead of a clock that never runs";
}

// The draw r gives dress (r mod 4) + 1, whatever the size of r.
TEST_F(DressSkeletonScene, EachTouchPutsTheDrawnDressOn) {
    // 6 mod 4 is 2, which gives dress_3. The largest 32-bit signed value, 2147483647, leaves 3 and
    // gives dress_4, and 2147483644 leaves 0 and gives dress_1.
    const struct {
        double draw;
        const char* dress;
    } cases[] = {{0, "dress_1"},           {1, "dress_2"}, {6, "dress_3"}, {3, "dress_4"}, {2147483647.0, "dress_4"},
                 {2147483644.0, "dress_1"}};
    for (const auto& c : cases) {
        Random::queue({c.draw});
        touchOnce();
        EXPECT_EQ(dress(), c.dress) << "draw " << c.draw;
        step(5);
        EXPECT_EQ(dress(), c.dress) << "it stays until the next touch";
    }
}

TEST_F(DressSkeletonScene, ManyTouchesWearEveryDressAndNothingElse) {
    std::set<std::string> worn;
    // Nothing is queued, so the draws are random. If they are even, the chance that 60 of them
    // miss one of the four dresses is about one in eight million.
    for (int i = 0; i < 60; ++i) {
        touchOnce();
        worn.insert(dress());
    }
    EXPECT_EQ(worn, (std::set<std::string>{"dress_1", "dress_2", "dress_3", "dress_4"}));
}

TEST_F(DressSkeletonScene, TouchesCycleTheDisplayAsTheyDress) {
    // The cycle has three states, and the fourth row repeats the first to show that it wraps
    // round.
    const struct {
        bool bones;
        float speed;
    } looks[] = {{true, 1}, {true, SpineTestC::kSlowMotion}, {false, 1}, {true, 1}};
    for (const auto& look : looks) {
        touchOnce();
        EXPECT_EQ(figure->getDebugBonesEnabled(), look.bones);
        EXPECT_FLOAT_EQ(figure->getTimeScale(), look.speed);
    }
}

TEST_F(DressSkeletonScene, CloseButtonEndsTheApplication) {
    tap(Vec2(kDesign.width - 20, 20));
    EXPECT_TRUE(director()->isEnded());
}

}  // namespace
