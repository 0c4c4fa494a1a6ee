// The crank bench: counter-clockwise turns of the handle step the runner by 0.1 s a radian, other
// turns are refused, and the handle always ends on its circle.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "Reserve/SpineTestE.h"
#include "SkeletonScenesFixture.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;
const Vec2 kTop(320, 480);     // the handle's start, the top of the circle
const Vec2 kCentre(320, 330);  // 150 below it

Vec2 onCircle(float degrees, float radius = SpineTestE::kRadius) {
    const float r = degrees * kPi / 180;
    return kCentre + Vec2(std::cos(r), std::sin(r)) * radius;
}

class CrankSkeletonScene : public SkeletonScenesTest {
protected:
    void SetUp() override {
        SkeletonScenesTest::SetUp();
        picture(SpineTestE::kHandlePicture, 60, 60);
        layer = open<SpineTestE>();
        ASSERT_NE(layer, nullptr);
        handle = layer->getHandle();
        runner = layer->getSkeleton();
    }
    // One drag: down at `from`, then through the points.
    void drag(const Vec2& from, std::initializer_list<Vec2> points) {
        touch(1, from, TouchPhase::Began);
        step();
        for (const Vec2& p : points) {
            touch(1, p, TouchPhase::Moved);
            step();
            const Vec2 d = handle->getPosition() - kCentre;
            EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), SpineTestE::kRadius, 1e-3) << "on the circle";
        }
        touch(1, points.size() ? *(points.end() - 1) : from, TouchPhase::Ended);
        step();
    }
    void expectAt(const Vec2& p) const {
        EXPECT_NEAR(handle->getPositionX(), p.x, 1e-3);
        EXPECT_NEAR(handle->getPositionY(), p.y, 1e-3);
    }
    double time() const { return trackTime(runner); }

    SpineTestE* layer = nullptr;
    KLTouchableSprite* handle = nullptr;
    SkeletonAnimation* runner = nullptr;
};

TEST_F(CrankSkeletonScene, StartsAtTheTopOfItsCircleWithTheRunPosed) {
    EXPECT_EQ(layer->getCentre(), kCentre);
    EXPECT_FLOAT_EQ(layer->getRadius(), SpineTestE::kRadius);
    expectAt(kTop);
    EXPECT_TRUE(Log::contains("0 start: run"));
    step(60);
    EXPECT_EQ(time(), 0);
}

TEST_F(CrankSkeletonScene, ACounterClockwiseTurnStepsByATenthOfASecondPerRadian) {
    drag(kTop, {onCircle(100), onCircle(120), onCircle(180)});
    expectAt(onCircle(180));
    EXPECT_NEAR(time(), (kPi / 2) * 0.1, 1e-4);
}

TEST_F(CrankSkeletonScene, TheHandleStaysOnTheCircleWhereverTheFingerGoes) {
    // the handle moves by the finger's displacement, so off the circle at first; each step puts
    // it back on (checked in drag) and the turn still counts
    drag(kTop, {onCircle(110, 260), onCircle(150, 60), onCircle(170, 400)});
    EXPECT_GT(time(), 0);
    EXPECT_LT(handle->getPositionX(), kCentre.x);
}

TEST_F(CrankSkeletonScene, AFullTurnAddsAboutSixTenthsAndReportsTheRun) {
    Log::clear();
    std::initializer_list<Vec2> around = {onCircle(120), onCircle(150), onCircle(180), onCircle(210),
                                          onCircle(240), onCircle(270), onCircle(300), onCircle(330),
                                          onCircle(0),   onCircle(30),  onCircle(60),  onCircle(90)};
    drag(kTop, around);
    expectAt(kTop);
    EXPECT_NEAR(time(), 2 * kPi * 0.1, 1e-3);
    EXPECT_TRUE(Log::contains("0 event: footstep, 2, 0.250000, right"));
    EXPECT_TRUE(Log::contains("0 complete: 1")) << "the run is 0.6 s long";
}

TEST_F(CrankSkeletonScene, RefusedTurnsPutTheHandleBack) {
    const struct {
        const char* what;
        Vec2 from, to;
    } cases[] = {
        {"clockwise", kTop, onCircle(60)},
        {"more than half a turn reads as clockwise", kTop, onCircle(-86)},
        {"finger on the centre", kTop, kCentre},
        // the finger starts right of the handle and moves straight in towards the centre: the
        // handle turns counter-clockwise, the finger not at all
        {"finger turn zero", kTop + Vec2(25, 0), kTop + Vec2(25 - 5, -30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drag(c.from, {c.to});
        expectAt(kTop);
        EXPECT_EQ(time(), 0);
    }
}

TEST_F(CrankSkeletonScene, ARefusedStepStillMovesTheFingerOn) {
    // The clockwise step is refused, but the next step is measured from where the finger went:
    // from the right of the circle back up to the top is a counter-clockwise quarter.
    drag(kTop, {onCircle(0), kTop});
    EXPECT_GT(time(), 0);
    const Vec2 d = handle->getPosition() - kCentre;
    EXPECT_LT(d.x, 0) << "turned left of the top";
}

TEST_F(CrankSkeletonScene, SignedAnglesAreCounterClockwisePositive) {
    const struct {
        Vec2 from, to;
        float angle;
    } cases[] = {{{1, 0}, {0, 1}, kPi / 2},
                 {{0, 1}, {1, 0}, -kPi / 2},
                 {{1, 0}, {1, 0}, 0},
                 {{0, 0}, {1, 0}, 0},
                 {{1, 0}, {-1, 0}, kPi}};
    for (const auto& c : cases) EXPECT_NEAR(SpineTestE::signedAngle(c.from, c.to), c.angle, 1e-5);
    EXPECT_EQ(SpineTestE::signedAngle({1, 0}, {1, 1e-9f}), 0) << "below epsilon counts as none";
}

}  // namespace
