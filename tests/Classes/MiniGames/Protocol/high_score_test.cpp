/*
 * Checks when a finished play replaces the stored record and whether the new value reaches the
 * disk. Each test works on the shared store over a temporary folder, records a score against the
 * previous best, then either reloads the store and reads the record back or looks whether the key
 * was written at all.
 */
#include <gtest/gtest.h>

#include "MiniGames/Protocol/MiniGameCatalog.h"
#include "MiniGames/Protocol/MiniGameHighScore.h"
#include "engine/platform/UserDefault.h"
#include "support/Fixtures.h"

using namespace MiniGamePlayProtocol;

class HighScore : public ::testing::Test {
protected:
    void SetUp() override { store().reloadFromDisk(); }
    void TearDown() override { store().reloadFromDisk(); }
    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    // What a fresh process would read: only flushed values survive.
    static int storedAfterRestart(const MiniGameEntry& e) {
        store().reloadFromDisk();
        return readHighScore(e);
    }

    // As a fixture member it is built before SetUp runs, so the reload there already finds the
    // temporary folder.
    fixtures::TempResourceRoot root;
};

TEST_F(HighScore, AbsentKeyReadsZero) { EXPECT_EQ(readHighScore(*miniGameEntry(1)), 0); }

TEST_F(HighScore, OnlyABetterPlayIsStoredAndItIsFlushed) {
    const MiniGameEntry& ladder = *miniGameEntry(1);
    EXPECT_EQ(recordHighScore(ladder, 12, 0), 12);
    EXPECT_EQ(storedAfterRestart(ladder), 12);

    // The last argument is the record so far; 7 does not beat 12, so 12 comes back and stays
    // stored.
    EXPECT_EQ(recordHighScore(ladder, 7, 12), 12);
    EXPECT_EQ(storedAfterRestart(ladder), 12);
}

TEST_F(HighScore, AnEqualPlayIsStoredOnlyByTheJumpGame) {
    struct Case {
        int id;
        bool stores;
    } cases[] = {{1, false}, {2, false}, {3, true},  {4, false}, {5, false},
                 {6, false}, {7, false}, {8, false}, {9, false}};
    for (const Case& c : cases) {
        const MiniGameEntry& e = *miniGameEntry(c.id);
        EXPECT_EQ(beatsHighScore(e, 30, 30), c.stores) << "game " << c.id;
        EXPECT_TRUE(beatsHighScore(e, 31, 30)) << "game " << c.id;
        EXPECT_FALSE(beatsHighScore(e, 29, 30)) << "game " << c.id;
    }
    // A stored equal value is written again: a key missing from the store shows it.
    const MiniGameEntry& jump = *miniGameEntry(3);
    // An absent key also reads as 0, so the value alone could not tell a write from none; the
    // key's presence does.
    EXPECT_EQ(recordHighScore(jump, 0, 0), 0);
    EXPECT_TRUE(store().isKeyPresent(jump.highScoreKey));
    const MiniGameEntry& ladder = *miniGameEntry(1);
    EXPECT_EQ(recordHighScore(ladder, 0, 0), 0);
    EXPECT_FALSE(store().isKeyPresent(ladder.highScoreKey));
}

TEST_F(HighScore, NegativeScoresNeverBeatAnEmptyRecord) {
    // The whack game's score can go below zero.
    const MiniGameEntry& whack = *miniGameEntry(9);
    // The record of a game never played counts as 0, and -15 is below it, so nothing is written.
    EXPECT_EQ(recordHighScore(whack, -15, 0), 0);
    EXPECT_FALSE(store().isKeyPresent(whack.highScoreKey));
}
