// The memory game's picture-type table and the picture test that no part of the game calls.
#include <gtest/gtest.h>

#include "Classes/MiniGames/CardMemory/CardMemoryFixture.h"

namespace {

TEST_F(CardMemoryTest, TheDealWritesTheChosenThemesIntoThePictureTypeTable) {
    build();
    const std::array<int, 8> themes = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(cardMemoryPicTypeArry, themes);
    game->resetCardTypeInfo();  // a fresh deal starts from a free table
    for (int theme : cardMemoryPicTypeArry) EXPECT_NE(theme, CardMemory::kNoTheme);
}

TEST_F(CardMemoryTest, APictureIsSelectedWhenTheFirstSlotOfAPairBelowTheCountHoldsIt) {
    build();  // slots 2k and 2k + 1 hold type 2k
    const struct {
        int type, count;
        bool selected;
    } cases[] = {
        {0, 1, true},     {0, 0, false},  {2, 2, false},                    // slot 2 is not below 2
        {2, 3, true},     {14, 16, true}, {14, 14, false}, {1, 16, false},  // odd types were not dealt
        {14, 1000, true},                                                   // a count past the slots stops at them
    };
    for (const auto& c : cases)
        EXPECT_EQ(game->bPicSelected(c.type, c.count), c.selected) << "type " << c.type << ", count " << c.count;
}

}  // namespace
