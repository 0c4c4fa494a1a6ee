// The stair's bookkeeping on its own: new clouds after a bomb, clouds dropped on the left,
// decorations replaced at the top right.
#include "LadderFixture.h"

#include "MiniGames/JumpLadder/LadderStair.h"

using engine::Vec2;

class StairTest : public LadderTest {
protected:
    void SetUp() override {
        LadderTest::SetUp();
        engine::Scene* s = runScene();
        stair = LadderStair::create(engine::Size(640, 960));
        s->addChild(stair);
        stair->initDaojuBeijing();
        stair->InitPropArray();
        engine::Random::clearQueue();
    }
    // One new cloud with r % 100 = percent; its pictures and item are the first ones.
    bool addCloudWith(long percent) {
        engine::Random::queue({static_cast<double>(percent), 0, 0, 0});
        stair->addPropActor();
        return stair->getSteps().back()->isBomb();
    }
};

TEST_F(StairTest, TheTwoCloudsAfterABombAreSafeAndTheChanceThenGrows) {
    // The first stair ends on a bomb: steps since the bomb start at 0.
    EXPECT_FALSE(addCloudWith(0));
    EXPECT_FALSE(addCloudWith(0));
    EXPECT_EQ(stair->getStepsSinceBomb(), 2);
    EXPECT_FALSE(addCloudWith(20));
    EXPECT_EQ(stair->getStepsSinceBomb(), 3);
    EXPECT_FALSE(addCloudWith(30));
    EXPECT_TRUE(addCloudWith(29));
    EXPECT_EQ(stair->getStepsSinceBomb(), 0);
    EXPECT_EQ(stair->getSteps().back()->getKind(), JumpLadder::kBombKind);
    // Each new cloud stands one step above the one before.
    const size_t n = stair->getSteps().size();
    EXPECT_EQ(stair->getSteps().at(n - 1)->getPosition(),
              stair->getSteps().at(n - 2)->getPosition() + JumpLadder::ladderStep(1));
}

TEST_F(StairTest, DroppingRemovesOnlyCloudsLeftOfTheScreenAndAtMostOnePerStep) {
    stair->advance(3);
    LadderProp* on = stair->currentProp();
    stair->getSteps().at(0)->setPositionX(-1);
    stair->getSteps().at(1)->setPositionX(-1);
    stair->dropPassedClouds(1);
    EXPECT_EQ(stair->getSteps().size(), 5u);
    EXPECT_EQ(stair->currentProp(), on);
    stair->dropPassedClouds(2);  // one more is left of the screen; the next is not
    EXPECT_EQ(stair->getSteps().size(), 4u);
    EXPECT_EQ(stair->getCurrentStep(), 1);
    EXPECT_EQ(stair->currentProp(), on);
    EXPECT_EQ(on->getParent(), stair);
}

TEST_F(StairTest, ADecorationThatLeftIsReplacedAtTheTopRight) {
    engine::RefPtr<engine::Sprite> gone(stair->getDecorations().at(0));
    engine::Sprite* kept = stair->getDecorations().at(1);
    gone->setPositionX(-64);  // exactly its width: still there
    stair->updateBeiJingDaoju(1);
    EXPECT_EQ(stair->getDecorations().at(0), gone.get());
    step(12);

    gone->stopAllActions();
    gone->setPositionX(-64.5f);
    // The picture, then the two shifts: 5 r and 10 r taken in 32 bits (3 and -2 here).
    engine::Random::queue({2, 0x7fffffff, 0x7fffffff});
    const Vec2 keptAt = kept->getPosition();
    stair->updateBeiJingDaoju(2);
    ASSERT_EQ(stair->getDecorations().size(), 2u);
    EXPECT_EQ(stair->getDecorations().at(0), kept);
    EXPECT_EQ(gone->getParent(), nullptr);
    engine::Sprite* fresh = stair->getDecorations().at(1);
    EXPECT_EQ(fresh->getPosition(), Vec2(640 + 32 + 3, 960 + 64 - 2));
    step(12);
    EXPECT_EQ(fresh->getPosition(), Vec2(640 + 32 + 3, 960 + 64 - 2) - JumpLadder::ladderStep(2));
    EXPECT_EQ(kept->getPosition(), keptAt - JumpLadder::ladderStep(2));
}
