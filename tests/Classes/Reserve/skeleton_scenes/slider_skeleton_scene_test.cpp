// The slider bench: a knob on a track that steps the runner forward by half a second per sweep,
// to the right end, back to the left end, never against its direction.
#include <gtest/gtest.h>

#include <initializer_list>

#include "Reserve/SpineTestD.h"
#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kKnobWidth = 100;  // margin 50: the track runs from 50 to 590, 540 long
constexpr float kLeft = kKnobWidth / 2;
constexpr float kRight = 640 - kKnobWidth / 2;
constexpr float kTrack = kRight - kLeft;

// Opens a fresh bench for each test, then drives it through the knob's touches and reads the
// result in three places: the knob's position, the layer's progress and direction, and the
// runner's track time.
class SliderSkeletonScene : public SkeletonScenesTest {
protected:
    void SetUp() override {
        SkeletonScenesTest::SetUp();
        // The picture has to exist before the layer opens, because the track's margin comes from
        // the knob's width: 100 wide gives 50.
        picture(SpineTestD::kKnobPicture, static_cast<int>(kKnobWidth), 40);
        layer = open<SpineTestD>();
        ASSERT_NE(layer, nullptr);
        knob = layer->getKnob();
        runner = layer->getSkeleton();
    }
    // One drag with the finger starting on the knob and going through the given offsets.
    void drag(std::initializer_list<Vec2> offsets) {
        // The offsets count from where the knob stood at the press, not from the previous offset,
        // so {270, 170, 220} means right 270, back 100, then right 50.
        const Vec2 start = knob->getPosition();
        touch(1, start, TouchPhase::Began);
        step();
        for (const Vec2& o : offsets) {
            touch(1, start + o, TouchPhase::Moved);
            step();
        }
        // The finger lifts at the last offset given. An empty list has no last element to read, so
        // it lifts where it pressed.
        touch(1, start + (offsets.size() ? *(offsets.end() - 1) : Vec2()), TouchPhase::Ended);
        step();
    }
    double time() const { return trackTime(runner); }

    SpineTestD* layer = nullptr;
    KLTouchableSprite* knob = nullptr;
    SkeletonAnimation* runner = nullptr;
};

TEST_F(SliderSkeletonScene, StartsAtTheLeftEndWithTheRunPosedAtZero) {
    EXPECT_FLOAT_EQ(layer->getMargin(), kLeft);
    EXPECT_EQ(knob->getPosition(), Vec2(kLeft, SpineTestD::kKnobY));
    EXPECT_EQ(layer->getDirection(), SpineTestD::kForward);
    EXPECT_EQ(runner->getCurrent(0)->animationName(), "run");
    EXPECT_TRUE(Log::contains("0 start: run"));
    step(60);
    EXPECT_EQ(time(), 0) << "the clock never moves it";
}

TEST_F(SliderSkeletonScene, ATouchWithoutMovementStepsByNothing) {
    // Drops the lines logged while the scene opened, so the count below covers this drag alone.
    Log::clear();
    drag({});
    EXPECT_EQ(Log::count(">>>: "), 1);
    EXPECT_TRUE(Log::contains(">>>: 0.000000"));
    EXPECT_EQ(time(), 0);
}

TEST_F(SliderSkeletonScene, DraggingLeftAtTheStartLeavesTheKnobThere) {
    drag({Vec2(-30, 0), Vec2(-200, 0)});
    EXPECT_EQ(knob->getPosition(), Vec2(kLeft, SpineTestD::kKnobY));
    EXPECT_FLOAT_EQ(layer->getProgress(), 0);
    EXPECT_EQ(time(), 0);
}

TEST_F(SliderSkeletonScene, TheKnobStaysOnItsTrackAndStepsBySweepShare) {
    // Half of 540 is 270, so the knob stops at 320 and the runner gets half of 0.5 s. The offsets
    // of 80 and -300 in height must leave no trace.
    drag({Vec2(kTrack / 2, 80), Vec2(kTrack / 2, -300)});
    EXPECT_EQ(knob->getPosition(), Vec2(kLeft + kTrack / 2, SpineTestD::kKnobY));
    EXPECT_FLOAT_EQ(layer->getProgress(), 0.5f);
    EXPECT_NEAR(time(), 0.25, 1e-5);
    // The logged figure is the share of the sweep, 0.5, not the 0.25 s it is worth.
    EXPECT_TRUE(Log::contains(">>>: 0.500000"));
}

TEST_F(SliderSkeletonScene, AMoveAgainstTheDirectionIsUndoneAndTheFingerTakesOverFromWhereItIs) {
    // The step back by 100 is refused at 320. The next 50 forward count from there, giving 370 and
    // a share of 320 / 540, about 0.296 s.
    drag({Vec2(270, 0), Vec2(170, 0), Vec2(220, 0)});
    EXPECT_FLOAT_EQ(knob->getPositionX(), kLeft + 270 + 50)
        << "held at its place while the finger went back, then followed the finger's way forward";
    EXPECT_NEAR(time(), (320.0 / kTrack) * 0.5, 1e-5);
}

TEST_F(SliderSkeletonScene, SweepsRightThenLeftAndTimeOnlyGrows) {
    drag({Vec2(1000, 0)});
    EXPECT_FLOAT_EQ(knob->getPositionX(), kRight) << "clamped onto the end";
    EXPECT_FLOAT_EQ(layer->getProgress(), 1);
    EXPECT_EQ(layer->getDirection(), SpineTestD::kBackward);
    EXPECT_NEAR(time(), 0.5, 1e-5);

    drag({Vec2(100, 0)});
    EXPECT_FLOAT_EQ(knob->getPositionX(), kRight) << "no further right";
    EXPECT_NEAR(time(), 0.5, 1e-5);

    // A quarter of the track is 135, so the knob goes from 590 to 455: progress 0.75, and another
    // 0.125 s on the clock.
    drag({Vec2(-kTrack / 4, 0)});
    EXPECT_EQ(layer->getDirection(), SpineTestD::kBackward);
    EXPECT_NEAR(time(), 0.625, 1e-5) << "going back still runs forward";
    drag({Vec2(30, 0)});
    EXPECT_FLOAT_EQ(layer->getProgress(), 0.75f) << "backward refuses a move right";

    // The remaining 405 points of the way back are worth 0.375 s, which completes one second for
    // the two sweeps.
    drag({Vec2(-2000, 0)});
    EXPECT_FLOAT_EQ(knob->getPositionX(), kLeft);
    EXPECT_EQ(layer->getDirection(), SpineTestD::kForward);
    EXPECT_NEAR(time(), 1.0, 1e-5);
}

TEST_F(SliderSkeletonScene, SteppingReportsTheRunnersEvents) {
    Log::clear();
    drag({Vec2(kTrack * 0.8f, 0)});  // 0.4 s: past the footstep at 0.2
    EXPECT_TRUE(Log::contains("0 event: footstep, 2, 0.250000, right"));
    EXPECT_FALSE(Log::contains("0 event: headturn"));
}

}  // namespace
