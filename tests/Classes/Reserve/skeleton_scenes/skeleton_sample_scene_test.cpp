// The sample runner bench: a skeleton that never moves by itself, the queue it would play, the
// picture riding on the gun's tip, the touch's display cycle and the close button.
#include <gtest/gtest.h>

#include <string>

#include "Reserve/SpineTestA.h"
#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Opens the sample runner scene and checks its skeleton, the picture attached to it and the log.
// Frames of the scene leave the skeleton's clock at zero, so a test that needs the animation to
// move calls advance() on the skeleton itself. That starts queued entries and moves the bones, and
// the next scene frame brings the picture to the tip bone. Opening the scene already logs the
// start of the walk, which matters to tests that search the log.
class SkeletonSampleScene : public SkeletonScenesTest {
protected:
    void SetUp() override {
        SkeletonScenesTest::SetUp();
        picture(SpineTestA::kFollowerPicture, 30, 20);
        layer = open<SpineTestA>();
        ASSERT_NE(layer, nullptr);
        skeleton = layer->getSkeleton();
        ASSERT_NE(skeleton, nullptr);
    }
    SpineTestA* layer = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonSampleScene, ShowsOnlyTheWalkStartAndNeverAdvances) {
    // At 60 frames a second this is four seconds, past the three after which the jump would start
    // if the clock ran.
    step(240);
    EXPECT_TRUE(Log::contains("0 start: walk"));
    EXPECT_EQ(Log::count(" start: "), 1) << "the queued entries never start";
    EXPECT_FALSE(Log::contains("jumped!"));
    EXPECT_EQ(skeleton->getCurrent(0)->animationName(), "walk");
    EXPECT_EQ(trackTime(skeleton), 0);
    EXPECT_EQ(skeleton->getPosition(), Vec2(kDesign.width / 2, SpineTestA::kSkeletonY));
    EXPECT_FLOAT_EQ(skeleton->getScale(), SpineTestA::kSkeletonScale);
}

// Stepping by hand shows the queue the scene built: the jump three seconds after the walk began,
// with its own report before the state-wide one.
TEST_F(SkeletonSampleScene, TheQueueStartsTheJumpThreeSecondsIn) {
    Log::clear();
    // Goes to 2.9 s, and the next step to 3.1 s, so the two lie on either side of the jump's
    // three-second delay.
    skeleton->advance(2.9f);
    EXPECT_FALSE(Log::contains("jumped!"));
    skeleton->advance(0.2f);
    ASSERT_TRUE(Log::contains("jumped!"));
    EXPECT_EQ(skeleton->getCurrent(0)->animationName(), "jump");
    const auto lines = Log::lines();
    // If the start line were missing, started would stay 0 and the strict comparison at the end
    // would fail.
    size_t jumped = 0, started = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("jumped!") != std::string::npos) jumped = i;
        if (lines[i].find("0 start: jump") != std::string::npos) started = i;
    }
    EXPECT_LT(jumped, started);
}

TEST_F(SkeletonSampleScene, SixPairsCrossFadeForAFifthOfASecondAndNoOthers) {
    const skeleton::SkeletonData& data = skeleton->getModel().data();
    const skeleton::AnimationState& state = skeleton->getState();
    const char* names[] = {"walk", "jump", "run"};
    for (const char* from : names)
        for (const char* to : names) {
            // Three names make nine pairs: the three from a name to itself have no mix and the
            // other six take 0.2 s. The std::string makes this compare the text and not the
            // pointers.
            const float expected = std::string(from) == to ? 0.0f : 0.2f;
            EXPECT_FLOAT_EQ(state.getMix(data.findAnimation(from), data.findAnimation(to)), expected)
                << from << " to " << to;
        }
}

