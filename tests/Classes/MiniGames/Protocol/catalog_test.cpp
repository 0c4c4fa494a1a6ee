/*
 * Checks the table of mini games that is looked up by id, from 1 to 9. One test walks all rows for
 * keys and scenes used twice, one pins single values that the games' behaviour rests on, and one
 * asks for ids outside the table, which must give null and a log line.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MiniGames/Protocol/MiniGameCatalog.h"
#include "engine/base/Log.h"

using namespace MiniGamePlayProtocol;

TEST(Catalog, EveryGameHasItsOwnKeyAndScene) {
    // Sets swallow duplicates, so two games sharing a key, and with it a stored record, would
    // leave fewer than nine entries.
    std::set<std::string> keys, classes;
    for (int id = 1; id <= 9; ++id) {
        const MiniGameEntry* e = miniGameEntry(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->id, id);
        keys.insert(e->highScoreKey);
        classes.insert(e->sceneClass);
    }
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(classes.size(), 9u);
}

TEST(Catalog, RowsThatGamesDependOn) {
    const MiniGameEntry* ladder = miniGameEntry(1);
    EXPECT_STREQ(ladder->highScoreKey, "GAME_JUMPLADDER_HIGHSCORE");
    EXPECT_STREQ(ladder->background.picture, "beijing.png");
    EXPECT_EQ(ladder->background.folder, BackgroundFolder::Game);
    EXPECT_EQ(ladder->background.z, -2);
    EXPECT_TRUE(ladder->clock.shown);
    EXPECT_EQ(ladder->clock.seconds, 45);
    EXPECT_EQ(ladder->startOverlay, StartOverlay::CountDown);
    EXPECT_EQ(ladder->frameLimit, 2700);

    // Only the jump game stores a play that equals its high score.
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(miniGameEntry(id)->storesEqualHighScore, id == 3) << id;

    EXPECT_EQ(miniGameEntry(3)->startOverlay, StartOverlay::TapUnwrapped);
    EXPECT_EQ(miniGameEntry(4)->startOverlay, StartOverlay::None);
    EXPECT_EQ(miniGameEntry(7)->playLayerZ, 1);
    EXPECT_EQ(miniGameEntry(9)->playLayerZ, 4);
    EXPECT_EQ(miniGameEntry(9)->clock.seconds, 60);
    EXPECT_EQ(miniGameEntry(3)->background.picture, nullptr);
    EXPECT_EQ(miniGameEntry(6)->background.folder, BackgroundFolder::UICommon);
}

TEST(Catalog, UnknownIdsAreLoggedNotRead) {
    // The log is emptied first so that the count below covers just the three lookups here, one
    // message for each; 0 and 10 are the ids right next to the valid range.
    engine::Log::setEcho(false);
    engine::Log::clear();
    EXPECT_EQ(miniGameEntry(0), nullptr);
    EXPECT_EQ(miniGameEntry(10), nullptr);
    EXPECT_EQ(miniGameEntry(-1), nullptr);
    EXPECT_EQ(engine::Log::count("no game"), 3);
}
