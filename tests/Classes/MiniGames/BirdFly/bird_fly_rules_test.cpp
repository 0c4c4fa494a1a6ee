// The kind of a batch by how far the bird has flown past the start and the roll it drew.
#include <gtest/gtest.h>

#include "MiniGames/BirdFly/BirdFlyRules.h"

using namespace BirdFly;

TEST(BirdFlyRules, BatchesGetMoreDangerousWithTheDistanceFlown) {
    const BirdFlyBands bands;  // a flight that started at x = 0
    struct Case {
        float x;
        int roll;
        BirdFlyKind kind;
    };
    const Case cases[] = {
        {4000, 99, BirdFlyKind::Heart},  // the first band is not yet passed
        {4001, 41, BirdFlyKind::WhiteBalloon},  {4001, 40, BirdFlyKind::Heart},
        {6000, 99, BirdFlyKind::WhiteBalloon},  // still the first band
        {6001, 51, BirdFlyKind::BlackBalloon},  {6001, 50, BirdFlyKind::WhiteBalloon},
        {6001, 26, BirdFlyKind::WhiteBalloon},  {6001, 25, BirdFlyKind::Heart},
        {10000, 99, BirdFlyKind::BlackBalloon}, {10001, 61, BirdFlyKind::StormCloud},
        {10001, 60, BirdFlyKind::BlackBalloon}, {10001, 41, BirdFlyKind::BlackBalloon},
        {10001, 40, BirdFlyKind::WhiteBalloon}, {10001, 21, BirdFlyKind::WhiteBalloon},
        {10001, 20, BirdFlyKind::Heart},        {10001, 1, BirdFlyKind::Heart},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(birdFlyRollKind(c.x, bands, c.roll), c.kind) << "x " << c.x << ", roll " << c.roll;
    }
    EXPECT_FALSE(birdFlyNeedsRoll(4000, bands)) << "near batches are hearts without a roll";
    EXPECT_TRUE(birdFlyNeedsRoll(4001, bands));
}
