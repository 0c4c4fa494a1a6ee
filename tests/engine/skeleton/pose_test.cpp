/*
 * Checks the numbers a Skeleton produces with no node or frames involved: bone world transforms,
 * inverse kinematics, attachment vertices, skins, keyed curves, draw order and bounds. The flow is
 * the same throughout: local bone values are set by hand or by an animation,
 * updateWorldTransform() turns them into world values, and the test reads those or the vertices
 * built from them. World values go stale after a local edit until that call is made. Expected
 * numbers come from the fixture's small skeleton.
 */
#include "Fixture.h"

#include <cmath>

using namespace engine::skeleton;

namespace {

constexpr float kEps = 1e-3f;

// Gives each test its own Skeleton over the fixture's data, so edits to bones and slots do not
// reach the next test. The skeleton belongs to the derived class and so is destroyed before the
// base class's members.
class PoseTest : public fixture::SkeletonTest {
protected:
    void SetUp() override {
        // Must come first, because the base class prepares the data that the skeleton is built
        // from.
        fixture::SkeletonTest::SetUp();
        skeleton = std::make_unique<Skeleton>(data);
    }
    // Poses one animation at time t from the setup pose.
    void pose(const std::string& anim, float t) {
        // Starting from the setup pose removes what an earlier animation left on bones it does not
        // key. The world update has to come last, since apply() changes local values.
        skeleton->setToSetupPose();
        data->findAnimation(anim)->apply(*skeleton, t, 1);
        skeleton->updateWorldTransform();
    }
    // Returns the slot's attachment corners as a flat list x0, y0, x1, y1 and so on, using the
    // world transforms of the last update. The slot must exist and hold an attachment, as neither
    // pointer is checked.
    std::vector<float> vertices(const std::string& slot) {
        Slot* s = skeleton->findSlot(slot);
        std::vector<float> v;
        s->attachment()->computeWorldVertices(*s, v);
        return v;
    }
    std::unique_ptr<Skeleton> skeleton;
};

TEST_F(PoseTest, WorldTransformsFollowTheInheritFlags) {
    Bone* all = skeleton->findBone("inheritsAll");
    Bone* none = skeleton->findBone("inheritsNone");
    // Parent at (100, 0), turned 90 degrees, scaled 2: the child's x offset of 10 points up 20.
    for (Bone* b : {all, none}) {
        EXPECT_NEAR(b->worldX, 100, kEps);
        EXPECT_NEAR(b->worldY, 20, kEps);
    }
    // The parent's 90 degrees plus the child's own 30. The other bone takes its position from the
    // parent but keeps its own rotation and scale.
    EXPECT_NEAR(all->worldRotation, 120, kEps);
    EXPECT_NEAR(all->worldScaleX, 2, kEps);
    EXPECT_NEAR(none->worldRotation, 30, kEps);
    EXPECT_NEAR(none->worldScaleX, 1, kEps);
    engine::Vec2 tip = none->localToWorld(1, 0);
    EXPECT_NEAR(tip.x - none->worldX, std::cos(engine::degToRad(30)), kEps);
}

TEST_F(PoseTest, SkeletonAndBoneFlipsMirror) {
    skeleton->flipX = true;
    skeleton->x = 5;
    skeleton->updateWorldTransform();
    Bone* child = skeleton->findBone("inheritsAll");
    // The mirror applies before the offset: -100 + 5 = -95.
    EXPECT_NEAR(skeleton->findBone("scaled")->worldX, -95, kEps);
    EXPECT_NEAR(child->worldX, -95, kEps);
    EXPECT_NEAR(child->worldY, 20, kEps);
    // Mirrored on x: the bone's axis points at 180 - 120 degrees.
    engine::Vec2 axis = child->localToWorld(1, 0) - engine::Vec2(child->worldX, child->worldY);
    EXPECT_NEAR(engine::radToDeg(axis.getAngle()), 60, 1e-2);

    // Undone by hand so that the second half sees the bone's own flip alone.
    skeleton->flipX = false;
    skeleton->x = 0;
    pose("slots", 0);  // keys the spinner's own flipX
    Bone* spinner = skeleton->findBone("spinner");
    EXPECT_TRUE(spinner->flipX);
    // The bone stays at -100 while its local x axis is reversed, so a point 10 along it lands at
    // -110 instead of -90.
    EXPECT_NEAR(spinner->localToWorld(10, 0).x, -110, kEps);
    EXPECT_NEAR(spinner->worldX, -100, kEps);
}

TEST_F(PoseTest, TwoBoneIkReachesTheTargetOnTheBendSide) {
    Bone* lower = skeleton->findBone("lower");
    IkConstraint* arm = skeleton->findIk("arm");
    // Both signs must bring the tip to the same target, with the elbow on opposite sides. The two
    // bones are 50 long and the target is 60 away, so the elbow sits sqrt(50 * 50 - 30 * 30) = 40
    // off the line: at y 160 for bend 1 and 240 for bend -1.
    for (int bend : {1, -1}) {
        arm->bendDirection = bend;
        skeleton->updateWorldTransform();
        engine::Vec2 tip = lower->localToWorld(lower->data().length, 0);
        EXPECT_NEAR(tip.x, 60, 1e-2) << bend;
        EXPECT_NEAR(tip.y, 200, 1e-2) << bend;
        // Positive bend turns the lower bone counter-clockwise, so the elbow dips below the line.
        if (bend > 0) {
            EXPECT_LT(lower->worldY, 200 - 1);
        } else {
            EXPECT_GT(lower->worldY, 200 + 1);
        }
    }
}

TEST_F(PoseTest, TwoBoneIkStretchesTowardsAnUnreachableTarget) {
    Bone* target = skeleton->findBone("target");
    target->x = 300;
    // The arm starts at (0, 200), so the target lies 300 right and 300 up, at 45 degrees and about
    // 424 away. The arm can reach 100.
    target->y = 200 + 300;
    skeleton->updateWorldTransform();
    Bone* upper = skeleton->findBone("upper");
    Bone* lower = skeleton->findBone("lower");
    // Adding 360 and taking the remainder makes the check accept the same angle written as a
    // negative one.
    EXPECT_NEAR(std::fmod(upper->worldRotation + 360, 360.0f), 45, 1e-2);
    engine::Vec2 tip = lower->localToWorld(lower->data().length, 0);
    // A straight arm of 100 at 45 degrees ends at x = 70.7.
    EXPECT_NEAR(tip.x, 100 / std::sqrt(2.0f), 1e-2);
}

TEST_F(PoseTest, OneBoneIkAimsAndMixZeroLeavesTheBones) {
    Bone* aim = skeleton->findBone("aim");
    EXPECT_NEAR(aim->worldRotation, 90, kEps);
    pose("loose", 0);  // the arm's mix keyed to 0
    // With the mix at 0 both bones keep their setup values: the upper lies flat and the lower
    // starts at its end, 50 along.
    EXPECT_NEAR(skeleton->findBone("upper")->worldRotation, 0, kEps);
    EXPECT_NEAR(skeleton->findBone("lower")->worldX, 50, kEps);
}

TEST_F(PoseTest, RegionVerticesUseTheAtlasTrimOffsets) {
    std::vector<float> body = vertices("body");
    // Corners run bottom left, top left, top right, bottom right. The hand's offsets below follow
    // the same order.
    EXPECT_EQ(body, std::vector<float>({-20, 0, -20, 20, 20, 20, 20, 0}));
    // The hand's packed rectangle is cut from a larger original: it sits centred inside it.
    auto* hand = static_cast<RegionAttachment*>(skeleton->findSlot("hand")->attachment());
    const float expected[] = {-25.0f / 6, -25.0f / 6, -25.0f / 6, 25.0f / 6,
                              25.0f / 6,  25.0f / 6,  25.0f / 6,  -25.0f / 6};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(hand->offset[i], expected[i], kEps) << i;
}

TEST_F(PoseTest, SkinnedMeshVerticesBlendTheirBones) {
    std::vector<float> v = vertices("skin");
    ASSERT_EQ(v.size(), 4u);
    // Two vertices of two numbers each; the second one mixes two bones.
    EXPECT_NEAR(v[0], 5, kEps);
    EXPECT_NEAR(v[1], 5, kEps);
    // Half of spinner (-100,0)+(10,0) and half of the turned, doubled bone (100,0)+(-20,0).
    EXPECT_NEAR(v[2], -5, kEps);
    EXPECT_NEAR(v[3], 0, kEps);
    skeleton->findBone("spinner")->y = 10;
    skeleton->updateWorldTransform();
    // The spinner carries half the weight, so raising it by 10 lifts the vertex by 5.
    EXPECT_NEAR(vertices("skin")[3], 5, kEps);
}

TEST_F(PoseTest, MeshDeformMovesVerticesAndIsDroppedWithTheAttachment) {
    pose("deform", 0.5f);
    std::vector<float> v = vertices("cloth");
    // The spinner's -100, the vertex's own 10 and a deform of 2 at this time.
    EXPECT_NEAR(v[2], -100 + 10 + 2, kEps);
    EXPECT_NEAR(v[3], 3, kEps);
    Slot* cloth = skeleton->findSlot("cloth");
    Attachment* mesh = cloth->attachment();
    // Taking the mesh off and putting the same one back must not bring the old deform with it.
    cloth->setAttachment(nullptr);
    cloth->setAttachment(mesh);
    EXPECT_TRUE(cloth->attachmentVertices.empty());
}

TEST_F(PoseTest, AttachmentsComeFromTheCurrentSkinThenTheDefault) {
    Slot* hat = skeleton->findSlot("hat");
    ASSERT_TRUE(skeleton->setSkin("red"));
    ASSERT_TRUE(skeleton->setAttachment("hat", "hat_a"));
    // Both skins have a "hat_a", so the width tells them apart: 9 in red, 8 in the default skin.
    EXPECT_EQ(static_cast<RegionAttachment*>(hat->attachment())->width, 9);
    ASSERT_TRUE(skeleton->setAttachment("hat", "hat_b"));  // only the default skin has it
    EXPECT_EQ(static_cast<RegionAttachment*>(hat->attachment())->width, 6);
    ASSERT_TRUE(skeleton->setAttachment("hat", ""));
    EXPECT_EQ(hat->attachment(), nullptr);
    EXPECT_FALSE(skeleton->setAttachment("hat", "crown"));
    EXPECT_FALSE(skeleton->setAttachment("scarf", "hat_a"));
    // The two failed calls left the slot as it was, which is empty.
    EXPECT_EQ(hat->attachment(), nullptr);
    EXPECT_TRUE(engine::Log::contains("crown"));
    EXPECT_TRUE(engine::Log::contains("scarf"));
}

TEST_F(PoseTest, SwitchingSkinsSwapsOnlyWhatTheOldSkinHadAttached) {
    Slot* body = skeleton->findSlot("body");
    ASSERT_TRUE(skeleton->setSkin("red"));  // from no skin: setup attachments the new skin has
    EXPECT_EQ(body->attachment()->name(), "body_red");
    skeleton->setAttachment("hat", "hat_a");
    ASSERT_TRUE(skeleton->setSkin("default"));
    EXPECT_EQ(body->attachment()->name(), "body");
    // The attachment keeps its name across the switch, but its width shows that it now comes from
    // the default skin.
    EXPECT_EQ(static_cast<RegionAttachment*>(skeleton->findSlot("hat")->attachment())->width, 8);
    EXPECT_FALSE(skeleton->setSkin("blue"));
    EXPECT_EQ(skeleton->skin()->name(), "default");
}

TEST_F(PoseTest, SlotColourIsClampedToUnitRange) {
    Slot* hand = skeleton->findSlot("hand");
    EXPECT_NEAR(hand->color().a, 128 / 255.0f, 1e-6);
    // Covers too large, negative, in range and not a number. NaN fails every ordered comparison,
    // so a clamp has to deal with it on purpose; here it becomes 0.
    hand->setColor(engine::Color4F(2, -1, 0.5f, NAN));
    EXPECT_EQ(hand->color(), engine::Color4F(1, 0, 0.5f, 0));
}

TEST_F(PoseTest, CurvesStepEaseAndTakeTheShortWay) {
    Bone* spinner = skeleton->findBone("spinner");
    pose("curves", 0.99f);
    EXPECT_EQ(spinner->rotation, 0);  // stepped: holds the first key
    pose("curves", 1);
    EXPECT_EQ(spinner->rotation, 100);
    pose("curves", 0.5f);
    // Bezier (0,1)-(0,1): x(t) = t^3, so x = 0.5 at t = cbrt(0.5).
    float t = std::cbrt(0.5f);
    // With t about 0.794 this gives 0.491 + 0.5 = 0.991, so halfway through the time the bone has
    // already covered 99 percent of the way. Position keys add to the setup position, hence the
    // subtraction below.
    float eased = 3 * t * (1 - t) + t * t * t;
    EXPECT_NEAR(spinner->x - spinner->data().x, 100 * eased, 1e-2);
    EXPECT_NEAR(spinner->scaleX, 2, kEps);  // scale keys multiply the setup scale
    pose("wrap", 0.5f);                     // 350 -> 10 passes through 0, not 180
    EXPECT_NEAR(std::fmod(spinner->rotation + 360, 360.0f), 0, 1e-2);
}

TEST_F(PoseTest, DrawOrderKeysMoveSlotsAndAnEmptyKeyRestoresTheSetup) {
    auto names = [&] {
        std::string s;
        for (Slot* slot : skeleton->drawOrder()) s += slot->data().name + " ";
        return s;
    };
    pose("order", 0);
    EXPECT_EQ(names(), "hand box body cloth skin hat ");
    // Applied directly and not through pose(), which would reset the order first and hide whether
    // the empty key restores it.
    data->findAnimation("order")->apply(*skeleton, 1, 1);
    EXPECT_EQ(names(), "body hand box cloth skin hat ");
}

TEST_F(PoseTest, ColourKeysInterpolate) {
    pose("slots", 0.25f);
    EXPECT_NEAR(skeleton->findSlot("body")->color().g, 0.75f, kEps);
}

TEST_F(PoseTest, BoundsCoverEveryAttachment) {
    engine::Rect r = skeleton->getBounds();
    EXPECT_NEAR(r.getMinX(), -100, kEps);  // the box's corner on the spinner
    for (const auto& slot : skeleton->slots()) {
        // vertices() would follow a null attachment for an empty slot.
        if (!slot->attachment()) continue;
        std::vector<float> v = vertices(slot->data().name);
        // The outermost vertices lie on the rectangle's border, so containsPoint has to count the
        // border as inside.
        for (size_t i = 0; i < v.size(); i += 2) EXPECT_TRUE(r.containsPoint({v[i], v[i + 1]})) << slot->data().name;
    }
}

TEST_F(PoseTest, ModelDescribesBonesAndSlotsForDebugDrawing) {
    SkeletonModel* model = SkeletonModel::createWithData(data);
    DebugShapes shapes = model->debugShapes();
    EXPECT_EQ(shapes.bones.size(), data->bones.size());
    // Debug bones are listed in the same order as the data's bones, so a data index can be used
    // here.
    const auto& spinner = shapes.bones[data->findBoneIndex("spinner")];
    EXPECT_NEAR(spinner.to.x - spinner.from.x, 10, kEps);
    // body, hand and box outlines, the cloth mesh's one triangle; the skinned mesh has none
    EXPECT_EQ(shapes.outlines.size(), 4u);
}

}  // namespace
