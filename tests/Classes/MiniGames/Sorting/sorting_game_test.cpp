// The sorting game in play: the boxes and the queue, right and wrong swipes, one swipe per
// touch, the boxes that appear at 6 and 12, the run limit and the end of a play.
#include "SortingFixture.h"

#include "MiniGameFrame/MiniGameCountDownLayer.h"

using engine::Vec2;
using namespace Sorting;

// The first seven draws go to the box pictures, three of them refused or replaced as repeats, and
// the last four to the queue. With two boxes a roll above 50 gives box 0 and 50 or less box 1, so
// 60, 10, 51, 50 also try both sides of the limit.
TEST_F(SortingTest, TheBoxesShowDifferentPicturesAndTheQueueStandsInItsFrame) {
    // Box pictures 5, (5 again) 9, (5, 9 again) 2, 16; the queue rolls boxes 0, 1, 0, 1.
    build({5, 5, 9, 5, 9, 2, 16, 60, 10, 51, 50});
    // An empty queue means that building the game made exactly the eleven scripted draws, so no
    // later draw can pick up a leftover.
    EXPECT_EQ(engine::Random::queued(), 0u);
    const int kinds[] = {5, 9, 2, 16};
    const Vec2 places[] = {{128, 96}, {512, 96}, {512, 288}, {128, 288}};
    for (int i = 0; i < kBoxes; ++i) {
        engine::Node* box = game->getBox(i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(game->getKind(i), kinds[i]);
        EXPECT_EQ(box->getTag(), 100 + i);
        EXPECT_EQ(box->getPosition(), places[i]);
        EXPECT_FLOAT_EQ(box->getScale(), 0.8f);
        // All four boxes exist from the start. The last two are only hidden until the score brings
        // them in.
        EXPECT_EQ(box->isVisible(), i < 2);
        ASSERT_EQ(box->getChildrenCount(), 1u);
        EXPECT_EQ(box->getChildren().at(0)->getPosition(), Vec2(32, 25.6f));
    }
    EXPECT_EQ(queueSlots(), (std::vector<int>{0, 1, 0, 1}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->getQueue().at(i)->getPosition(), slotPlace(i));
        EXPECT_EQ(game->getQueue().at(i)->getKind(), kinds[game->getQueue().at(i)->getSlot()]);
    }
    EXPECT_EQ(game->getBoxCount(), 2);
    EXPECT_EQ(game->getPlay().state(), -1);
    EXPECT_EQ(game->getPlayLayer()->getLocalZOrder(), 1);
}

TEST_F(SortingTest, ARightSwipeSendsTheFrontPictureIntoItsBoxAndMovesTheQueueUp) {
    buildAndStart({1, 2, 3, 4, 10, 60, 60, 60});  // queue: boxes 1, 0, 0, 0
    SortActor* front = game->getQueue().front();
    // The picture leaves the scene when its answer ends, and this reference keeps it alive for the
    // checks on its parent, place and scale.
    engine::RefPtr<SortActor> keep(front);
    engine::Random::queue({2, 10});  // the sound, then the new picture's box (1)
    swipe(100);
    EXPECT_EQ(effectsPlayed().back(), "slRight2.mp3");
    EXPECT_TRUE(game->isBusy());
    EXPECT_EQ(game->getQueue().size(), 5u) << "the next picture is queued at once";
    EXPECT_EQ(game->getQueue().back()->getSlot(), 1);

    // The answer starts in the swipe's second frame, so its third frame already counts: 1 +
    // (kPhaseFrames - 2) is one frame short of the end, and the single step below completes it.
    step(kPhaseFrames - 2);
    EXPECT_TRUE(game->isBusy());
    EXPECT_EQ(game->getPlay().score(), 0);
    step();
    EXPECT_FALSE(game->isBusy());
    EXPECT_EQ(game->getPhase(), MiniGameSortingScene::Idle);
    EXPECT_EQ(front->getParent(), nullptr);
    EXPECT_EQ(front->getPosition(), Vec2(512, 96)) << "it reached its box";
    EXPECT_FLOAT_EQ(front->getScale(), 0.1f);
    EXPECT_EQ(game->getPlay().score(), 1);
    ASSERT_EQ(game->getQueue().size(), 4u);
    EXPECT_EQ(queueSlots(), (std::vector<int>{0, 0, 0, 1}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game->getQueue().at(i)->getPosition(), slotPlace(i));
}

TEST_F(SortingTest, AWrongSwipeBlinksTheFrontPictureAndCostsAQuarterSecond) {
    buildAndStart({1, 2, 3, 4, 10, 60, 60, 60});
    SortActor* front = game->getQueue().front();
    swipe(-100);  // box 1 stands on the right
    EXPECT_EQ(effectsPlayed().back(), "slWrong.mp3");
    EXPECT_TRUE(game->isBusy());
    EXPECT_FALSE(game->isCorrect());
    swipe(100);  // a new touch during the answer does nothing
    EXPECT_EQ(effectsPlayed().back(), "slWrong.mp3");
    // The first swipe's last frame and the three frames of the second one belong to the answer,
    // which leaves kPhaseFrames - 4. If the second touch had restarted the answer, the game would
    // still be busy here.
    step(kPhaseFrames - 4);
    EXPECT_FALSE(game->isBusy());
    EXPECT_EQ(game->getQueue().front(), front) << "the same picture stays at the front";
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->getPosition(), slotPlace(0));
    EXPECT_EQ(game->getPlay().score(), 0);
    EXPECT_EQ(game->getQueue().size(), 4u);
}

TEST_F(SortingTest, OneTouchMakesOneSwipeHoweverFarItGoes) {
    // The first two pictures both belong to box 1, so the second swipe to the right can score as
    // well.
    buildAndStart({1, 2, 3, 4, 10, 10, 60, 60});  // boxes 1, 1, 0, 0
    touch(1, slotPlace(0), engine::TouchPhase::Began);
    step();
    // The distance runs from where the touch began and must exceed a tenth of the width, 64 here:
    // 40 is too short, 70 is enough.
    touch(1, slotPlace(0) + Vec2(40, 0), engine::TouchPhase::Moved);
    step();
    EXPECT_FALSE(game->isBusy()) << "a slow drag has not swiped yet";
    touch(1, slotPlace(0) + Vec2(70, 0), engine::TouchPhase::Moved);
    step();
    EXPECT_TRUE(game->isBusy());
    step(kPhaseFrames + 1);
    EXPECT_EQ(game->getPlay().score(), 1);
    touch(1, slotPlace(0) + Vec2(200, 0), engine::TouchPhase::Moved);
    // The touch is now 200 from its start and the game is idle again, so only the rule of one
    // swipe per touch keeps the score at 1. The wait is long enough for a second answer to have
    // scored.
    step(kPhaseFrames + 1);
    EXPECT_EQ(game->getPlay().score(), 1) << "the same touch swipes no more";
    touch(1, slotPlace(0) + Vec2(200, 0), engine::TouchPhase::Ended);
    step();
    swipe(100);
    step(kPhaseFrames);
    EXPECT_EQ(game->getPlay().score(), 2) << "a new touch swipes again";
}

TEST_F(SortingTest, ASwipeCountsFromLowOnEitherSideButNotFromHighUp) {
    buildAndStart({1, 2, 3, 4, 10, 10, 60, 60});
    swipe(200, Vec2(100, 700));  // high up, even on the left: no swipe
    EXPECT_FALSE(game->isBusy());
    // The front picture belongs to box 1 on the right, so this is a wrong answer. Being busy shows
    // only that the swipe was taken, which is the point here.
    swipe(-200, Vec2(600, 100));  // far right, low on the screen: it counts
    EXPECT_TRUE(game->isBusy());
}

TEST_F(SortingTest, TheThirdBoxComesAtSixAndTheFourthAtTwelve) {
    // Nothing is scripted, so the queue is random. That works because sortFront() reads the front
    // picture's box before it chooses a direction.
    buildAndStart();
    for (int sorted = 1; sorted <= 12; ++sorted) {
        // Taken before the sixth swipe, this queue was rolled entirely with two boxes, so slot 2
        // cannot be in it yet.
        const std::vector<int> before = queueSlots();
        sortFront();
        ASSERT_EQ(game->getPlay().score(), sorted);
        if (sorted == 6) {
            // The new box's kind can only come for pictures queued from now on.
            for (int slot : before) EXPECT_LT(slot, 2);
        }
        EXPECT_EQ(game->getBoxCount(), sorted < 6 ? 2 : sorted < 12 ? 3 : 4) << sorted;
        EXPECT_EQ(game->getBox(2)->isVisible(), sorted >= 6);
        EXPECT_EQ(game->getBox(3)->isVisible(), sorted >= 12);
        for (int slot : queueSlots()) EXPECT_LT(slot, game->getBoxCount());
    }
}

TEST_F(SortingTest, NoMoreThanThreeEqualPicturesFollowEachOther) {
    // Rolls of box 0 four times: the fourth is drawn again and gives box 1.
    build({1, 2, 3, 4, 60, 60, 60, 60, 60, 10});
    // Six rolls fill four places: three 60s are taken, the next two would make a fourth box 0 in a
    // row and are refused, and 10 gives box 1. A redrawn roll is thus checked again like the
    // first.
    EXPECT_EQ(queueSlots(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(engine::Random::queued(), 0u);
}

TEST_F(SortingTest, TheClockEndsThePlayAndAnAnswerInProgressWithIt) {
    buildAndStart({1, 2, 3, 4, 10, 60, 60, 60});
    // This stops six frames short of 2700. The swipe takes three and the step after it three more,
    // so time runs out while the picture is still on its way.
    step(2700 - game->getPlay().clock().frameCount() - 6);
    engine::Random::queue({1, 10});
    swipe(100);
    EXPECT_TRUE(game->isBusy());
    step(3);
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_FALSE(game->isBusy());
    EXPECT_EQ(game->getPlay().score(), 0) << "a picture still on its way does not count";
    EXPECT_EQ(countLayers(), 1);
    // More frames after the end must not add a second game-over layer.
    step(30);
    EXPECT_EQ(countLayers(), 1);
}
