// The swimmer bench: it idles on its own in the skin rw1, and each stroke button resets the pose
// and plays its stroke from the start.
#include <gtest/gtest.h>

#include "Reserve/SpineTestB.h"
#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

// Opens the bench for each test and compares the left arm's present rotation with its set-up
// value, which shows whether the pose was reset or an animation has moved it.
class SwimSkeletonScene : public SkeletonScenesTest {
protected:
    void SetUp() override {
        SkeletonScenesTest::SetUp();
        layer = open<SpineTestB>();
        ASSERT_NE(layer, nullptr);
        swimmer = layer->getSkeleton();
        ASSERT_NE(swimmer, nullptr);
    }
    // Tags double as indexes into the stroke table, starting at 0.
    Node* button(int tag) const { return layer->getStrokeMenu()->getChildByTag(tag); }
    float armTurn() const { return swimmer->findBone("arm_l")->rotation; }
    float armSetUp() const { return swimmer->findBone("arm_l")->data().rotation; }

    SpineTestB* layer = nullptr;
    SkeletonAnimation* swimmer = nullptr;
};

TEST_F(SwimSkeletonScene, IdlesOnItsOwnInTheRw1Skin) {
    ASSERT_NE(swimmer->findSlot("body")->attachment(), nullptr) << "the pictures come from rw1";
    EXPECT_EQ(swimmer->getCurrent(0)->animationName(), SpineTestB::kIdle);
    EXPECT_TRUE(swimmer->getCurrent(0)->loop);
    EXPECT_TRUE(Log::contains("0 start: yongyi_0_normal"));
    step(30);
    // One frame has already run when the test body begins, so 30 more make 31.
    EXPECT_NEAR(trackTime(swimmer), 31 * kFrame, 1e-4) << "its own update steps it every frame";
    EXPECT_EQ(swimmer->getPosition(), Vec2(kDesign.width / 2, SpineTestB::kSkeletonY));
    EXPECT_EQ(layer->getStrokeMenu()->getPosition(), Vec2(kDesign.width / 2, kDesign.height - SpineTestB::kMenuBelowTop));
}

TEST_F(SwimSkeletonScene, EachButtonPlaysItsStrokeInALoop) {
    const char* strokes[] = {"swim_ziyouyong", "swim_wayong", "swim_yangyong", "swim_dieyong"};
    float lastX = -kDesign.width;
    for (int tag = 0; tag < SpineTestB::kStrokeCount; ++tag) {
        SCOPED_TRACE(tag);
        Node* item = button(tag);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(item->getPositionX(), lastX) << "one row, in table order";
        lastX = item->getPositionX();
        // A real tap goes through the menu here, while the tests below call the callback directly.
        // Each tap also replaces the animation left by the one before, beginning with the idle.
        tapNode(item);
        ASSERT_NE(swimmer->getCurrent(0), nullptr);
        EXPECT_EQ(swimmer->getCurrent(0)->animationName(), strokes[tag]);
        EXPECT_TRUE(swimmer->getCurrent(0)->loop);
        EXPECT_TRUE(Log::contains(std::string("0 start: ") + strokes[tag]));
    }
}

TEST_F(SwimSkeletonScene, TheSameStrokeAgainRestartsFromTheSetUpPose) {
    layer->menuChangeClothesCallback(button(3));
    step(20);
    // Makes sure the stroke has moved the arm. Otherwise the comparison after the restart would
    // hold even without a reset.
    ASSERT_NE(armTurn(), armSetUp());
    Log::clear();
    layer->menuChangeClothesCallback(button(3));
    // No frame runs between the callback and these checks, so they see the bare set-up pose and a
    // track at 0, before the new stroke turns the arm again.
    EXPECT_FLOAT_EQ(armTurn(), armSetUp());
    EXPECT_EQ(trackTime(swimmer), 0);
    EXPECT_EQ(swimmer->getCurrent(0)->animationName(), "swim_dieyong");
    // The log was cleared before the second press, so both lines belong to the restart: the old
    // track ends although the new one has the same name.
    EXPECT_TRUE(Log::contains("0 end"));
    EXPECT_TRUE(Log::contains("0 start: swim_dieyong"));
}

TEST_F(SwimSkeletonScene, AnUnknownTagOnlyResetsThePose) {
    layer->menuChangeClothesCallback(button(1));
    step(20);
    Node* stray = Node::create();
    // One tag below the range, the first one past its end, and one far outside. The pose goes back
    // to set-up, but the stroke on the track stays swim_wayong.
    for (int tag : {-1, SpineTestB::kStrokeCount, 99}) {
        stray->setTag(tag);
        layer->menuChangeClothesCallback(stray);
        EXPECT_FLOAT_EQ(armTurn(), armSetUp());
        EXPECT_EQ(swimmer->getCurrent(0)->animationName(), "swim_wayong");
    }
    layer->menuChangeClothesCallback(nullptr);  // no sender: nothing to read
}

TEST_F(SwimSkeletonScene, HasNoTouchHandlingOfItsOwn) {
    // Counts the listeners registered for the layer itself. The buttons still answer taps, as the
    // stroke test shows.
    EXPECT_EQ(director()->getEventDispatcher()->countListenersFor(layer), 0u);
}

}  // namespace
