/*
 * Holds the arithmetic and lookups that turn a score into coins, judge a challenge and name its
 * settings key and level; nothing here is kept between calls.
 */
#include "MiniGameFrame/MiniGameRules.h"

#include <cstdio>

#include "MiniGameFrame/MiniGameSharedService.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCardMemoryNoCoinsBelow = 40;
constexpr int kCardMemoryFullAbove = 56;

// The level pop-up's own table covers games 1 to 8 only.
constexpr int kLevelTable[] = {1, 3, 5, 6, 7, 8, 9, 10};
constexpr int kLevelTableSize = sizeof kLevelTable / sizeof kLevelTable[0];

}  // namespace

int miniGameCoinsForScore(MiniGameId id, int score) {
    if (!isValidMiniGameId(id)) {
        engine::logError("mini-game: no coin rule for game %d", id);
        return 0;
    }
    const int maxCoins = MiniGameSharedService::getGameInstance()->getMaxCoins();
    if (id == kMiniGameCardMemory) {
        if (score > kCardMemoryFullAbove) return maxCoins;
        if (score < kCardMemoryNoCoinsBelow) return 0;
        // Multiplies before dividing, because the integer share alone would drop to 0. A score of
        // 48 gives 50 * 8 / 16 = 25, 40 gives 0 and 56 gives the full 50.
        return maxCoins * (score - kCardMemoryNoCoinsBelow) / (kCardMemoryFullAbove - kCardMemoryNoCoinsBelow);
    }
    // A score below zero (the whack game's bombs) earns nothing, never a debt.
    if (score < 0) return 0;
    const float full = MinigameFullCoinScores[id - 1];
    if (static_cast<float>(score) > full) return maxCoins;
    // The cast drops the fraction: with a full score of 200, a score of 50 earns 12, not 12.5.
    return static_cast<int>(static_cast<float>(score) * (static_cast<float>(maxCoins) / full));
}

bool isChallengeSuccess(int score, int goal) { return score >= goal; }

std::string miniGameGateKey(int gate, int mother) {
    char key[64];
    std::snprintf(key, sizeof key, "LEVEL_%d_MINI_%d", gate, mother);
    return key;
}

// Id 4 reads entry 3 and gives level 6; id 9 lies past the table and gets kMiniGameNoLevel.
int miniGameLevelNeeded(MiniGameId id) {
    if (id < 1 || id > kLevelTableSize) return kMiniGameNoLevel;
    return kLevelTable[id - 1];
}
