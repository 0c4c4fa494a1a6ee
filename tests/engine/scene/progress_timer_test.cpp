/*
 * Draws progress timers into an in-memory canvas and measures which pixels come out lit, so the
 * tests judge the visible shape and not the geometry behind it. The shape tests take a timer from
 * the fixture, set its type, percentage and growth, and hand it to draw(), which needs no scene.
 * The action tests add their node to a running scene, where step() advances the actions frame by
 * frame. The last test renders a whole frame through SceneRenderer instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ProgressActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
constexpr int kCanvas = 100;
constexpr int kPicture = 40;

// Every byte is 255, so each texel is opaque white: drawn pixels have a nonzero alpha and can also
// be compared with white.
RefPtr<Texture2D> solidPicture(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    return RefPtr<Texture2D>(Texture2D::createWithPixels(w, h, rgba));
}

struct Coverage {
    int lit = 0;
    // The bounds start inside out, so the first lit pixel sets all four; a blank drawing leaves
    // minX at 100 and maxX at -1.
    int minX = kCanvas, maxX = -1, minY = kCanvas, maxY = -1;  // pixel rows run down
};

Coverage draw(const ProgressTimer* timer) {
    Canvas canvas(kCanvas, kCanvas);
    timer->drawOn(canvas, timer->getNodeToParentTransform());
    Coverage c;
    for (int y = 0; y < kCanvas; ++y) {
        for (int x = 0; x < kCanvas; ++x) {
            if (canvas.readPixel(x, y).a == 0) continue;
            ++c.lit;
            c.minX = std::min(c.minX, x);
            c.maxX = std::max(c.maxX, x);
            c.minY = std::min(c.minY, y);
            c.maxY = std::max(c.maxY, y);
        }
    }
    return c;
}
}  // namespace

class ProgressTimerTest : public EngineTest {
protected:
    ProgressTimer* timer(ProgressTimer::Type type) {
        ProgressTimer* t = ProgressTimer::createWithTexture(picture.get());
        t->setType(type);
        // Centred on (50, 50), the 40 pixel picture covers pixels 30 to 69 on both axes, with a
        // margin around it where stray drawing would show up.
        t->setPosition(Vec2(kCanvas / 2, kCanvas / 2));
        return t;
    }
    RefPtr<Texture2D> picture = solidPicture(kPicture, kPicture);
    const int full = kPicture * kPicture;
};

TEST_F(ProgressTimerTest, ShownAreaFollowsThePercentage) {
    for (auto type : {ProgressTimer::Type::Bar, ProgressTimer::Type::Radial}) {
        ProgressTimer* t = timer(type);
        t->setBarChangeRate(Vec2(1, 0));  // one axis, so area is linear in the percentage
        const struct {
            float percent;
            int lit;
        } cases[] = {{0, 0}, {25, full / 4}, {50, full / 2}, {100, full}, {150, full}, {-10, 0}};
        // Percentages outside 0 to 100 must act like the nearer end. At 25 percent, 400 of the
        // 1600 pixels are expected; the tolerance of 40 is one row or column of the picture, room
        // for how an edge falls on pixels.
        for (const auto& c : cases) {
            t->setPercentage(c.percent);
            EXPECT_NEAR(draw(t).lit, c.lit, kPicture) << static_cast<int>(type) << " at " << c.percent;
        }
    }
}

TEST_F(ProgressTimerTest, BarGrowsFromItsMidpointAlongItsChangeRate) {
    // The bounds are inclusive: the top is 50 - 20 = 30 and the bottom 30 + 40 - 1 = 69.
    const int top = kCanvas / 2 - kPicture / 2, left = top;
    const int bottom = top + kPicture - 1, right = bottom;
    // A midpoint y of 0 is the lower edge, which is the highest pixel row. At 25 percent the bar
    // is 10 pixels thick: rows 60 to 69, then columns 30 to 39, then columns 60 to 69. An axis
    // with rate 0 keeps its full extent whatever the midpoint says.
    const struct {
        Vec2 midpoint, rate;
        int minX, maxX, minY, maxY;
    } cases[] = {
        // a fill rising from the bottom, full width
        {Vec2(1, 0), Vec2(0, 1), left, right, bottom - kPicture / 4 + 1, bottom},
        // a bar growing to the right, full height
        {Vec2(0, 0), Vec2(1, 0), left, left + kPicture / 4 - 1, top, bottom},
        // shrinking toward the right edge
        {Vec2(1, 0.5f), Vec2(1, 0), right - kPicture / 4 + 1, right, top, bottom},
    };
    ProgressTimer* t = timer(ProgressTimer::Type::Bar);
    t->setPercentage(25);
    for (const auto& c : cases) {
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        const Coverage got = draw(t);
        EXPECT_EQ(got.minX, c.minX) << c.midpoint.x << "," << c.rate.x;
        EXPECT_EQ(got.maxX, c.maxX) << c.midpoint.x << "," << c.rate.x;
        EXPECT_EQ(got.minY, c.minY) << c.midpoint.x << "," << c.rate.x;
        EXPECT_EQ(got.maxY, c.maxY) << c.midpoint.x << "," << c.rate.x;
    }
}

TEST_F(ProgressTimerTest, RadialQuarterIsTheUpperRightAndReversedTheUpperLeft) {
    ProgressTimer* t = timer(ProgressTimer::Type::Radial);
    t->setPercentage(25);
    Coverage c = draw(t);
    // The sweep starts straight up from the centre, so its edge lies on column 50; one pixel of
    // slack covers rounding there.
    EXPECT_GE(c.minX, kCanvas / 2 - 1);
    EXPECT_LE(c.maxY, kCanvas / 2);
    t->setReverseDirection(true);
    c = draw(t);
    EXPECT_LE(c.maxX, kCanvas / 2);
    EXPECT_LE(c.maxY, kCanvas / 2);
    EXPECT_NEAR(c.lit, full / 4, kPicture);
}

TEST_F(ProgressTimerTest, ActionsReachTheirValueOnTheLastFrame) {
    Scene* scene = runScene();
    ProgressTimer* t = timer(ProgressTimer::Type::Bar);
    scene->addChild(t);
    t->setPercentage(10);
    // Half a second is 30 frames, so the first 15 steps stop midway and the next 15 land on the
    // end.
    t->runAction(ProgressTo::create(0.5f, 76.53061f));
    step(15);
    EXPECT_GT(t->getPercentage(), 10);
    EXPECT_LT(t->getPercentage(), 76.53061f);
    step(15);
    // The comparison is exact on purpose: the last frame has to give the target itself, not a sum
    // that has drifted by rounding.
    EXPECT_EQ(t->getPercentage(), 76.53061f);
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u);

    // From-to starts at its own value whatever the timer shows, and its reverse goes back.
    auto* fromTo = ProgressFromTo::create(0.2f, 18.367348f, 92.30769276618958f);
    // Each half takes 0.2 s, or 12 frames. The timer stands at about 76.5 here, so one frame in it
    // must read 18.37 + 73.94 / 12, about 24.53.
    t->runAction(Sequence::create(fromTo, fromTo->reverse()));
    step();
    EXPECT_NEAR(t->getPercentage(), 18.367348f + (92.30769276618958f - 18.367348f) / 12, 1e-3);
    step(11);
    EXPECT_EQ(t->getPercentage(), 92.30769276618958f);
    step(12);
    EXPECT_EQ(t->getPercentage(), 18.367348f);
}

TEST_F(ProgressTimerTest, ProgressOnAnotherKindOfNodeIsLoggedAndHarmless) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    // The action lasts 6 frames; 10 steps run it past its end on a node that has no percentage to
    // set.
    n->runAction(ProgressTo::create(0.1f, 50));
    step(10);
    EXPECT_TRUE(Log::contains("not a progress timer"));
    EXPECT_EQ(ProgressTimer::createWithTexture(nullptr), nullptr);
}

// Through the scene walk, from a sprite: a vertical fill rising from the bottom.
TEST_F(ProgressTimerTest, ASpriteTimerDrawsInTheSceneWalk) {
    Scene* scene = runScene();
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(picture.get()));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(kPicture, kPicture));
    t->setType(ProgressTimer::Type::Bar);
    t->setMidpoint(Vec2(1, 0));
    t->setBarChangeRate(Vec2(0, 1));
    t->setPercentage(50);
    t->setPosition(Vec2(100, 100));
    scene->addChild(t);
    const Size win = director()->getWinSize();
    Canvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
    SceneRenderer::drawFrame(canvas);
    // Points count upwards and canvas rows downwards, hence the flip. The picture spans y 80 to
    // 120, so at 50 percent the fill ends at y 100.
    auto lit = [&](int x, int y) { return canvas.readPixel(x, static_cast<int>(win.height) - 1 - y) == Color4B::WHITE; };
    EXPECT_TRUE(lit(100, 85));    // lower half
    EXPECT_FALSE(lit(100, 115));  // upper half
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}
