/*
 * Plays frame animations on a simple node and checks which frame is showing and in what order
 * frames arrived. The node records each frame it is handed, so a skipped or repeated one shows up
 * in its history. Two tests run the action through the scene with stepped frames; the last calls
 * the action's progress directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/AnimationFrameTarget.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Carries no data: frames are told apart by address alone.
struct Frame : Ref {};

// Stands in for a sprite: shows frames and remembers each one it was given.
struct FrameNode : Node, AnimationFrameTarget {
    // Holds a reference, so the shown frame stays alive; the history keeps bare pointers that
    // serve for comparison.
    RefPtr<Ref> shown;
    std::vector<Ref*> history;
    ENGINE_CREATE_FUNC(FrameNode)
    void setDisplayFrameFor(Ref* f) override {
        shown = f;
        history.push_back(f);
    }
    Ref* getDisplayFrameForAnimation() override { return shown.get(); }
};
}  // namespace

class AnimateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (auto& f : frames) {
            f = new Frame();
            f->autorelease();
        }
        original = new Frame();
        original->autorelease();
        node = FrameNode::create();
        node->setDisplayFrameFor(original);
        // The original frame was recorded when it was put on; clearing the history leaves just
        // what the animation shows.
        node->history.clear();
        // The node has to be in the running scene, or stepping would not drive its actions.
        runScene()->addChild(node);
    }
    Frame* frames[3] = {};
    Frame* original = nullptr;
    FrameNode* node = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndRestoresWhenAsked) {
    Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
    a->setRestoreOriginalFrame(true);
    node->runAction(Animate::create(a));
    step(1);
    EXPECT_EQ(node->shown.get(), frames[0]);
    // Seven frames in, about 0.117 s, so the first 0.1 s delay is over and the second frame is up.
    step(6);
    EXPECT_EQ(node->shown.get(), frames[1]) << "0.1 s per frame";
    step(29);  // 0.6 s: two loops of three frames
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->shown.get(), original);
    // Each frame comes once per loop, with no repeats while it is held, and the original is set
    // once at the very end.
    std::vector<Ref*> expected{frames[0], frames[1], frames[2], frames[0], frames[1], frames[2], original};
    EXPECT_EQ(node->history, expected);
}

TEST_F(AnimateTest, WithoutRestoreTheLastFrameStaysAndStoppingLeavesTheCurrentOne) {
    Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f);
    Action* forever = node->runAction(RepeatForever::create(Animate::create(a)));
    // Eight frames are about 0.133 s, which falls within the second frame's time.
    step(8);
    EXPECT_EQ(node->shown.get(), frames[1]);
    node->stopAction(forever);
    step(10);
    EXPECT_EQ(node->shown.get(), frames[1]);
}

// A part of a sequence can be brought to a progress a hair below 0 by rounding; the loops that
// follow must still play every frame.
TEST_F(AnimateTest, AProgressJustBelowZeroStillPlaysEveryLoop) {
    Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
    // Nothing runs this action, so the test itself has to hold it.
    RefPtr<Animate> animate(Animate::create(a));
    animate->startWithTarget(node);
    animate->progress(-1e-9);
    // The whole lasts 0.6 s, so 0.45 is 0.27 s, the third frame, and 0.55 is 0.33 s, the first
    // frame of the second loop. The other values each fall in a further frame's time, which gives
    // six in all.
    for (double t : {0.1, 0.3, 0.45, 0.55, 0.7, 0.9}) animate->progress(t);
    std::vector<Ref*> expected{frames[0], frames[1], frames[2], frames[0], frames[1], frames[2]};
    EXPECT_EQ(node->history, expected);
}
