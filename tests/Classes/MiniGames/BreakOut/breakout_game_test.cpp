// The brick breaker in play: its set-up, the balls against the walls, the paddle and the bricks,
// the paddle drag and the two ends of a play.
#include "BreakOutFixture.h"

#include <cmath>
#include <cstdio>

#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "engine/scene/TextureCache.h"

using engine::Vec2;
using namespace BreakOut;

namespace {

// Walks the tree depth first and counts the root too. A derived class counts as T because of the
// dynamic_cast. A null root gives 0, so a scene that was not built reads as no match.
template <class T>
int countOf(engine::Node* root) {
    if (!root) return 0;
    int n = dynamic_cast<T*>(root) ? 1 : 0;
    for (engine::Node* child : root->getChildren()) n += countOf<T>(child);
    return n;
}

}  // namespace

// The nine numbers are used up in a fixed order: side, angle, the colour draws, layout. A draw
// added, dropped or moved in the set-up shifts every later number, so this test breaks even when
// the scene still looks right.
TEST_F(BreakOutTest, TheSceneStandsReadyToPlayWithoutAStartOverlay) {
    // Ball: to the right, 30 degrees; colours: 2, 2 again (drawn anew), 4, 0, 1, 3; layout 2.
    build({30, 30, 2, 2, 4, 0, 1, 3, 2});
    EXPECT_EQ(engine::Random::queued(), 0u) << "every draw of the set-up was taken, in order";
    EXPECT_EQ(game->getPlay().state(), 0);
    EXPECT_EQ(game->getLocalZOrder(), 0);
    EXPECT_EQ(game->getPlay().topBar()->getLocalZOrder(), 3);
    auto* bg = findLayer<MiniGameBgLayer>(scene);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getLocalZOrder(), -2);
    EXPECT_EQ(scene->getChildrenCount(), 3u) << "background, top bar, play layer; no overlay";

    // The picture number is the draw plus one, and a repeated draw is skipped. The draws 2, 4, 0,
    // 1, 3 thus give colour values 1 to 5 the pictures 3, 5, 1, 2, 4. Index 0 only pads the table,
    // since value 0 means no brick.
    const int pictures[] = {0, 3, 5, 1, 2, 4};  // by colour value
    for (int value = 1; value <= 5; ++value) EXPECT_EQ(game->getColourPicture(value), pictures[value]);
    EXPECT_EQ(game->getColourPicture(0), 0);
    EXPECT_EQ(game->getColourPicture(6), 0);
    EXPECT_EQ(game->getLayout(), 2);
    EXPECT_EQ(game->getBricksLeft(), 109);
    EXPECT_EQ(bricks().size(), 109u);
    // Row 1 of the third wall starts with colour 5, shown as picture 4.
    EXPECT_EQ(game->getColorMatrixId(2, 1, 0), 4);
    EXPECT_TRUE(game->isExistBrick(2, 1, 0));
    EXPECT_FALSE(game->isExistBrick(2, 1, 2));
    ASSERT_NE(brickAt(wallCell(1, 0)), nullptr);
    EXPECT_EQ(brickAt(wallCell(1, 0))->getLocalZOrder(), kBrickZ);

    const BreakOutField& f = game->getField();
    EXPECT_EQ(f.left, kFieldLeft);
    EXPECT_EQ(f.right, kFieldRight);
    EXPECT_EQ(f.top, kFieldTop);
    EXPECT_EQ(f.dropLine, kDropLine);
    EXPECT_EQ(f.bottomLine, 26);
    EXPECT_EQ(game->getPaddle()->getPosition(), Vec2(320, 20));

    ASSERT_EQ(game->getBallsMade(), 1);
    EXPECT_EQ(game->getBallsLeft(), 1);
    // The paddle's top edge is at 20 + 10 = 30, and a ball resting on it would have its centre at
    // 40. The start height of 42 leaves a gap of 2 points.
    EXPECT_EQ(ball()->getPosition(), Vec2(320, 42));
    EXPECT_EQ(ball()->getTag(), kBallTagBase);
    EXPECT_FLOAT_EQ(ball()->getHorizontalSpeed(), 8 * std::cos(3.1415926f / 6));
    EXPECT_FLOAT_EQ(ball()->getVerticalSpeed(), 8 * std::sin(3.1415926f / 6));
    // Both falling items exist from the start and stay hidden until a brick drops them, so the
    // getters can be used before anything has fallen.
    EXPECT_FALSE(game->getExtraBallItem()->isVisible());
    EXPECT_FALSE(game->getRocketItem()->isVisible());
    EXPECT_EQ(game->getExtraBallsLeft(), 3);
    EXPECT_EQ(game->getRocketsLeft(), 3);
}

