// The street-accident members that no path of the story calls: the two black flashes that move
// the mother to the tree street and build the tray, and the small steps around them.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Stages/StreetFixture.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {

// Calls the members directly on a stage that is already open, and checks the state before, under
// and after each black layer.
class StreetUnreachedTest : public StreetTest {
protected:
    void SetUp() override {
        StreetTest::SetUp();
        picture("BJ000.jpg", 640, 960);
        picture("SM01.png", 200, 300);
        // The gate stays closed, so the mother stands still and nothing else moves her.
        s = openStage();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // stage without checking it again.
        ASSERT_TRUE(s);
    }
    // The flashes are put on the done layer, so counting its colour layers tells whether one is in
    // progress.
    int blackLayers() const {
        int n = 0;
        for (Node* child : s->getDoneLayer()->getChildren()) n += dynamic_cast<LayerColor*>(child) != nullptr;
        return n;
    }
    // Null means the picture is not on the content layer yet, which the test uses to show that the
    // swap waits for black.
    Sprite* contentShowing(const std::string& file) const {
        for (Node* child : s->getContentLayer()->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && shows(sprite, file)) return sprite;
        }
        return nullptr;
    }
    Probe s = nullptr;
};

TEST_F(StreetUnreachedTest, TheShockMovesTheMotherToTheTreeStreetUnderBlackThenBuildsTheTray) {
    // The scroll has to be running first, or its stopping could not be seen.
    s->emergencyCarMoveOut();  // the road scrolls
    step();
    const float roadX = s->getRoads()[0]->getPositionX();
    s->jingYaAnimationEndCallback();
    step(2);
    EXPECT_FLOAT_EQ(s->getRoads()[0]->getPositionX(), roadX) << "both scrolls stop";
    ASSERT_EQ(blackLayers(), 1);
    EXPECT_EQ(contentShowing("BJ000.jpg"), nullptr) << "nothing changes before the screen is black";

    step(framesFor(0.2));
    Sprite* street = contentShowing("BJ000.jpg");
    Sprite* tree = contentShowing("SM01.png");
    ASSERT_TRUE(street && tree);
    EXPECT_EQ(street->getTag(), Stage::kTreeStreetTag);
    EXPECT_EQ(tree->getTag(), Stage::kTreeTag);
    EXPECT_EQ(tree->getLocalZOrder(), 1);
    EXPECT_EQ(tree->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(tree->getPosition(), Vec2(616, 960 - 704));
    // At 880 she stands beyond the right edge of the 640 screen, ready to come in.
    EXPECT_NEAR(s->getMother()->getPositionX(), 640 + 240, 0.01f);

    // The waits add up: the swap is seen at 0.2 s, the first layer is gone by 1.4 s, she has
    // arrived by 2.9 s, the tray is up by 3.15 s and the second layer is gone by 4.45 s.
    step(framesFor(1.2));
    EXPECT_EQ(blackLayers(), 0) << "the first black layer has faded and gone";
    EXPECT_FALSE(trayUp());
    step(framesFor(1.5));
    EXPECT_EQ(s->getMother()->getPosition(), Vec2(303, 960 - 745));
    EXPECT_EQ(blackLayers(), 1) << "the second flash";
    step(framesFor(0.25));
    EXPECT_TRUE(trayUp()) << "the tray is built under the second black";
    EXPECT_EQ(s->getWipeCount(), 0);
    step(framesFor(1.3));
    EXPECT_EQ(blackLayers(), 0);
}

TEST_F(StreetUnreachedTest, TheSmallStepsSetTheirAnimationsAndState) {
    SkeletonAnimation* mother = s->getMother();
    s->dieDaoSchedule(0);
    EXPECT_STREQ(playing(mother, 0), "YF_diedao");
    EXPECT_FALSE(mother->getCurrent(0)->loop);

    s->initSweatSuit();
    KLTouchableSprite* tissue = s->getTool(Stage::kTissueIndex);
    // Switched off by hand so that the later check proves the next call switched it on.
    tissue->setTouchEnabled(false);
    s->changeToWomanSiteDownGroud();
    EXPECT_STREQ(playing(mother, 0), "SG_daiji");
    EXPECT_TRUE(mother->getCurrent(0)->loop);
    EXPECT_TRUE(tissue->isTouchEnabled()) << "the tissue, not yet done, is handed back";

    // Track 2 is one the story's own animations are not seen using, so finding it empty shows that
    // more than tracks 0 and 1 are cleared.
    mother->setAnimation(2, "SG_0_walk", true);
    s->dialNumberSpeakFinish();
    EXPECT_EQ(mother->getCurrent(2), nullptr);
    EXPECT_EQ(s->getWalkEntry()->timeScale, 1);
    EXPECT_EQ(s->getTouchState(), 2);

    // The car is there as soon as the call returns, with no frame stepped in between.
    s->waitForEmergencyCar();
    EXPECT_TRUE(s->getCar());
}

}  // namespace
