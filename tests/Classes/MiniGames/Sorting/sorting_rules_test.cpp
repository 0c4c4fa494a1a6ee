// The sorting game's rules apart from the screen: which box the next picture belongs to, when a
// swipe is right, and what counts as a swipe.
#include <gtest/gtest.h>

#include "MiniGames/Sorting/SortingRules.h"

using namespace Sorting;

TEST(SortingRules, TheRollPicksTheBoxByTheBoxCount) {
    struct Case {
        int boxes, roll, slot;
    };
    const Case cases[] = {
        {2, 99, 0}, {2, 51, 0}, {2, 50, 1}, {2, 0, 1},  {3, 71, 0}, {3, 70, 1}, {3, 41, 1}, {3, 40, 2},
        {3, 0, 2},  {4, 81, 0}, {4, 80, 1}, {4, 61, 1}, {4, 60, 2}, {4, 31, 2}, {4, 30, 3}, {4, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindSlotForRoll(c.boxes, c.roll), c.slot) << c.boxes << " boxes, roll " << c.roll;
    }
}

TEST(SortingRules, ARightSwipeFillsTheRightBoxesAndALeftOneTheLeftBoxes) {
    struct Case {
        int slot;
        bool right;
        int boxes;
        bool correct;
    };
    const Case cases[] = {
        {0, false, 2, true},  {0, true, 2, false}, {1, true, 2, true},  {1, false, 2, false}, {2, true, 3, true},
        {2, false, 3, false}, {3, false, 4, true}, {3, true, 4, false}, {2, true, 2, false},  // a box that is not shown yet takes nothing
        {3, false, 2, false},
    };
    for (const Case& c : cases) {
        const SwipeJudgement j = judgeSwipe(c.slot, c.right, c.boxes);
        EXPECT_EQ(j.correct, c.correct) << "slot " << c.slot << (c.right ? " right" : " left");
        EXPECT_EQ(j.box, c.correct ? c.slot : -1);
    }
}

TEST(SortingRules, ASwipeIsATenthOfTheWidthFromAStartBelowPointFourOfTheHeight) {
    const engine::Size design(640, 960);
    struct Case {
        engine::Vec2 start, now;
        bool swipe;
    };
    const Case cases[] = {
        {{320, 200}, {384, 200}, false},  // exactly a tenth is not enough
        {{320, 200}, {385, 200}, true},
        {{320, 200}, {255, 260}, true},  // leftwards, and the height it moved does not matter
        {{600, 100}, {400, 100}, true},  // far right, low on the screen
        {{320, 383}, {100, 383}, true},
        {{320, 384}, {100, 384}, false},  // from 0.4 of the height up, never
        {{100, 700}, {300, 700}, false},  // high on the screen, even on the left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSwipe(c.start, c.now, design), c.swipe)
            << "(" << c.start.x << ", " << c.start.y << ") to (" << c.now.x << ", " << c.now.y << ")";
    }
}
