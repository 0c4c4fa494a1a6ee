// What falls from the wall: the extra ball, the rocket item and the rocket that rides on the
// paddle until a touch high up launches it through the bricks.
#include "BreakOutFixture.h"

using engine::Vec2;
using namespace BreakOut;

// A brick's y is 736 - 24 * row. Row 5 sits at exactly 616, which is not under the drop line,
// while row 6 at 592 is. CreateProp() is called directly, so no ball is needed and the bricks stay
// in place.
TEST_F(BreakOutTest, OnlyBricksUnderTheSixTopRowsDrawForAnItem) {
    build();
    struct Case {
        int row;
        bool draws;
    } cases[] = {{0, false}, {5, false}, {6, true}, {12, true}};
    for (const Case& c : cases) {
        Brick* b = brickAt(wallCell(c.row, 0));
        ASSERT_NE(b, nullptr) << c.row;
        // Rows 0 and 5 leave their number in the queue. Without this clearing, the next case would
        // count it as its own.
        engine::Random::clearQueue();
        engine::Random::queue({10});  // a draw too small for an item
        b->CreateProp();
        EXPECT_EQ(engine::Random::queued(), c.draws ? 0u : 1u) << "row " << c.row;
    }
    EXPECT_FALSE(game->getExtraBallItem()->isActive());
    EXPECT_FALSE(game->getRocketItem()->isActive());

    engine::Random::clearQueue();
    engine::Random::queue({99});
    brickAt(wallCell(6, 0))->CreateProp();
    PropElement* item = game->getExtraBallItem();
    EXPECT_TRUE(item->isActive());
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->getPosition(), wallCell(6, 0));
    EXPECT_EQ(item->getSpeed(), 3);
    EXPECT_EQ(game->getExtraBallsLeft(), 2);
    EXPECT_EQ(game->getRocketsLeft(), 3);
}

// The item is 30 high and the paddle's top edge is at 30. After 51 frames it is at 200 - 153 = 47
// with its lower edge at 32, still clear. Frame 52 brings that edge to 29, and the item is caught.
TEST_F(BreakOutTest, ACaughtExtraBallItemPutsANewBallOnThePaddle) {
    build();
    clearWall();
    game->dropItem(kPropExtraBall, Vec2(320, 200));
    stepParked(51);
    EXPECT_EQ(game->getExtraBallItem()->getPositionY(), 47) << "three points a frame";
    EXPECT_TRUE(game->getExtraBallItem()->isActive());
    // Queued just before the catching frame, because the new ball takes its side and angle in that
    // frame: 60 is 50 or more, so it goes left.
    engine::Random::queue({60, 140});  // the new ball goes left at 140 degrees
    stepParked();
    EXPECT_FALSE(game->getExtraBallItem()->isActive());
    EXPECT_FALSE(game->getExtraBallItem()->isVisible());
    ASSERT_EQ(game->getBallsMade(), 2);
    EXPECT_EQ(game->getBallsLeft(), 2);
    EXPECT_EQ(ball(1)->getTag(), kBallTagBase + 1);
    EXPECT_EQ(ball(1)->getPosition(), Vec2(320, 42));
    EXPECT_LT(ball(1)->getHorizontalSpeed(), 0);
    const Vec2 start = ball(1)->getPosition();
    stepParked();
    EXPECT_NE(ball(1)->getPosition(), start) << "the new ball moves from the next frame";
}

// The item covers x 485 to 515 and the paddle ends at 380, so it falls past, to 200 - 450 = -250.
// Leaving the screen doesn't free it: it stays active, and its kind counts as busy for the rest of
// the test.
TEST_F(BreakOutTest, AnUncaughtItemFallsOnAndKeepsItsKindFromFallingAgain) {
    build();
    clearWall();
    game->dropItem(kPropExtraBall, Vec2(500, 200));  // beside the paddle
    stepParked(150);
    PropElement* missed = game->getExtraBallItem();
    EXPECT_TRUE(missed->isActive());
    EXPECT_LT(missed->getPositionY(), -200);
    EXPECT_EQ(game->getBallsMade(), 1);

    Brick* b = addBrick(Vec2(320, 500));
    engine::Random::queue({99});  // would be an extra ball: the rocket item falls instead
    b->CreateProp();
    EXPECT_TRUE(game->getRocketItem()->isActive());
    EXPECT_EQ(game->getExtraBallsLeft(), 2);
    EXPECT_EQ(game->getRocketsLeft(), 2);
}

// In a frame the balls are handled before the items, and items move only while a ball is left. The
// item therefore stands still in the very frame that loses the last ball.
TEST_F(BreakOutTest, ItemsStopFallingOnceNoBallIsInPlay) {
    build();
    clearWall();
    game->dropItem(kPropRocketItem, Vec2(100, 400));
    step();
    EXPECT_EQ(game->getRocketItem()->getPositionY(), 397);
    aim(ball(), Vec2(500, 15), 240);
    step();
    EXPECT_EQ(game->getBallsLeft(), 0);
    EXPECT_EQ(game->getRocketItem()->getPositionY(), 397) << "the last ball went in this frame";
    step(10);
    EXPECT_EQ(game->getRocketItem()->getPositionY(), 397);
    EXPECT_EQ(game->getPlay().state(), 2);
}

