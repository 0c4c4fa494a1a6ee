/*
 * Checks how a Follow action scrolls a layer so that a child of it stays at a chosen screen point,
 * within the limits of a world rectangle. The layer goes to the half-screen point minus the node's
 * position, and with a rectangle each axis is clamped between two boundaries. Some tests call
 * step(0) on the action to place the layer at once, others step whole frames. Either way the
 * action must first be run on the layer, which gives it the node to move.
 */
#include <gtest/gtest.h>

#include "engine/actions/Follow.h"
#include "engine/actions/MoveActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

class FollowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        win = director()->getWinSize();
        layer = Layer::create();
        scene->addChild(layer);
        followed = Node::create();
        // The followed node sits inside the layer, so its position is in layer coordinates and
        // does not change when the layer scrolls.
        layer->addChild(followed);
    }
    Scene* scene = nullptr;
    Layer* layer = nullptr;
    Node* followed = nullptr;
    Size win;
};

// A long horizontal world one screen high, the followed node kept a quarter in from the left.
TEST_F(FollowTest, WideWorldScrollsOnlySidewaysAndStopsAtItsEnds) {
    const float worldWidth = 20000 * win.width;
    Follow* follow = Follow::create(followed, Rect(0, 0, worldWidth, win.height));
    follow->setHalfScreenSize(Vec2(win.width / 4, win.height / 2));
    EXPECT_TRUE(follow->isBoundarySet());
    EXPECT_FALSE(follow->isBoundaryFullyCovered());
    // The boundaries come from the world and the window; the half-screen point at a quarter does
    // not shift them. The world is as high as the window, so both y limits are 0.
    EXPECT_FLOAT_EQ(follow->getLeftBoundary(), -(worldWidth - win.width));
    EXPECT_FLOAT_EQ(follow->getRightBoundary(), 0);
    EXPECT_FLOAT_EQ(follow->getTopBoundary(), 0);
    EXPECT_FLOAT_EQ(follow->getBottomBoundary(), 0);

    const struct {
        Vec2 at;
        Vec2 layer;
    } cases[] = {
        {Vec2(0.4f * win.width, 0.5f * win.height), Vec2(win.width / 4 - 0.4f * win.width, 0)},
        {Vec2(10, 5000), Vec2(0, 0)},  // before the quarter mark: held at the world's left edge
        {Vec2(1000, -300), Vec2(win.width / 4 - 1000, 0)},
        {Vec2(worldWidth + 500, 0), Vec2(-(worldWidth - win.width), 0)},  // past the far end
    };
    layer->runAction(follow);
    for (const auto& c : cases) {
        followed->setPosition(c.at);
        follow->step(0);  // by hand, as right after it is run
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.layer.x) << c.at.x;
        EXPECT_FLOAT_EQ(layer->getPositionY(), c.layer.y) << c.at.x;
    }
}

// A tall world one screen wide, the followed node kept at 40 % of the height.
TEST_F(FollowTest, TallWorldScrollsOnlyUpAndStopsAtItsEnds) {
    const float worldHeight = 100 * win.height;
    Follow* follow = Follow::create(followed, Rect(0, 0, win.width, worldHeight));
    follow->setHalfScreenSize(Vec2(win.width * 0.5f, win.height * 0.4f));
    EXPECT_FLOAT_EQ(follow->getLeftBoundary(), 0);
    EXPECT_FLOAT_EQ(follow->getRightBoundary(), 0);
    EXPECT_FLOAT_EQ(follow->getTopBoundary(), 0);
    EXPECT_FLOAT_EQ(follow->getBottomBoundary(), -(worldHeight - win.height));
    EXPECT_FALSE(follow->isBoundaryFullyCovered());

    // With a 960 high window the half-screen point is at 384: y = 2000 gives 384 - 2000 = -1616,
    // inside the limits, while 0.08 of the height gives 307.2 and is clamped to 0.
    const struct {
        Vec2 at;
        Vec2 layer;
    } cases[] = {
        {Vec2(0.5f * win.width, 0.08f * win.height), Vec2(0, 0)},
        {Vec2(-200, 2000), Vec2(0, win.height * 0.4f - 2000)},
        {Vec2(5000, worldHeight * 2), Vec2(0, -(worldHeight - win.height))},
    };
    layer->runAction(follow);
    for (const auto& c : cases) {
        followed->setPosition(c.at);
        follow->step(0);
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.layer.x) << c.at.y;
        EXPECT_FLOAT_EQ(layer->getPositionY(), c.layer.y) << c.at.y;
    }
}

