#include <gtest/gtest.h>

#include "MiniGameFrame/MiniGameRules.h"
#include "MiniGameFrame/MiniGameSharedService.h"

// The coins a play earns, as the play protocol hands them to the result screens.
TEST(Coins, EveryGameGivesFiftyAtItsFullScoreAndAShareBelow) {
    struct Case {
        int id, full;
    } games[] = {{1, 120}, {2, 2200}, {3, 30000}, {4, 100}, {5, 70}, {6, 54}, {8, 90}, {9, 8000}};
    ASSERT_EQ(MiniGameSharedService::getGameInstance()->getMaxCoins(), 50);
    for (const Case& g : games) {
        EXPECT_EQ(miniGameCoinsForScore(g.id, g.full), 50) << "game " << g.id;
        EXPECT_EQ(miniGameCoinsForScore(g.id, g.full + 1), 50) << "game " << g.id;
        EXPECT_EQ(miniGameCoinsForScore(g.id, g.full * 10), 50) << "game " << g.id;
        EXPECT_EQ(miniGameCoinsForScore(g.id, g.full - 1), 49) << "game " << g.id;
        EXPECT_EQ(miniGameCoinsForScore(g.id, g.full / 2), 25) << "game " << g.id;
        EXPECT_EQ(miniGameCoinsForScore(g.id, 1), 0) << "game " << g.id;
        EXPECT_EQ(miniGameCoinsForScore(g.id, 0), 0) << "game " << g.id;
    }
    // 90 x (50 / 90) is a hair above 50 in single precision and must not round down to 49.
    EXPECT_EQ(miniGameCoinsForScore(8, 90), 50);
    EXPECT_EQ(miniGameCoinsForScore(4, 99), 49);
    EXPECT_EQ(miniGameCoinsForScore(1, 40), 16);
}

TEST(Coins, TheMemoryGameCountsItsLastSixteenPoints) {
    struct Case {
        int score, coins;
    } cases[] = {{80, 50}, {57, 50}, {56, 50}, {48, 25}, {41, 3}, {40, 0}, {39, 0}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(miniGameCoinsForScore(7, c.score), c.coins) << "score " << c.score;
}