// Each queued entry: its animation, whether it loops, and the delay it starts after. A delay
// given as 0 becomes the entry before's length less the cross-fade into this one.
TEST_F(SkeletonSampleScene, QueuesSevenEntriesAfterTheWalk) {
    struct Entry {
        const char* name;
        bool loop;
        float delay;
    };
    const Entry expected[] = {{"jump", false, 3}, {"run", true, 0},   {"walk", false, 5}, {"run", false, 0},
                              {"jump", false, 0}, {"walk", false, 0}, {"run", true, 0}};
    const skeleton::TrackEntry* entry = skeleton->getCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "walk");
    EXPECT_TRUE(entry->loop);
    for (const Entry& e : expected) {
        const skeleton::TrackEntry* next = entry->next();
        ASSERT_NE(next, nullptr) << "missing " << e.name;
        EXPECT_EQ(next->animationName(), e.name);
        EXPECT_EQ(next->loop, e.loop) << e.name;
        // Here entry is still the one before next. If it lasted 1 s, the delay would be 1 - 0.2 =
        // 0.8. The 0.2 holds throughout because no two neighbours in the queue share an animation.
        const float delay = e.delay > 0 ? e.delay : entry->duration() - 0.2f;
        EXPECT_FLOAT_EQ(next->delay, delay) << e.name;
        entry = next;
    }
    EXPECT_EQ(entry->next(), nullptr) << "nothing after the last run";
}

TEST_F(SkeletonSampleScene, FollowerRidesOnTheTipBone) {
    skeleton::Bone* tip = layer->getTipBone();
    Sprite* follower = layer->getFollower();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(follower, nullptr);
    // As a child of the skeleton the picture shares its coordinates, which is why its position can
    // be compared with the bone's worldX and worldY directly.
    EXPECT_EQ(follower->getParent(), skeleton);
    EXPECT_FLOAT_EQ(follower->getScale(), SpineTestA::kFollowerScale);
    step();
    EXPECT_FLOAT_EQ(follower->getPositionX(), tip->worldX) << "set-up pose, though never stepped";
    EXPECT_FLOAT_EQ(follower->getPositionY(), tip->worldY);
    // Bones turn counter-clockwise for positive angles and nodes clockwise, so a bone at 30
    // degrees needs the picture at -30.
    EXPECT_FLOAT_EQ(follower->getRotation(), -tip->worldRotation);

    skeleton->setAnimation(0, "run", true);
    skeleton->advance(0.15f);
    // Copied before the frame, so the checks after it also show that the frame did not move the
    // bone any further.
    const Vec2 moved(tip->worldX, tip->worldY);
    EXPECT_NE(follower->getPosition(), moved) << "the gun moved; the follower waits for the frame";
    step();
    EXPECT_FLOAT_EQ(follower->getPositionX(), moved.x);
    EXPECT_FLOAT_EQ(follower->getPositionY(), moved.y);
    EXPECT_FLOAT_EQ(follower->getRotation(), -tip->worldRotation);
}

TEST_F(SkeletonSampleScene, TouchesCycleBonesAndSlowMotion) {
    struct Look {
        bool bones;
        float speed;
    };
    // Bones come on first, then slow motion is added, then both go off. The fourth tap starts the
    // cycle again.
    const Look looks[] = {{true, 1}, {true, SpineTestA::kSlowMotion}, {false, 1}, {true, 1}};
    for (const Look& look : looks) {
        tap(Vec2(100, 500));
        EXPECT_EQ(skeleton->getDebugBonesEnabled(), look.bones);
        EXPECT_FLOAT_EQ(skeleton->getTimeScale(), look.speed);
    }
    // any speed other than exactly 1 counts as slow
    skeleton->setTimeScale(2);
    // The loop left the bones on at speed 1. With the speed now 2, the tap takes the way out of
    // slow motion: bones off and speed back to 1.
    tap(Vec2(100, 500));
    EXPECT_FALSE(skeleton->getDebugBonesEnabled());
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), 1);
}

TEST_F(SkeletonSampleScene, CloseButtonEndsTheApplication) {
    // The fixture's close picture is 40 by 40, so its centre in the bottom right corner lies 20 in
    // from both edges.
    tap(Vec2(kDesign.width - 20, 20));
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(SkeletonSampleScene, MissingSkeletonFailsTheSetUp) {
    FileUtils::getInstance().setSearchPaths({});
    EXPECT_EQ(SpineTestA::create(), nullptr);
    EXPECT_TRUE(Log::contains("skeleton: cannot find"));
}

}  // namespace
