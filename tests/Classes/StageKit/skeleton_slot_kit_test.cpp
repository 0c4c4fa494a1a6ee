// Where a slot's picture lies, in another node's space, for every kind of attachment.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StageKit/SkeletonSlotKit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The small skeleton of the engine's own tests: "body" a 40 by 20 region centred on (0, 10) of the
// root; "box" a 10 by 10 bounding box and "cloth" a 10 by 10 mesh, both from the bone at
// (-100, 0); "hat" shows nothing.
std::shared_ptr<skeleton::SkeletonData> fixtureSkeleton() {
    const std::string dir = std::string(TEST_DATA_DIR) + "/skeleton/";
    skeleton::SkeletonJson json(skeleton::Atlas::createFromFile(dir + "fixture.atlas"));
    return json.readFile(dir + "fixture.json");
}

class SlotBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runScene();
        mother = SkeletonAnimation::createWithData(fixtureSkeleton());
        ASSERT_TRUE(mother);
        mother->setPosition(Vec2(300, 200));
        mother->setScale(2);
        scene->addChild(mother);
        space = Node::create();
        space->setPosition(Vec2(100, 100));
        scene->addChild(space);
        mother->advance(0);
    }
    SkeletonAnimation* mother = nullptr;
    Node* space = nullptr;
};

void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 0.01f) << what;
    EXPECT_NEAR(got.origin.y, want.origin.y, 0.01f) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 0.01f) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 0.01f) << what;
}

TEST_F(SlotBoxTest, EveryAttachmentKindGivesItsBoxInTheAskingNodesUnits) {
    // Skeleton point p lies at (300, 200) + 2p in the world and 100 less on both axes in the space.
    const struct {
        const char* slot;
        Rect want;
    } cases[] = {
        {"body", Rect(160, 100, 80, 40)},  // region (-20, 0) to (20, 20)
        {"box", Rect(0, 100, 20, 20)},     // bounding box (-100, 0) to (-90, 10)
        {"cloth", Rect(0, 100, 20, 20)},   // mesh, the same square
        {"hat", Rect()},                   // no attachment shown
        {"no such slot", Rect()},
    };
    for (const auto& c : cases) expectRect(SkeletonSlotKit::slotBoxInNode(mother, c.slot, space), c.want, c.slot);
}

TEST_F(SlotBoxTest, AMirroredSkeletonStillGivesAnUprightBox) {
    mother->setScaleX(-2);
    // The bounding box's x from -100 to -90 lands at 500 to 480 in the world.
    expectRect(SkeletonSlotKit::slotBoxInNode(mother, "box", space), Rect(380, 100, 20, 20), "mirrored box");
}

TEST_F(SlotBoxTest, NoSkeletonOrNoNodeGivesAnEmptyBox) {
    expectRect(SkeletonSlotKit::slotBoxInNode(nullptr, "body", space), Rect(), "no skeleton");
    expectRect(SkeletonSlotKit::slotBoxInNode(mother, "body", nullptr), Rect(), "no node");
}

}  // namespace