TEST_F(BreakOutTest, TheRocketRidesOnThePaddleAndATouchHighUpLaunchesItThroughTheWall) {
    build();
    clearWall();
    game->dropItem(kPropRocketItem, Vec2(320, 200));
    // The timing is that of the extra ball item: 52 frames of 3 points take it from 200 to 44,
    // where its lower edge is under the paddle's top.
    stepParked(52);
    ASSERT_TRUE(game->isRocketOnField());
    engine::RefPtr<PropElement> rocket = game->getRocket();  // kept to look at once it left
    ASSERT_TRUE(rocket);
    EXPECT_EQ(game->getChildByTag(kRocketTag), rocket.get());
    EXPECT_EQ(rocket->getKind(), kPropRocket);
    EXPECT_EQ(rocket->getRocketState(), kRocketRiding);
    EXPECT_EQ(rocket->getPosition(), Vec2(320, 40));
    EXPECT_FALSE(game->getRocketItem()->isVisible());

    // While it rides, no rocket item falls: the extra ball stands in.
    engine::Random::queue({61});
    addBrick(Vec2(100, 500))->CreateProp();
    EXPECT_FALSE(game->getRocketItem()->isActive());
    EXPECT_TRUE(game->getExtraBallItem()->isActive());

    // The drag moves it along; touches on the lower 30 % of the screen never launch it.
    aim(ball(), Vec2(590, 400), 90);
    // The touch at y 288 is exactly 30 % of the 960 high window and must not launch, while the one
    // at 289 below does. slide() steps three frames without parking the ball, so the ball was
    // aimed straight up at the edge beforehand.
    slide(300, 250, 288);
    stepParked();
    EXPECT_EQ(rocket->getPositionX(), 270);
    EXPECT_EQ(rocket->getRocketState(), kRocketRiding);

    const engine::RefPtr<Brick> column[] = {addBrick(Vec2(270, 300)), addBrick(Vec2(270, 324)), addBrick(Vec2(270, 348))};
    const int before = game->getPlay().score();
    engine::Random::clearQueue();
    // Each of these would be enough for a drop, so a rocket that made its bricks draw would both
    // shorten the queue and let an item fall.
    engine::Random::queue({99, 99, 99});
    touch(2, Vec2(400, 289), engine::TouchPhase::Began);
    stepParked();
    touch(2, Vec2(400, 289), engine::TouchPhase::Ended);
    EXPECT_EQ(rocket->getRocketState(), kRocketFlying);
    const float y = rocket->getPositionY();
    stepParked();
    EXPECT_EQ(rocket->getPositionY(), y + 4);

    // The limit keeps a rocket that never leaves from hanging the test. At 4 points a frame the
    // way up to about 860 takes some 205 frames. The rocket goes once it is past 760 + 96 = 856,
    // hence at most 860.
    int frames = 0;
    while (game->isRocketOnField() && frames++ < 400) stepParked();
    for (const auto& b : column) EXPECT_TRUE(b->hasLeft());
    EXPECT_EQ(game->getPlay().score(), before + 3) << "one point a brick";
    EXPECT_EQ(engine::Random::queued(), 3u) << "a rocket's bricks let nothing fall";
    EXPECT_GT(rocket->getPositionY(), kFieldTop + 96) << "it leaves 0.1 H above the top wall";
    EXPECT_LE(rocket->getPositionY(), kFieldTop + 100);
    EXPECT_EQ(game->getRocket(), nullptr);
    EXPECT_EQ(game->getChildByTag(kRocketTag), nullptr);
    EXPECT_EQ(game->getRocketsLeft(), 2);
}

// Steering belongs to the finger that came down first, and a launching touch doesn't take it over.
// Finger 1 moves the paddle by -20 and then by -10, from 320 to 290. The 40 points of finger 2 in
// between count for nothing.
TEST_F(BreakOutTest, ASecondFingerThatLaunchesTheRocketLeavesThePaddleWithTheFirst) {
    build();
    clearWall();
    game->dropItem(kPropRocketItem, Vec2(320, 200));
    stepParked(52);
    ASSERT_TRUE(game->isRocketOnField());
    touch(1, Vec2(320, 100), engine::TouchPhase::Began);
    stepParked();
    touch(1, Vec2(300, 100), engine::TouchPhase::Moved);
    stepParked();
    ASSERT_EQ(game->getPaddle()->getPositionX(), 300);
    touch(2, Vec2(500, 700), engine::TouchPhase::Began);  // high up: the rocket goes
    stepParked();
    EXPECT_EQ(game->getRocket()->getRocketState(), kRocketFlying);
    touch(2, Vec2(540, 700), engine::TouchPhase::Moved);
    stepParked();
    EXPECT_EQ(game->getPaddle()->getPositionX(), 300) << "the launching finger does not steer";
    touch(1, Vec2(290, 100), engine::TouchPhase::Moved);
    stepParked();
    EXPECT_EQ(game->getPaddle()->getPositionX(), 290) << "the first finger still steers by its own moves";
    touch(2, Vec2(540, 700), engine::TouchPhase::Ended);
    touch(1, Vec2(290, 100), engine::TouchPhase::Ended);
    stepParked();
    // slide() uses finger 1 again, so this also shows that the earlier hold was dropped: 290 + 30
    // = 320.
    slide(300, 330);
    EXPECT_EQ(game->getPaddle()->getPositionX(), 320) << "a new finger takes the paddle once both lifted";
}
