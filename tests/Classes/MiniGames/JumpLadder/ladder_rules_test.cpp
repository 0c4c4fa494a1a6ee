#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "MiniGames/JumpLadder/LadderRules.h"

using namespace JumpLadder;

TEST(LadderRules, BombChanceGrowsWithTheStepsSinceTheLastBomb) {
    struct Case {
        int steps;
        long percent;
        bool bomb;
    } cases[] = {
        {0, 0, false}, {1, 0, false},                                    // the two clouds after a bomb are safe
        {2, 19, true}, {2, 20, false},                                   // then 20 %
        {3, 29, true}, {3, 30, false}, {5, 29, true},  {5, 30, false},   // 30 %
        {6, 49, true}, {6, 50, false}, {40, 49, true}, {40, 99, false},  // 50 %
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladderMakesBomb(c.steps, c.percent), c.bomb) << c.steps << " steps, r = " << c.percent;
    }
}

TEST(LadderRules, ProductsWrapAsThirtyTwoBitTwosComplement) {
    struct Case {
        std::int32_t value, factor, product;
    } cases[] = {
        {7, 5, 35},
        {INT32_MAX, 5, INT32_MAX - 4},  // 5 * (2^31 - 1) wraps to 2^31 - 5
        {0x40000000, 10, INT32_MIN},    // 10 * 2^30 = 2^33 + 2^31 wraps to -2^31
        {0x30000000, 10, -536870912},   // 0x1E0000000 wraps to 0xE0000000
        {-3, 5, -15},
        {INT32_MIN, 5, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapInt32Product(c.value, c.factor), c.product) << c.value << " x " << c.factor;
    }
}

TEST(LadderRules, DecorationOffsetsKeepTheSignOfTheWrappedProduct) {
    // Without a wrap the x shift is 0 or 5 and the y shift 0 or 2; once the product wraps the
    // remainder takes the wrapped value's sign.
    struct Case {
        long random;
        int x, y;
    } cases[] = {
        {3, 5, 2},
        {4, 0, 0},
        {0x7fffffffL, 3, -2},  // 5 r = 2^31 - 5 fits; 10 r wraps to -10
        {0x1999999aL, -6, 0},  // 5 r wraps to -2^31 + 2
        {0x4ccccccdL, -7, 2},  // 5 r wraps to -2^31 + 1; 10 r to 2
        {0x66666667L, 3, 2},   // 5 r wraps all the way round to 3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ladderDecorationOffsetX(c.random), c.x) << std::hex << c.random;
        EXPECT_EQ(ladderDecorationOffsetY(c.random), c.y) << std::hex << c.random;
    }
}

TEST(LadderRules, OneStepIsTheScaledOffset) {
    EXPECT_EQ(ladderStep(1), engine::Vec2(124, 88));
    EXPECT_EQ(ladderStep(2), engine::Vec2(248, 176));
    EXPECT_FLOAT_EQ(kFirstJumpHeight[1], 132);
    EXPECT_FLOAT_EQ(kFirstJumpHeight[2], 220);
    EXPECT_FLOAT_EQ(kLaterJumpHeight[1], 176);
    EXPECT_FLOAT_EQ(kLaterJumpHeight[2], 264);
}
