// The ladder game's rules in play: the first stair, jumps, landings, bombs and the ends of a play.
#include "LadderFixture.h"

#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "engine/platform/UserDefault.h"

using engine::Vec2;

TEST_F(LadderTest, TheFirstStairHasAnEmptyFirstCloudItemsBetweenAndABombSixth) {
    // Two decoration pictures, then per cloud: its size picture, its visible picture and, for
    // clouds 1 to 4, the item.
    build({2, 5, 0, 1, 0, 0, 3, 1, 1, 9, 2, 2, 10, 3, 3, 0});
    ASSERT_EQ(stair->getSteps().size(), 6u);
    // An item's kind is one more than its draw, and a draw of 10 starts over: draws 3, 9, 10 and 0
    // give kinds 4, 10, 1 and 1. Kind 0 is a cloud without an item, and the bomb's place at index
    // 5 is fixed, not drawn.
    const int kinds[] = {0, 4, 10, 1, 1, JumpLadder::kBombKind};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cloud(i)->getKind(), kinds[i]) << "cloud " << i;
        EXPECT_EQ(cloud(i)->getPosition(), firstStairPlace(i)) << "cloud " << i;
        EXPECT_EQ(cloud(i)->getOpacity(), 0) << "only the visible cloud is seen";
        EXPECT_EQ(cloud(i)->getCloudSprite()->getOpacity(), 255);
    }
    EXPECT_EQ(cloud(0)->getItemSprite(), nullptr);
    EXPECT_TRUE(cloud(5)->isBomb());
    EXPECT_EQ(stair->getStepsSinceBomb(), 0);
    EXPECT_EQ(stair->getCurrentStep(), 0);
    EXPECT_EQ(stair->getChild()->getPosition(), firstStairPlace(0));
    EXPECT_EQ(stair->getChild()->getAnchorPoint(), Vec2(0.6f, 0));

    ASSERT_EQ(stair->getDecorations().size(), 2u);
    EXPECT_EQ(stair->getDecorations().at(0)->getPosition(), Vec2(246, 684));
    EXPECT_EQ(stair->getDecorations().at(1)->getPosition(), Vec2(524, 792));
    EXPECT_EQ(engine::Random::queued(), 0u);
}

TEST_F(LadderTest, TheSceneStacksItsLayersAndWaitsForTheCountDown) {
    build();
    // State -1 is a play still waiting for its start, 0 one that runs and 1 one that has ended.
    EXPECT_EQ(game->getPlay().state(), -1);
    EXPECT_EQ(game->getLocalZOrder(), 0);
    EXPECT_EQ(game->getButtonLayer()->getLocalZOrder(), 3);
    EXPECT_EQ(game->getMiddleGroundLayer()->getLocalZOrder(), -1);
    EXPECT_EQ(game->getPlay().topBar()->getLocalZOrder(), 3);
    EXPECT_EQ(stair->getLocalZOrder(), 1);
    EXPECT_EQ(countNodes<MiniGameCountDownLayer>(scene), 1);

    step(200);  // the count-down runs: no clock, no play
    EXPECT_EQ(game->getPlay().clock().frameCount(), 0);
    EXPECT_EQ(game->getPlay().clock().secondsLeft(), 45);
    step(60);
    EXPECT_EQ(game->getPlay().state(), 0);
}

TEST_F(LadderTest, TheFirstJumpMovesTheChildAndScrollsNothing) {
    buildAndStart();
    const Vec2 before = cloud(1)->getPosition();
    game->twoGridItemClick(nullptr);
    EXPECT_FALSE(game->getOneStepItem()->isEnabled());
    EXPECT_FALSE(game->getTwoStepItem()->isEnabled());
    EXPECT_EQ(effectsPlayed().back(), "touchWrong.mp3");
    step(kFlightFrames - 1);
    EXPECT_FALSE(game->getOneStepItem()->isEnabled()) << "no jump starts while one is in flight";
    step();

    // The first jump moves the child itself by (248, 176), from (38.4, 288) to (286.4, 464). No
    // cloud is added, which is why no draws are queued before a first jump.
    EXPECT_EQ(stair->getChild()->getPosition(), firstStairPlace(0) + JumpLadder::ladderStep(2));
    EXPECT_EQ(stair->getSteps().size(), 6u);
    EXPECT_EQ(cloud(1)->getPosition(), before);
    EXPECT_EQ(game->getMiddleGround()->getPosition(), Vec2::ZERO);
    EXPECT_EQ(game->getPlay().score(), 2);
    EXPECT_EQ(stair->getCurrentStep(), 2);
    EXPECT_TRUE(game->getOneStepItem()->isEnabled());
    EXPECT_TRUE(game->getTwoStepItem()->isEnabled());
}

