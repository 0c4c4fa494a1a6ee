/*
 * Checks the rules and name tables of the story as plain functions, with no scene or director
 * running. The highest stage passed is worked out from a lookup of flags, and that number in turn
 * decides which stages are open and where the arrow goes. The remaining tests pin button places
 * and picture names.
 */
#include <gtest/gtest.h>

#include <set>

#include "Story/StoryTables.h"

using namespace StoryTables;

namespace {

// Builds the lookup that the scan takes. The set is captured by value, so the returned function
// stays valid after the argument is gone.
std::function<bool(int)> flags(std::set<int> passed) {
    return [passed](int stage) { return passed.count(stage) > 0; };
}

}  // namespace

TEST(StoryTables, HighestStagePassedReadsFromTheTopAndIgnoresGaps) {
    struct Case {
        std::set<int> passed;
        int highest;
    };
    // The highest flag wins whatever is missing below it: stages 2 and 5 give 5, and 7 alone gives
    // 7 though the map has six buttons. No flags, or no lookup at all, gives 0.
    const Case cases[] = {
        {{}, 0}, {{1}, 1}, {{1, 2, 3}, 3}, {{3}, 3}, {{1, 2, 3, 4, 5, 6}, 6}, {{7}, 7}, {{2, 5}, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(highestStagePassed(flags(c.passed)), c.highest);
    EXPECT_EQ(highestStagePassed(nullptr), 0);
}

TEST(StoryTables, StagesOpenUpToOnePastTheHighestPassed) {
    // With 0 passed just stage 1 is open; with 3 passed, stages 1 to 4; with 7 passed, the whole
    // range.
    for (int stage = 1; stage <= kStageCount; ++stage) EXPECT_EQ(isStageOpen(stage, 0), stage == 1) << stage;
    for (int stage = 1; stage <= kStageCount; ++stage) EXPECT_EQ(isStageOpen(stage, 3), stage <= 4) << stage;
    for (int stage = 1; stage <= kStageCount; ++stage) EXPECT_TRUE(isStageOpen(stage, 7)) << stage;
}

// The arguments are the highest stage passed, the mother and the saved mother. The answer is one
// past the highest, so 5 gives 6, while 6 would point past the last stage and gives 0.
TEST(StoryTables, ArrowMarksTheNextStageOfAReachedMother) {
    EXPECT_EQ(arrowStage(0, 1, 1), 1);
    EXPECT_EQ(arrowStage(3, 1, 1), 4);
    EXPECT_EQ(arrowStage(5, 1, 1), 6);
    EXPECT_EQ(arrowStage(6, 1, 1), 0);
    EXPECT_EQ(arrowStage(7, 1, 1), 0);
    EXPECT_EQ(arrowStage(2, 2, 1), 0);  // a mother beyond the saved one
    EXPECT_EQ(arrowStage(2, 1, 3), 3);
}

TEST(StoryTables, MapButtonsSitInThePicturesCorners) {
    // Position and anchor work as a pair: stage 1 puts its upper left corner on the picture's
    // upper left corner, so the button lies inside it. Stage 3 is hung by its lower right corner,
    // 170 in from the right edge.
    const engine::Size map(600, 1000);
    EXPECT_EQ(mapButtonPlace(1, map).position, engine::Vec2(0, 1000));
    EXPECT_EQ(mapButtonPlace(1, map).anchor, engine::Vec2(0, 1));
    EXPECT_EQ(mapButtonPlace(2, map).position, engine::Vec2(600, 1000));
    EXPECT_EQ(mapButtonPlace(3, map).position, engine::Vec2(430, 174));
    EXPECT_EQ(mapButtonPlace(3, map).anchor, engine::Vec2(1, 0));
    EXPECT_EQ(mapButtonPlace(4, map).position, engine::Vec2(600, 184));
    EXPECT_EQ(mapButtonPlace(5, map).anchor, engine::Vec2(0, 0));
    EXPECT_EQ(mapButtonPlace(6, map).position, engine::Vec2(600, 0));
    EXPECT_EQ(mapButtonPicture(4, false), "map_mhg_4_1.png");
    EXPECT_EQ(mapButtonPicture(4, true), "map_mhg_4_2.png");
}

// The two numberings differ: for stage 4 the picture carries 5 and the name carries 4.
TEST(StoryTables, IntroCardPicturesAreNumberedOnePastTheStage) {
    EXPECT_EQ(introStagePicture(1), "ui_smt_2.png");
    EXPECT_EQ(introStagePicture(4), "ui_smt_5.png");
    EXPECT_EQ(introStagePicture(6), "ui_smt_7.png");
    EXPECT_EQ(introStageName(4), "ui_smwz_4.png");
}

TEST(StoryTables, DisplayBackgroundByFinishedStage) {
    // The file numbers do not follow the stages: 2 gives ui_bg_4.jpg and 5 gives ui_bg_2.jpg.
    // Numbers outside 1 to 6, negative ones included, fall back to BJ000.jpg.
    const std::pair<int, const char*> cases[] = {
        {1, "ui_bg_1.jpg"}, {2, "ui_bg_4.jpg"}, {3, "ui_bg_3.jpg"}, {4, ""},           {5, "ui_bg_2.jpg"},
        {6, "hs_bg_2.jpg"}, {0, "BJ000.jpg"},   {7, "BJ000.jpg"},   {-3, "BJ000.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(displayBackground(c.first), c.second) << c.first;
}