// The last scripted number picks the layout. The brick count the game keeps and the Brick nodes on
// the field are checked apart, because a brick counted but not placed would leave a wall that
// can't be finished.
TEST_F(BreakOutTest, EveryWallComesWithAllItsBricks) {
    const int expected[] = {114, 114, 109};
    for (int layout = 0; layout < 3; ++layout) {
        build({10, 45, 0, 1, 2, 3, 4, static_cast<double>(layout)});
        EXPECT_EQ(game->getBricksLeft(), expected[layout]);
        EXPECT_EQ(bricks().size(), static_cast<size_t>(expected[layout]));
        director()->reset();
    }
}

// The first draw picks the side and the second is the angle in degrees. 49 still goes right and 50
// goes left, which pins the border. The angles run from 25 to 75 on the right and from 115 to 165
// on the left.
TEST_F(BreakOutTest, ANewBallLeavesThePaddleSlantedAtSpeedEight) {
    struct Case {
        double r, degrees;
        bool right;
    } cases[] = {
        {0, 25, true}, {49, 75, true}, {50, 115, false}, {99, 165, false}, {20, 60, true}, {70, 140, false},
    };
    for (const Case& c : cases) {
        build({c.r, c.degrees, 0, 1, 2, 3, 4, 0});
        const float hs = ball()->getHorizontalSpeed(), vs = ball()->getVerticalSpeed();
        EXPECT_NEAR(std::hypot(hs, vs), 8.0f, 1e-4f);
        EXPECT_GT(vs, 0) << "upward";
        EXPECT_EQ(hs > 0, c.right) << c.degrees;
        // The steepest case is 75 degrees, where the sideways speed is 8 * cos 75, about 2.07. The
        // small slack absorbs float rounding.
        EXPECT_GE(std::fabs(hs), 8 * std::cos(75 * 3.1415926f / 180) - 1e-4f) << "never straight up";
        director()->reset();
    }
}

