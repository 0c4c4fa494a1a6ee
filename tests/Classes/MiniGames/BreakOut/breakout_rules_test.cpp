// The brick breaker's tables and rules apart from the scene: the walls, the launch angle and what
// a broken brick lets fall.
#include <gtest/gtest.h>

#include <cmath>

#include "MiniGames/BreakOut/BreakOutLayouts.h"
#include "MiniGames/BreakOut/BreakOutRules.h"
#include "engine/base/Log.h"

using namespace BreakOut;

// The row counts include empty rows, so a wall's size can't be worked out from its bricks: the
// third has 16 rows but the fewest bricks.
TEST(BreakOutLayouts, EachWallHasItsRowsAndBricks) {
    const int rows[] = {13, 15, 16};
    const int bricks[] = {114, 114, 109};
    for (int layout = 0; layout < kBreakOutLayouts; ++layout) {
        EXPECT_EQ(breakOutLayoutRows(layout), rows[layout]) << "layout " << layout;
        EXPECT_EQ(breakOutBrickCount(layout), bricks[layout]) << "layout " << layout;
    }
    // A few cells that tell the walls apart.
    EXPECT_EQ(breakOutCellColour(0, 4, 5), 5);
    EXPECT_EQ(breakOutCellColour(0, 0, 2), 0);
    EXPECT_EQ(breakOutCellColour(1, 0, 2), 2);
    EXPECT_EQ(breakOutCellColour(2, 7, 1), 4);
    EXPECT_EQ(breakOutCellColour(2, 15, 0), 0) << "the last row of the third wall is empty";
}

// Each case lies one step outside a border. The walls have 12 columns, so column 12 is the first
// one too far. 0 is also the value of an empty cell, so callers need no check of their own.
TEST(BreakOutLayouts, LookupsOutsideAWallFindNoBrick) {
    // Earlier tests may have logged the same line, so the log is emptied first.
    engine::Log::clear();
    struct Case {
        int layout, row, column;
    } cases[] = {
        {0, 13, 0}, {0, -1, 0}, {1, 0, 12}, {1, 0, -1}, {2, 16, 5}, {3, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakOutCellColour(c.layout, c.row, c.column), 0) << c.layout << " " << c.row << " " << c.column;
    }
    EXPECT_EQ(breakOutLayoutRows(3), 0);
    EXPECT_TRUE(engine::Log::contains("brick breaker: no layout 3"));
}

TEST(BreakOutRules, TheLaunchAngleIsInRadians) {
    EXPECT_FLOAT_EQ(breakOutLaunchRadians(180), 3.1415926f);
    EXPECT_FLOAT_EQ(breakOutLaunchRadians(45), 3.1415926f / 4);
}

// The number first has to be above 60, then 75 parts rockets from balls. A kind with no drops left
// is passed over for the other, and a kind whose slot is busy is replaced only if the other has
// drops left and a free slot. With 99, no rockets left and the ball slot busy, nothing falls.
TEST(BreakOutRules, WhatABrokenBrickLetsFall) {
    // The order is extra balls left, rockets left, ball slot free, rocket slot free.
    const BreakOutDrops bothFree{3, 3, true, true};
    struct Case {
        int r;
        BreakOutDrops drops;
        PropKind expected;
        const char* why;
    } cases[] = {
        {60, bothFree, kPropNone, "60 is not enough"},
        {61, bothFree, kPropRocketItem, "just enough: a rocket"},
        {75, bothFree, kPropRocketItem, "75 still a rocket"},
        {76, bothFree, kPropExtraBall, "above 75 an extra ball"},
        {99, {0, 3, true, true}, kPropRocketItem, "only rockets left"},
        {61, {3, 0, true, true}, kPropExtraBall, "only balls left"},
        {99, {0, 0, true, true}, kPropNone, "nothing left"},
        {99, {3, 3, false, true}, kPropRocketItem, "the ball slot is busy: the rocket stands in"},
        {61, {3, 3, true, false}, kPropExtraBall, "the rocket slot is busy: the ball stands in"},
        {99, {3, 3, false, false}, kPropNone, "both slots busy"},
        {99, {3, 0, false, true}, kPropNone, "the stand-in has no drops left"},
        {61, {0, 3, true, false}, kPropNone, "rockets only, and their slot is busy"},
    };
    for (const Case& c : cases) EXPECT_EQ(breakOutDropChoice(c.r, c.drops), c.expected) << c.why;
}
