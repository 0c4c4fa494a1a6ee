// The ready mark every stage puts on a tool: one burst at the node's centre that removes itself.
#include "AppFrame/CentredSparkle.h"
#include "AppFrameFixture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

namespace {

// Emits for a fifth of a second; its particles live a tenth of one.
const char* const kShortBurst =
    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
    "<key>maxParticles</key><real>8</real><key>duration</key><real>0.2</real>\n"
    "<key>particleLifespan</key><real>0.1</real><key>speed</key><real>30</real>\n"
    "<key>startParticleSize</key><real>4</real><key>startColorAlpha</key><real>1</real>\n"
    "</dict></plist>\n";

class CentredSparkleTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        scene = runScene();
        tool = engine::Node::create();
        tool->setContentSize(engine::Size(100, 60));
        tool->setPosition(200, 300);
        scene->addChild(tool);
    }
    fixtures::TempResourceRoot resources;
    engine::Scene* scene = nullptr;
    engine::Node* tool = nullptr;
};

TEST_F(CentredSparkleTest, BurstsAtTheCentreAboveTheNodeAndLeavesWhenBurntOut) {
    resources.addFile(CentredSparkle::kFile, kShortBurst);
    for (bool tagged : {false, true}) {
        engine::ParticleSystem* s = tagged ? CentredSparkle::addTo(tool, 77) : CentredSparkle::addTo(tool);
        ASSERT_NE(s, nullptr) << tagged;
        EXPECT_EQ(s->getParent(), tool);
        EXPECT_EQ(s->getPosition(), engine::Vec2(50, 30));
        EXPECT_EQ(s->getLocalZOrder(), CentredSparkle::kZ);
        EXPECT_EQ(s->getTag(), tagged ? 77 : engine::kNodeTagInvalid);
        EXPECT_EQ(tool->getChildByTag(77) == s, tagged);
        step(30);
        EXPECT_EQ(tool->getChildrenCount(), 0u) << "burnt out and gone";
    }
}

TEST_F(CentredSparkleTest, NoNodeGetsNullAndAMissingFileLeavesNothingBehind) {
    EXPECT_EQ(CentredSparkle::addTo(nullptr), nullptr);
    ASSERT_NE(CentredSparkle::addTo(tool), nullptr);  // no file in the resources: an empty burst
    step(2);
    EXPECT_EQ(tool->getChildrenCount(), 0u);
}

}  // namespace