// The ball moves first, then is held at the wall and turned in the same frame. At 60 degrees the
// speeds are 4 and 6.93: from y 745 it would reach 751.93, so it is put at 760 - 10 = 750. From x
// 45 going left it would reach 41 and is held at 32 + 10 = 42.
TEST_F(BreakOutTest, BallsBounceOffTheTopAndSideWalls) {
    build();
    // Without bricks, a change of speed can come only from a wall. Clearing doesn't lower the
    // count of bricks left, so the play isn't ended as won.
    clearWall();
    struct Case {
        Vec2 at;
        float degrees;
        Vec2 after;
        bool vsFlips, hsFlips;
    } cases[] = {
        {{320, 745}, 60, {324, 750}, true, false},         // top: held at top - half a ball
        {{45, 400}, 120, {42, 406.92820f}, false, true},   // left wall
        {{595, 400}, 60, {598, 406.92820f}, false, true},  // right wall
        {{300, 400}, 60, {304, 406.92820f}, false, false},
    };
    // One ball serves all the cases, since aim() sets both its place and its speed and so leaves
    // nothing over from the case before.
    for (const Case& c : cases) {
        aim(ball(), c.at, c.degrees);
        const float hs = ball()->getHorizontalSpeed(), vs = ball()->getVerticalSpeed();
        step();
        EXPECT_NEAR(ball()->getPositionX(), c.after.x, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(ball()->getPositionY(), c.after.y, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_EQ(ball()->getVerticalSpeed(), c.vsFlips ? -vs : vs);
        EXPECT_EQ(ball()->getHorizontalSpeed(), c.hsFlips ? -hs : hs);
    }
}

TEST_F(BreakOutTest, TheSameBallIsBouncedAboveThePaddlesTopEdgeAndLostAtOrBelowIt) {
    // The paddle's top edge is at y 30; a ball touches it from centre heights 40 down.
    struct Case {
        float y;
        bool bounced;
    } cases[] = {{40, true}, {30.5f, true}, {30, false}, {22, false}};
    for (const Case& c : cases) {
        // Each case needs a new scene, because losing the only ball ends the play and a later case
        // would find nothing moving.
        build();
        aim(ball(), Vec2(320, c.y), 300);  // falling
        const float vs = ball()->getVerticalSpeed();
        step();
        EXPECT_EQ(ball()->isLost(), !c.bounced) << c.y;
        if (c.bounced) {
            EXPECT_EQ(ball()->getVerticalSpeed(), -vs) << c.y;
            // The paddle is tested before the move, unlike the walls. From y 40 at 300 degrees the
            // speed is -6.93: the ball is lifted by 2, turned, and then moved up to 40 + 2 + 6.93
            // = 48.93, all in one frame.
            EXPECT_NEAR(ball()->getPositionY(), c.y + 2 - vs, 1e-3f) << "lifted 0.1 ball, then moved up";
        } else {
            EXPECT_FALSE(ball()->isVisible());
            EXPECT_EQ(game->getBallsLeft(), 0);
        }
        director()->reset();
    }
}

TEST_F(BreakOutTest, ABallUnderTheBottomBarIsLostAndHidden) {
    build();
    // x 500 is well beside the paddle, which covers 260 to 380, so no bounce can save the ball.
    aim(ball(), Vec2(500, 15), 240);
    step();
    EXPECT_TRUE(ball()->isLost());
    EXPECT_FALSE(ball()->isVisible());
    EXPECT_EQ(ball()->getParent(), game) << "a lost ball stays on the field";
    const Vec2 at = ball()->getPosition();
    step();
    EXPECT_EQ(ball()->getPosition(), at) << "a lost ball no longer moves";
}

TEST_F(BreakOutTest, ABallHittingABrickFromBelowOrTheSideTurnsAndScores) {
    build();
    // From below: brick (12, 0) of the first wall.
    engine::RefPtr<Brick> low = brickAt(wallCell(12, 0));  // kept to look at once it broke
    ASSERT_TRUE(low);
    // The brick is centred at (56, 448), so its lower edge is at 436. The ball's top goes from 434
    // to about 440.9 in this step: it enters from below, and only the vertical speed turns.
    aim(ball(), Vec2(56, 424), 60);
    const float vs = ball()->getVerticalSpeed(), hs = ball()->getHorizontalSpeed();
    // The draw happens inside the step that breaks the brick, so the number has to be queued
    // first. The brick's y of 448 is under the drop line at 616, hence there is a draw at all.
    engine::Random::queue({0});  // the drop draw: nothing falls
    step();
    EXPECT_TRUE(low->hasLeft());
    EXPECT_EQ(low->getParent(), nullptr);
    EXPECT_EQ(ball()->getVerticalSpeed(), -vs);
    EXPECT_EQ(ball()->getHorizontalSpeed(), hs);
    EXPECT_EQ(game->getBricksLeft(), 113);
    EXPECT_EQ(game->getPlay().score(), 1);
    EXPECT_EQ(engine::Random::queued(), 0u) << "a brick under the drop line draws for an item";

    // From the side: brick (12, 1), the ball level with it.
    engine::RefPtr<Brick> side = brickAt(wallCell(12, 1));
    ASSERT_TRUE(side);
    // The brick's right edge is at 128. At 165 degrees the ball's left edge goes from 130 to about
    // 122.3 while its centre stays within the brick's height, so the sideways speed turns and the
    // vertical one is kept.
    aim(ball(), Vec2(140, 440), 165);
    const float vs2 = ball()->getVerticalSpeed(), hs2 = ball()->getHorizontalSpeed();
    engine::Random::queue({0});
    step();
    EXPECT_TRUE(side->hasLeft());
    EXPECT_EQ(ball()->getHorizontalSpeed(), -hs2);
    EXPECT_EQ(ball()->getVerticalSpeed(), vs2);
    EXPECT_EQ(game->getPlay().score(), 2);
}

TEST_F(BreakOutTest, OnlyTheFirstBallMadeThatTouchesABrickTurns) {
    build();
    clearWall();
    // The draws for this ball are not scripted, which does no harm: aim() overwrites its place and
    // speed below.
    game->AddBallToScene();  // the new ball draws its side and angle
    ASSERT_EQ(game->getBallsMade(), 2);
    EXPECT_EQ(ball(1)->getTag(), kBallTagBase + 1);
    engine::RefPtr<Brick> brick = addBrick(Vec2(320, 500));
    // Both balls have their top at 490, already past the brick's lower edge at 488, so they touch
    // it in the same frame. The order in which the balls were made decides which one turns, and
    // the brick scores once.
    aim(ball(0), Vec2(310, 480), 60);
    aim(ball(1), Vec2(330, 480), 60);
    const float vs = ball(0)->getVerticalSpeed();
    step();
    EXPECT_TRUE(brick->hasLeft());
    EXPECT_EQ(ball(0)->getVerticalSpeed(), -vs);
    EXPECT_EQ(ball(1)->getVerticalSpeed(), vs) << "the second ball passes the breaking brick";
    EXPECT_EQ(game->getPlay().score(), 1);
}

TEST_F(BreakOutTest, TheDragMovesThePaddleInsideTheField) {
    build();
    // The paddle moves by the finger's change in x, not to the finger: 250 - 300 = -50 takes it
    // from 320 to 270. The later slides overshoot and are held half a paddle, 60 points, from the
    // field's edges, at 92 and 548.
    slide(300, 250);
    EXPECT_EQ(game->getPaddle()->getPositionX(), 270);
    EXPECT_EQ(game->getPaddle()->getPositionY(), 20) << "only sideways";
    slide(600, 0);
    EXPECT_EQ(game->getPaddle()->getPositionX(), kFieldLeft + 60);
    slide(10, 630, 900);  // a drag works anywhere on the screen
    EXPECT_EQ(game->getPaddle()->getPositionX(), kFieldRight - 60);
}

class WidePaddleTest : public BreakOutTest {
protected:
    // The width has to be set in the constructor. SetUp() runs after it and writes the paddle
    // picture, so a width set in the test body would come too late.
    WidePaddleTest() { paddleWidth = 700; }
};

// The field is 576 wide. With a paddle of 700 the usual limits cross: the left one would be 32 +
// 350 = 382 and the right one 608 - 350 = 258. The expected place is the field's middle, whichever
// way the finger goes.
TEST_F(WidePaddleTest, APaddleWiderThanTheFieldStaysInItsMiddle) {
    build();
    slide(300, 100);
    EXPECT_EQ(game->getPaddle()->getPositionX(), 320);
    slide(100, 600);
    EXPECT_EQ(game->getPaddle()->getPositionX(), 320);
}

// The end takes two frames: the state becomes 1 in the frame that loses the ball, then 2 in the
// next, when the panel is added. The 30 further frames show that state 2 doesn't add another.
TEST_F(BreakOutTest, LosingTheLastBallEndsThePlayAndThePanelComesNextFrame) {
    build();
    aim(ball(), Vec2(500, 15), 240);
    step();
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_EQ(countOf<MiniGameGameOver>(scene), 0);
    step();
    EXPECT_EQ(game->getPlay().state(), 2);
    EXPECT_EQ(countOf<MiniGameGameOver>(scene), 1);
    step(30);
    EXPECT_EQ(countOf<MiniGameGameOver>(scene), 1) << "one panel a play";
}

TEST_F(BreakOutTest, BreakingTheLastBrickEndsThePlayWithBallsStillInPlay) {
    build();
    Brick* last = brickAt(wallCell(12, 0));
    // This counts 113 bricks and leaves the last one to a real ball, so the end of the play is
    // reached through the normal step.
    breakAllBut(last);
    ASSERT_EQ(game->getBricksLeft(), 1);
    aim(ball(), Vec2(56, 424), 60);
    engine::Random::queue({0});
    step();
    EXPECT_EQ(game->getBricksLeft(), 0);
    EXPECT_EQ(game->getBallsLeft(), 1);
    EXPECT_EQ(game->getPlay().score(), 114) << "a whole wall is the best a play can score";
    EXPECT_EQ(game->getPlay().state(), 1);
    step();
    EXPECT_EQ(game->getPlay().state(), 2);
    const Vec2 at = ball()->getPosition();
    slide(300, 200);
    step(10);
    EXPECT_EQ(ball()->getPosition(), at) << "nothing moves under the panel";
    EXPECT_EQ(game->getPaddle()->getPositionX(), 320) << "nor does the paddle";

    game->ToResult();
    auto* result = findLayer<MiniGameResult>(director()->getRunningScene());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 114);
    EXPECT_EQ(result->getCoins(), 50);
    EXPECT_EQ(result->getHighScore(), 114);
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_HITBRICK_HIGHSCORE"), 114);
}

TEST_F(BreakOutTest, AMissingPictureGivesNoSceneAndALogLine) {
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
    // The file has to go before the first scene is built in this test, so build() is not called
    // here and scene() is asked directly.
    std::remove((root.path() + "MiniGames/BreakOut/tiao.png").c_str());
    EXPECT_EQ(MiniGameBreakOutScene::scene(), nullptr);
    EXPECT_TRUE(engine::Log::contains("brick breaker: the brick or bar picture is missing"));
}

TEST_F(BreakOutTest, ASixthColourDrawFindsNoneLeftAndSaysSo) {
    build();
    // All five colours were taken during the set-up, so drawing again until a free one turns up
    // could never end. The call gives up with 1 instead.
    EXPECT_EQ(game->confirmColorId(), 1);
    EXPECT_TRUE(engine::Log::contains("brick breaker: every colour is drawn already"));
    EXPECT_EQ(engine::Random::queued(), 0u);
}
