// The label and accelerometer bench: the label's text and colour every frame, the readings in the
// log, and a layer that leaves touches alone.
#include <gtest/gtest.h>

#include "Reserve/LabelTest.h"
#include "SkeletonScenesFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

// Opens the bench under a fixed clock and steps it frame by frame, so the text and colour of the
// label and the logged readings can be compared exactly. Time comes from the clock, colours from
// the queue of random draws and readings from the director's queue, and a test fills these before
// the step that uses them.
class LabelTestScene : public SkeletonScenesTest {
protected:
    void SetUp() override {
        SkeletonScenesTest::SetUp();
        picture(LabelTest::kCornerPicture, 60, 40);
        // Set before the scene opens, so the label never sees the system time. The base fixture's
        // TearDown puts the system clock back.
        Clock::setFixed(kEpochSeconds);
        layer = open<LabelTest>();
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getLabel(), nullptr);
    }
    // The .75 tells cutting from rounding: a rounded label would already read 1700000001m in the
    // first frame.
    static constexpr double kEpochSeconds = 1700000000.75;
    LabelTest* layer = nullptr;
};

TEST_F(LabelTestScene, LaysOutLabelInTheMiddleAndPictureInTheCorner) {
    Label* label = layer->getLabel();
    EXPECT_EQ(label->getPosition(), Vec2(kDesign.width / 2, kDesign.height / 2));
    EXPECT_FLOAT_EQ(label->getScale(), LabelTest::kLabelScale);
    // The loop would pass with no picture at all, so this flag proves that one was checked. Every
    // child but the label must sit in the corner, so another child added to the layer would fail
    // here.
    bool cornerFound = false;
    for (Node* child : layer->getChildren()) {
        if (child == label) continue;
        const Rect box = child->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), 0);
        EXPECT_FLOAT_EQ(box.getMinY(), 0);
        EXPECT_FLOAT_EQ(box.size.width, 60);
        cornerFound = true;
    }
    EXPECT_TRUE(cornerFound);
}

TEST_F(LabelTestScene, TextAndColourChangeEveryFrameEvenWhenTheClockStands) {
    // Each frame takes three draws, so these six cover the two frames whose colours are checked.
    Random::queue({10, 20, 30, 200, 100, 0});
    step();
    EXPECT_EQ(layer->getLabel()->getString(), "1700000000m") << "whole seconds, then m";
    EXPECT_EQ(layer->getLabel()->getColor(), Color3B(10, 20, 30));
    step();
    EXPECT_EQ(layer->getLabel()->getString(), "1700000000m");
    EXPECT_EQ(layer->getLabel()->getColor(), Color3B(200, 100, 0)) << "red, green, blue in draw order";
    Clock::advance(1);
    step();
    EXPECT_EQ(layer->getLabel()->getString(), "1700000001m");
}

TEST_F(LabelTestScene, LogsEveryReadingOnceAFrame) {
    EXPECT_TRUE(director()->isAccelerometerEnabled());
    EXPECT_DOUBLE_EQ(director()->getAccelerometerInterval(), director()->getAnimationInterval());
    // Drops whatever opening the scene logged, because the count below must be exactly 2.
    Log::clear();
    director()->queueAcceleration(0.5, -0.25, -1);
    step();
    director()->queueAcceleration(0, 0.125, 1);
    step();
    EXPECT_EQ(Log::count("acc: "), 2);
    EXPECT_TRUE(Log::contains("acc: x = 0.500000, y = -0.250000, z = -1.000000"));
    EXPECT_TRUE(Log::contains("acc: x = 0.000000, y = 0.125000, z = 1.000000"));
}

TEST_F(LabelTestScene, LeavesTouchesToOthers) {
    int seen = 0;
    auto* below = EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&seen](Touch*, Event*) {
        ++seen;
        return true;
    };
    // A positive fixed priority comes after the scene-graph listeners, so this one hears the tap
    // only if the layer has not swallowed it.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    step();
    tap(Vec2(kDesign.width / 2, kDesign.height / 2));
    EXPECT_EQ(seen, 1);
}

TEST_F(LabelTestScene, CloseEndsTheApplication) {
    // Called directly with no sender, so the handler must not rely on one.
    layer->menuCloseCallback(nullptr);
    EXPECT_TRUE(director()->isEnded());
}

}  // namespace
