// The pad patterns as laid out in the design, and the draws that choose a pattern and its gap by
// the height already reached.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MiniGames/Jump/JumpPadPatterns.h"
#include "MiniGames/Jump/JumpRules.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace Jump;

namespace {

// Holds the pad pattern tables to the counts taken from the design, then feeds queued random
// values to the choosers to pin down which height band answers to which draw. The queue is static
// state shared by all tests, so the fixture empties it before and after each one; a leftover value
// would be served as the next test's first draw. Where draws are queued, a case needs both the
// right result and an empty queue, which shows that the values were really taken.
class JumpPatternsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::clearQueue(); }
    void TearDown() override { engine::Random::clearQueue(); }
};

// Rows and pads per pattern, counted from the design's drawings.
TEST_F(JumpPatternsTest, EveryPatternHasItsRowsCellsAndPads) {
    struct Shape {
        int rows, pads;
    };
    const Shape shapes[kJumpPatternCount] = {{14, 57}, {20, 80}, {5, 30},  {3, 5},   {13, 26}, {13, 26}, {7, 25},
                                             {20, 20}, {20, 20}, {15, 15}, {15, 15}, {8, 8},   {1, 1},   {1, 2},
                                             {4, 7},   {5, 10},  {1, 2},   {13, 13}, {4, 4},   {24, 24}, {24, 24}};
    // Row widths in the same pattern order as the shapes. Pattern 3 has 3 rows of 3 cells but only
    // 5 pads, so a row may hold empty cells.
    const int cells[kJumpPatternCount] = {8, 4, 10, 3, 5, 5, 7, 1, 1, 3, 3, 2, 1, 4, 7, 7, 2, 3, 6, 3, 3};
    for (int k = 0; k < kJumpPatternCount; ++k) {
        SCOPED_TRACE(k);
        const JumpPadPattern& p = jumpPadPattern(k);
        EXPECT_EQ(p.rows, shapes[k].rows);
        EXPECT_EQ(p.cells, cells[k]);
        int pads = 0;
        for (int row = 0; row < kJumpPatternMaxRows; ++row) {
            // Rows from the pattern's own count up to the fixed maximum must be null, so a count
            // too small for its drawing shows up here.
            if (row >= p.rows) {
                EXPECT_EQ(p.grid[row], nullptr);
                continue;
            }
            // Must be fatal, since strlen on the next line would read through a null row.
            ASSERT_NE(p.grid[row], nullptr);
            EXPECT_EQ(std::strlen(p.grid[row]), static_cast<size_t>(p.cells)) << "row " << row;
            for (int cell = 0; cell < p.cells; ++cell) pads += p.hasPad(row, cell);
        }
        EXPECT_EQ(pads, shapes[k].pads);
    }
}

TEST_F(JumpPatternsTest, RowZeroIsTheLowestAndCellZeroTheLeftmost) {
    const JumpPadPattern& stairs = jumpPadPattern(0);
    EXPECT_TRUE(stairs.hasPad(0, 0));
    EXPECT_FALSE(stairs.hasPad(7, 0));
    EXPECT_TRUE(stairs.hasPad(7, 7));
    EXPECT_TRUE(stairs.hasPad(8, 0));
    EXPECT_FALSE(stairs.hasPad(13, 7));
    // Patterns 9 and 10 start at opposite ends of their three cells, and 19 and 20 finish at
    // opposite ends of the top row, so swapping either pair fails here.
    EXPECT_TRUE(jumpPadPattern(9).hasPad(0, 0));
    EXPECT_TRUE(jumpPadPattern(10).hasPad(0, 2));
    EXPECT_TRUE(jumpPadPattern(19).hasPad(23, 2));
    EXPECT_TRUE(jumpPadPattern(20).hasPad(23, 0));
    // Pattern 3 has rows 0 to 2, so row 3 is the first one past the top.
    EXPECT_FALSE(jumpPadPattern(3).hasPad(3, 0)) << "outside the grid";
    EXPECT_FALSE(jumpPadPattern(3).hasPad(0, -1));
}

