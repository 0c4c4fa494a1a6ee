// The odd picture game's draws: grid sizes, picture groups, the other pictures and the odd cell.
#include <gtest/gtest.h>

#include "MiniGames/FindDifferences/FindDiffRules.h"
#include "engine/base/Random.h"

using namespace FindDifferences;

class FindDiffRulesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::clearQueue(); }
    void TearDown() override { engine::Random::clearQueue(); }
};

TEST_F(FindDiffRulesTest, TheGridGrowsAtThreeSixNineAndTwelveFinds) {
    struct Case {
        int finds, rows, columns;
    };
    for (const Case& c : {Case{0, 2, 2}, Case{2, 2, 2}, Case{3, 2, 3}, Case{5, 2, 3}, Case{6, 3, 3}, Case{8, 3, 3},
                          Case{9, 3, 4}, Case{11, 3, 4}, Case{12, 4, 4}, Case{40, 4, 4}}) {
        const GridSize s = gridSizeForFinds(c.finds);
        EXPECT_EQ(s.rows, c.rows) << c.finds << " finds";
        EXPECT_EQ(s.columns, c.columns) << c.finds << " finds";
    }
}

TEST_F(FindDiffRulesTest, AGroupIsDrawnAgainWhileItIsTheLastOne) {
    engine::Random::queue({3, 3, 3, 6});
    EXPECT_EQ(drawGroup(3), 6);
    EXPECT_EQ(engine::Random::queued(), 0u);
    engine::Random::queue({3});
    EXPECT_EQ(drawGroup(kNoGroup), 3);
    EXPECT_EQ(oddPictureNumber(0), 3);
    EXPECT_EQ(oddPictureNumber(7), 24);
}

TEST_F(FindDiffRulesTest, TheOtherPicturesChangeWithTheFinds) {
    struct Case {
        int finds;
        std::vector<double> rolls;
        int number;  // group 4: pictures 13, 14 and the odd 15
    };
    const Case cases[] = {{0, {}, 14},    {5, {}, 14},    {6, {}, 13},   {11, {}, 13},
                          {12, {50}, 13}, {12, {51}, 14}, {30, {1}, 13}, {30, {100}, 14}};
    for (const Case& c : cases) {
        engine::Random::queue(c.rolls);
        EXPECT_EQ(drawOtherPictureNumber(4, c.finds), c.number) << c.finds << " finds";
        EXPECT_EQ(engine::Random::queued(), 0u) << "draws only above 11 finds";
    }
}

TEST_F(FindDiffRulesTest, TheOddCellFollowsTheRollsForEachGrid) {
    struct Case {
        int finds;
        double rowRoll, columnRoll;
        int row, column;
    };
    const Case cases[] = {
        // 2x2: the upper row for rolls up to 5 of 100, either column by halves of 10.
        {0, 5, 5, 1, 1},
        {2, 6, 6, 0, 0},
        {1, 100, 1, 0, 1},
        // 2x3: rows by halves of 10; columns q of 90: up to 30 the far one, up to 60 the middle.
        {3, 5, 30, 1, 2},
        {4, 6, 31, 0, 1},
        {5, 10, 60, 0, 1},
        {5, 1, 61, 1, 0},
        {3, 1, 90, 1, 0},
        // 3x3: q and q.
        {6, 30, 61, 2, 0},
        {8, 45, 1, 1, 2},
        // 3x4: q, then v of 100 by quarters from the top.
        {9, 61, 25, 0, 3},
        {10, 1, 26, 2, 2},
        {11, 31, 50, 1, 2},
        {9, 31, 51, 1, 1},
        {9, 31, 75, 1, 1},
        {11, 31, 76, 1, 0},
        // 4x4 and beyond: v and v.
        {12, 1, 100, 3, 0},
        {20, 76, 51, 0, 1},
        {13, 26, 75, 2, 1},
    };
    for (const Case& c : cases) {
        engine::Random::queue({c.rowRoll, c.columnRoll});
        const GridCell cell = drawOddCell(c.finds);
        EXPECT_EQ(cell.row, c.row) << c.finds << " finds, rolls " << c.rowRoll << ", " << c.columnRoll;
        EXPECT_EQ(cell.column, c.column) << c.finds << " finds, rolls " << c.rowRoll << ", " << c.columnRoll;
        EXPECT_EQ(engine::Random::queued(), 0u);
    }
}

TEST_F(FindDiffRulesTest, TheFirstGridsPutTheOddPictureInTheBottomRowMostOfTheTime) {
    engine::Random::seed(2024);
    int bottom = 0, left = 0;
    constexpr int kGrids = 20000;
    for (int i = 0; i < kGrids; ++i) {
        const GridCell c = drawOddCell(0);
        bottom += c.row == 0;
        left += c.column == 0;
    }
    EXPECT_NEAR(bottom / double(kGrids), 0.95, 0.01);
    EXPECT_NEAR(left / double(kGrids), 0.5, 0.02);
}
