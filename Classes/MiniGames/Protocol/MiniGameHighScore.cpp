/*
 * Reads and writes one integer per game under the row's key, while the caller keeps the high score
 * between the two.
 */
#include "MiniGames/Protocol/MiniGameHighScore.h"

#include "engine/platform/UserDefault.h"

namespace MiniGamePlayProtocol {

int readHighScore(const MiniGameEntry& entry) {
    return engine::UserDefault::getInstance().getIntegerForKey(entry.highScoreKey, 0);
}

bool beatsHighScore(const MiniGameEntry& entry, int score, int highScore) {
    return entry.storesEqualHighScore ? score >= highScore : score > highScore;
}

// Compares with the high score passed in, not with a fresh read: 12 against 10 stores and returns
// 12, 9 returns 10.
int recordHighScore(const MiniGameEntry& entry, int score, int highScore) {
    if (!beatsHighScore(entry, score, highScore)) return highScore;
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setIntegerForKey(entry.highScoreKey, score);
    store.flush();
    return score;
}

}  // namespace MiniGamePlayProtocol