TEST_F(JumpPatternsTest, SpacingAndLean) {
    // The lean counts in pad widths per row: with a pad 100 wide, 0.5 moves each row 50 to the
    // right and -0.5 moves it 50 to the left.
    EXPECT_FLOAT_EQ(jumpPadPattern(7).rowShift, 0.5f);
    EXPECT_FLOAT_EQ(jumpPadPattern(8).rowShift, -0.5f);
    EXPECT_EQ(jumpPadPattern(12).startRange, 580);
    EXPECT_EQ(jumpPadPattern(19).gapY, 0);
    EXPECT_EQ(jumpPadPattern(16).gapX, 350);
    EXPECT_EQ(jumpPadPattern(17).startRange, 0);
}

TEST_F(JumpPatternsTest, AnUnknownPatternIsLoggedAndGivesTheFirst) {
    engine::Log::clear();
    // Addresses are compared, so the fallback has to be the table's first entry itself and not a
    // copy of it.
    EXPECT_EQ(&jumpPadPattern(21), &jumpPadPattern(0));
    EXPECT_EQ(&jumpPadPattern(-1), &jumpPadPattern(0));
    EXPECT_TRUE(engine::Log::contains("no pad pattern 21"));
}

TEST_F(JumpPatternsTest, TheGapDependsOnTheHeightReached) {
    struct Case {
        float height;
        int draw;
        float gap;
    };
    // The pairs straddle the band limits 3840 (4 screens of 960) and 8640 (9 screens), which
    // already belong to the upper band: draw 4 gives 80 at 3839 but 200 at 3840.
    const Case cases[] = {
        {0, 4, 80},     {3839, 4, 80},  {3839, 5, 160}, {3840, 4, 200}, {3840, 5, 160},   {8639, 10, 160},
        {8640, 3, 220}, {8640, 4, 200}, {8640, 7, 200}, {8640, 8, 240}, {50000, 11, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " / " << c.draw);
        engine::Random::queue({static_cast<double>(c.draw)});
        EXPECT_FLOAT_EQ(jumpPatternGap(c.height), c.gap);
        EXPECT_EQ(engine::Random::queued(), 0u);
    }
}

// Higher bands draw twice: the second draw picks the pattern, and its lowest value hands the
// choice to the first draw (the band below).
TEST_F(JumpPatternsTest, ThePatternIsChosenByTheHeightReached) {
    struct Case {
        float height;
        std::vector<double> draws;
        int pattern;
    };
    // At 3840 a second draw of 5 hands over, so 2 then 5 gives 2, while 2 then 6 gives 6. At 8640
    // the hand-over value is 11, so 7 then 11 gives 7, yet at 8639 the same 11 is a choice of its
    // own.
    const std::vector<Case> cases = {
        {480, {3}, 3},       {3839, {5}, 5},     {3840, {2, 5}, 2},   {3840, {2, 6}, 6},
        {8639, {0, 11}, 11}, {8640, {7, 11}, 7}, {8640, {7, 12}, 12}, {20000, {6, 20}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        engine::Random::queue(c.draws);
        EXPECT_EQ(jumpChoosePattern(c.height), c.pattern);
        EXPECT_EQ(engine::Random::queued(), 0u);
    }
}

TEST_F(JumpPatternsTest, SteeringAndWrap) {
    // At 25 units per g, 0.1 gives 2.5; -9 is first held to -0.6, which gives -15.
    EXPECT_FLOAT_EQ(jumpSteering(0.1), 2.5f);
    EXPECT_FLOAT_EQ(jumpSteering(-9), -15.0f);
    // A wrapped position lands on the far edge itself and the overshoot is dropped: 640.5 becomes
    // 0, not 0.5.
    EXPECT_FLOAT_EQ(jumpWrapX(640.5f, 640), 0);
    EXPECT_FLOAT_EQ(jumpWrapX(640, 640), 640) << "the edge itself is still on screen";
    EXPECT_FLOAT_EQ(jumpWrapX(-0.5f, 640), 640);
    EXPECT_FLOAT_EQ(jumpWrapX(0, 640), 0);
}

}  // namespace