TEST_F(FollowTest, CrossedBoundariesMeetInTheMiddleAndAFullyCoveredWorldLeavesTheNode) {
    // The fixed numbers hold for a 640 by 960 window. For the second world the x limits are 640 -
    // 300 = 340 and -100, left above right, so both become (340 - 100) / 2 = 120; on y, 460 and
    // -200 give 130. Covered needs both sides to fit, so the third world is not.
    const struct {
        Rect world;
        bool covered;
        float left, right, top, bottom;
    } cases[] = {
        // exactly the window
        {Rect(0, 0, win.width, win.height), true, 0, 0, 0, 0},
        // smaller than the window both ways: each pair collapses to its midpoint
        {Rect(100, 200, 200, 300), true, 120, 120, 130, 130},
        // narrower only
        {Rect(0, 0, 320, 2 * win.height), false, 160, 160, 0, -win.height},
    };
    for (const auto& c : cases) {
        Follow* follow = Follow::create(followed, c.world);
        EXPECT_EQ(follow->isBoundaryFullyCovered(), c.covered) << c.world.size.width;
        EXPECT_FLOAT_EQ(follow->getLeftBoundary(), c.left);
        EXPECT_FLOAT_EQ(follow->getRightBoundary(), c.right);
        EXPECT_FLOAT_EQ(follow->getTopBoundary(), c.top);
        EXPECT_FLOAT_EQ(follow->getBottomBoundary(), c.bottom);
    }

    Follow* covered = Follow::create(followed, Rect(0, 0, win.width, win.height));
    // Starting away from 0, 0 shows that a covered follow leaves the layer alone: clamping would
    // have moved it there.
    layer->setPosition(Vec2(12, 34));
    layer->runAction(covered);
    followed->setPosition(Vec2(900, 900));
    covered->step(0);
    step(3);
    EXPECT_EQ(layer->getPosition(), Vec2(12, 34));
}

TEST_F(FollowTest, WithoutARectangleTheNodeIsKeptAtTheHalfScreenPoint) {
    Follow* follow = Follow::create(followed);
    EXPECT_FALSE(follow->isBoundarySet());
    EXPECT_EQ(follow->getHalfScreenSize(), Vec2(win.width / 2, win.height / 2));
    layer->runAction(follow);
    followed->setPosition(Vec2(-5000, 7000));
    step();
    EXPECT_EQ(layer->getPosition(), Vec2(win.width / 2 + 5000, win.height / 2 - 7000));
}

TEST_F(FollowTest, RunsEveryFrameUntilTheFollowedNodeLeaves) {
    layer->runAction(Follow::create(followed, Rect(0, 0, 100 * win.width, win.height)));
    followed->setPosition(Vec2(win.width / 2, 0));
    followed->runAction(MoveBy::create(1.0f, Vec2(600, 0)));
    // The follow was started first, so in each frame it steps before the move and sees where the
    // last frame left the node. The move takes 60 frames, and frame 61 lets the layer catch up.
    step(61);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -600);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);

    followed->removeFromParent();
    step(2);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
}

// Subclasses hook set-up and the step, as game cameras that also move a backdrop do.
class ParallaxFollow : public Follow {
public:
    static ParallaxFollow* create(Node* followed, const Rect& rect, Node* backdrop) {
        auto* f = new ParallaxFollow();
        f->_backdrop = backdrop;
        if (!f->initWithTarget(followed, rect)) {
            delete f;
            return nullptr;
        }
        f->autorelease();
        return f;
    }
    bool initWithTarget(Node* followed, const Rect& rect) override {
        if (!Follow::initWithTarget(followed, rect)) return false;
        // The base set-up has to come first, since it fills in the half-screen point that is
        // halved here.
        setHalfScreenSize(Vec2(getHalfScreenSize().x / 2, getHalfScreenSize().y));
        return true;
    }
    void step(double dt) override {
        // The base step moves the layer first, so the backdrop gets a quarter of this frame's
        // position, not of the last one's.
        Follow::step(dt);
        if (_target) _backdrop->setPosition(_target->getPosition() * 0.25f);
    }

private:
    // A plain pointer without a retain: the backdrop must outlive the action. In the test below
    // the scene holds it.
    Node* _backdrop = nullptr;
};

TEST_F(FollowTest, SubclassHooksRunForCreationAndEachStep) {
    Node* backdrop = Node::create();
    scene->addChild(backdrop);
    auto* follow = ParallaxFollow::create(followed, Rect(0, 0, 10 * win.width, win.height), backdrop);
    ASSERT_NE(follow, nullptr);
    layer->runAction(follow);
    followed->setPosition(Vec2(win.width, 0));
    follow->step(0);
    // At 640 wide the layer goes to 160 - 640 = -480 and the backdrop to -120. Without the halved
    // point the layer would stop at -320.
    EXPECT_FLOAT_EQ(layer->getPositionX(), win.width / 4 - win.width);
    EXPECT_FLOAT_EQ(backdrop->getPositionX(), (win.width / 4 - win.width) * 0.25f);
}

TEST_F(FollowTest, NoFollowedNodeGivesNoAction) {
    EXPECT_EQ(Follow::create(nullptr), nullptr);
    EXPECT_TRUE(Log::contains("follow"));
}
