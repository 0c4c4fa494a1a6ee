/*
 * Runs the balloon celebration frame by frame at 60 frames a second and checks its sound, layout,
 * timing and touch blocking. The fixture puts a touch-counting node in the scene first, and a test
 * then adds the celebration above it. Balloons are found through the celebration's modal layer, so
 * their disappearance and the layer's are both visible to the tests. Times become frame counts:
 * 1.7 s is 102 steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrame/UI_CheerfulBalloon.h"
#include "AppFrameFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Keeps the frame number of each call, so a test can measure the delay as well as notice a second
// call.
struct Listener : UI_CheerfulBalloonDelegate {
    int ends = 0;
    std::vector<uint64_t> frames;
    void CheerfulBalloonActionEnd() override {
        ++ends;
        frames.push_back(Director::getInstance()->getTotalFrames());
    }
};

// Once the modal layer is gone this gives an empty list instead of following a null pointer.
std::vector<Sprite*> balloonsOf(UI_CheerfulBalloon* celebration) {
    std::vector<Sprite*> out;
    if (!celebration->getModalLayer()) return out;
    for (Node* child : celebration->getModalLayer()->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child)) out.push_back(s);
    return out;
}

}  // namespace

class BalloonsTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        scene = runScene();
        // A stage's tool under the balloons.
        beneath = Node::create();
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBeneath;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, beneath);
        scene->addChild(beneath);
    }
    // The listener is set after create() has already started the balloons; that is early enough,
    // as no frame has run yet. It may be null.
    UI_CheerfulBalloon* celebrate(UI_CheerfulBalloonDelegate* listener) {
        UI_CheerfulBalloon* c = UI_CheerfulBalloon::create();
        c->setCheerfulBalloonDelegate(listener);
        scene->addChild(c, UI_CheerfulBalloon::kZOrder);
        return c;
    }

    Scene* scene = nullptr;
    Node* beneath = nullptr;
    int touchesBeneath = 0;
};

TEST_F(BalloonsTest, CheersAtOnceAndStartsFourBalloonsBelowTheBottomEdge) {
    UI_CheerfulBalloon* c = UI_CheerfulBalloon::create();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(AudioEngine::getInstance().events().size(), 1u);
    EXPECT_EQ(AudioEngine::getInstance().events()[0].file, "cheer.mp3");
    const auto balloons = balloonsOf(c);
    ASSERT_EQ(balloons.size(), 4u);
    const float xs[] = {0.14f * 640, 0.35f * 640, 0.6f * 640, 0.86f * 640};
    for (size_t i = 0; i < balloons.size(); ++i) {
        EXPECT_FLOAT_EQ(balloons[i]->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(balloons[i]->getPositionY(), -100);
        // The anchor is the top centre, so at y = -100 the whole picture hangs below the screen's
        // edge.
        EXPECT_EQ(balloons[i]->getAnchorPoint(), Vec2(0.5f, 1));
    }
    EXPECT_FALSE(c->getModalLayer()->getIsSelfDismiss());
}

TEST_F(BalloonsTest, ListenerIsToldOnceWhenTheLastBalloonLeavesAt1point7Seconds) {
    Listener listener;
    UI_CheerfulBalloon* c = celebrate(&listener);
    // The director's count does not start at zero here, so the end is measured as a difference
    // from this frame.
    const uint64_t start = director()->getTotalFrames();
    step(89);  // balloon 3 is gone at 1.3 s
    EXPECT_EQ(c->getFinishedBalloons(), 1);
    step(1);  // balloons 1 and 2 leave together at 1.5 s
    EXPECT_EQ(c->getFinishedBalloons(), 3);
    EXPECT_EQ(balloonsOf(c).size(), 1u);
    EXPECT_EQ(listener.ends, 0);
    step(12);
    EXPECT_EQ(listener.ends, 1);
    ASSERT_EQ(listener.frames.size(), 1u);
    EXPECT_EQ(listener.frames[0] - start, 102u);  // 1.7 s at 60 frames a second
    EXPECT_EQ(c->getModalLayer(), nullptr);
    EXPECT_EQ(c->getParent(), scene);  // the layer itself stays
    step(120);
    EXPECT_EQ(listener.ends, 1);
}

TEST_F(BalloonsTest, TouchesReachNothingBeneathWhileTheBalloonsRise) {
    celebrate(nullptr);
    step();
    tap(Vec2(320, 480));
    tap(Vec2(10, 10));
    EXPECT_EQ(touchesBeneath, 0);
    // 120 frames pass the end at frame 102, so the same tap now gets through.
    step(120);
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(BalloonsTest, ModalLayerGoesEvenWithoutAListener) {
    UI_CheerfulBalloon* c = celebrate(nullptr);
    step(110);
    EXPECT_EQ(c->getFinishedBalloons(), 4);
    EXPECT_EQ(c->getModalLayer(), nullptr);
    EXPECT_TRUE(balloonsOf(c).empty());
}

TEST_F(BalloonsTest, BalloonsFlapBetweenTheirTwoPictures) {
    UI_CheerfulBalloon* c = celebrate(nullptr);
    Sprite* first = balloonsOf(c)[0];
    Texture2D* a = first->getTexture();
    step(7);  // past the first 0.1 s
    Texture2D* b = first->getTexture();
    EXPECT_NE(a, b);
    // 13 frames are about 0.217 s, past the second change at 0.2 s, so the first picture is back.
    step(6);
    EXPECT_EQ(first->getTexture(), a);
}

TEST_F(BalloonsTest, ACelebrationRemovedMidwayNeverCallsBack) {
    Listener listener;
    UI_CheerfulBalloon* c = celebrate(&listener);
    // Half a second in, before the first balloon leaves at 1.3 s; the 120 frames that follow would
    // cover the whole remaining run.
    step(30);
    c->removeFromParentAndCleanup(false);  // no clean-up: the rising actions are left behind
    step(120);
    EXPECT_EQ(listener.ends, 0);
}