TEST_F(LadderTest, LaterJumpsKeepTheChildInPlaceAndScrollTheStairUnderIt) {
    buildAndStart();
    jumpAndLand(1);
    const Vec2 childAt = stair->getChild()->getPosition();
    // Pointers are kept because indices shift when clouds are dropped: this cloud is number 3 now
    // and number 1 after the landing.
    LadderProp* target = cloud(3);  // two clouds up from the one the child is on
    LadderProp* lastBefore = cloud(5);

    // From the second jump on, a jump of n puts n new clouds on top. Their draws are queued so
    // that chance cannot make one a bomb.
    queueSafeClouds(2);
    jumpAndLand(2);
    EXPECT_EQ(stair->getChild()->getPosition(), childAt);
    EXPECT_EQ(game->getPlay().score(), 3);
    // Two clouds were added on top; the two lowest have left on the left and were dropped, and
    // the current step still names the cloud the child landed on.
    ASSERT_EQ(stair->getSteps().size(), 6u);
    EXPECT_EQ(stair->currentProp(), target);
    EXPECT_EQ(stair->getCurrentStep(), 1);
    // The cloud stood at (410.4, 552) and scrolls by (-248, -176) to (162.4, 376), which is where
    // the child has stood since its first jump.
    EXPECT_EQ(target->getPosition(), firstStairPlace(3) - JumpLadder::ladderStep(2));
    EXPECT_EQ(cloud(4)->getPosition(), lastBefore->getPosition() + JumpLadder::ladderStep(1));
    EXPECT_EQ(stair->getDecorations().at(0)->getPosition(), Vec2(246 - 248, 684 - 176));
    EXPECT_EQ(game->getMiddleGround()->getPosition(), Vec2(-248, -176));

    // The middle ground has scrolled past its own width: the next scroll lets it go.
    queueSafeClouds(1);
    jumpAndLand(1);
    EXPECT_EQ(game->getMiddleGround(), nullptr);
    EXPECT_EQ(game->getMiddleGroundLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(stair->getDecorations().size(), 2u);
}

TEST_F(LadderTest, ATwoStepJumpOverTheBombIsSafe) {
    // Three jumps of two land on clouds 2, 4 and 6, so the bomb on cloud 5 is passed in the air.
    buildAndStart();
    jumpAndLand(2);
    queueSafeClouds(2);
    jumpAndLand(2);  // on cloud 4, the bomb next
    // Landing on cloud 4 dropped the two lowest clouds, so the bomb has moved from index 5 to 3
    // and is looked up relative to the current step.
    ASSERT_TRUE(stair->getSteps().at(static_cast<size_t>(stair->getCurrentStep()) + 1)->isBomb());
    queueSafeClouds(2);
    jumpAndLand(2);
    EXPECT_FALSE(game->isBombHit());
    EXPECT_EQ(game->getPlay().score(), 6);
}

TEST_F(LadderTest, LandingOnABombScoresNothingAndEndsTheGameEighteenFramesLater) {
    buildAndStart();
    jumpAndLand(1);
    queueSafeClouds(2);
    jumpAndLand(2);
    queueSafeClouds(2);
    jumpAndLand(2);  // the bomb cloud; the landing frame is the first bomb frame
    ASSERT_TRUE(game->isBombHit());
    // The jumps of one and two gave 3 points; the last jump of two ends on the bomb and adds none.
    EXPECT_EQ(game->getPlay().score(), 3);
    EXPECT_FALSE(stair->currentProp()->getItemSprite()->isVisible());
    EXPECT_TRUE(stair->currentProp()->getCloudSprite()->isVisible());
    ASSERT_NE(stair->getExplosion(), nullptr);
    EXPECT_EQ(stair->getExplosion()->getPosition(), stair->getChild()->getPosition());
    EXPECT_EQ(effectsPlayed().back(), "WhackBoo_boom.mp3");

    // Buttons come back but every press is ignored.
    EXPECT_TRUE(game->getOneStepItem()->isEnabled());
    const size_t sounds = effectsPlayed().size();
    game->oneGridItemClick(nullptr);
    // The child was on index 1 and the jump of two made it 3. A landing on a bomb drops no clouds
    // on the left, or the index would be back at 1.
    EXPECT_EQ(stair->getCurrentStep(), 3);
    // A jump plays its sound at the press, so an unchanged count shows that none began.
    EXPECT_EQ(effectsPlayed().size(), sounds);

    const int clockAtLanding = game->getPlay().clock().frameCount();
    // The landing was bomb frame 1, so sixteen more make 17 and the panel has to wait for the next
    // step, number 18.
    step(16);
    EXPECT_EQ(panels(), 0);
    EXPECT_EQ(game->getPlay().clock().frameCount(), clockAtLanding + 16) << "the clock keeps counting";
    step();
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(game->getPlay().state(), 1);
    step(30);
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(game->getPlay().clock().frameCount(), clockAtLanding + 17) << "no play after the end";
}

TEST_F(LadderTest, TheClockEndsThePlayOnItsLastFrame) {
    buildAndStart();
    EXPECT_EQ(game->getPlay().clock().frameCount(), 1) << "the start frame is the first played one";
    // 2699 frames are left, and 2699 / 60 = 44.98 is cut to 44.
    EXPECT_EQ(game->getPlay().clock().secondsLeft(), 44);
    ASSERT_TRUE(stepUntil([&] { return game->getPlay().clock().frameCount() >= 2699; }, 2700)) << "the clock stalled";
    // The seconds have read 0 since frame 2641, when fewer than 60 frames were left, but this game
    // ends on its frame count, so no panel may appear before frame 2700.
    EXPECT_EQ(panels(), 0);
    step();
    EXPECT_EQ(game->getPlay().clock().secondsLeft(), 0);
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(game->getPlay().state(), 1);
}

// The clock's last frame is also the eighteenth frame after a bomb: one panel, one result.
TEST_F(LadderTest, TwoEndsInOneFrameEndThePlayOnce) {
    buildAndStart();
    ASSERT_TRUE(stepUntil([&] { return game->getPlay().clock().frameCount() >= 2700 - JumpLadder::kBombEndFrames; }, 2700))
        << "the clock stalled";
    // Starts the bomb directly at clock frame 2682. No landing frame is counted here, so the next
    // step is bomb frame 1 and the eighteenth falls on clock frame 2700.
    game->propBombRunAction();
    step(JumpLadder::kBombEndFrames - 1);
    EXPECT_EQ(panels(), 0);
    step();
    EXPECT_EQ(game->getPlay().clock().frameCount(), 2700);
    EXPECT_EQ(panels(), 1);

    game->ToResult();
    game->ToResult();
    EXPECT_EQ(countNodes<MiniGameResult>(scene), 1);
}

TEST_F(LadderTest, PausingLeavesTheSecondsWhereTheyWere) {
    buildAndStart();
    step(100);
    director()->pushScene(engine::Scene::create());
    step();  // the game is covered at the end of this frame
    // Read after the step, because the pushed scene takes over only at the end of that frame; an
    // earlier reading would miss the frame the game still played.
    const int frames = game->getPlay().clock().frameCount();
    step(300);
    director()->popScene();
    step();  // uncovered at the end of this frame
    EXPECT_EQ(game->getPlay().clock().frameCount(), frames);
    step();
    EXPECT_EQ(game->getPlay().clock().frameCount(), frames + 1);
}

TEST_F(LadderTest, TheResultStoresABetterScoreAndShowsThePracticeOrChallengeScreen) {
    // Stored before the scene is built, because the play has read its record from the store by the
    // time it starts.
    engine::UserDefault::getInstance().setIntegerForKey("GAME_JUMPLADDER_HIGHSCORE", 4);
    buildAndStart();
    EXPECT_EQ(game->getPlay().highScore(), 4);
    jumpAndLand(2);
    queueSafeClouds(2);
    jumpAndLand(2);
    queueSafeClouds(2);
    jumpAndLand(2);  // 6 points
    game->ToResult();
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_JUMPLADDER_HIGHSCORE"), 6);
    auto* result = findLayer<MiniGameResult>(scene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 6);
    EXPECT_EQ(result->getHighScore(), 6);
    EXPECT_EQ(result->getCoins(), 2);  // 6 x 50 / 120 = 2.5
    EXPECT_EQ(result->getParent()->getLocalZOrder(), 10);

    isMiniGamePractice = false;
    targetScore = 30;
    buildAndStart();
    jumpAndLand(1);
    game->ToResult();
    auto* challenge = findLayer<MiniGameResultLayer>(director()->getRunningScene());
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->getScore(), 1);
    EXPECT_EQ(challenge->getHighScore(), 6) << "a lower score leaves the record";
    EXPECT_FALSE(challenge->isSuccess());
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_JUMPLADDER_HIGHSCORE"), 6);
}
