#include "MiniGameFrame/MiniGameGlobals.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

int globle_GameId = -1;
bool isMiniGamePractice = true;
int targetScore = 0;
int getCoin = 0;
int miniGameUnlockState = kMiniGameUnlockNone;

const int target[kMiniGameCount] = {40, 50, 80, 5500, 10000, 1300, 70, 80, 40};
const int needLevel[kMiniGameCount] = {1, 3, 5, 6, 7, 8, 9, 10, 0};
const float MinigameFullCoinScores[kMiniGameCount] = {120, 2200, 30000, 100, 70, 54, 56, 90, 8000};
const int MinigameTargetScores[kMiniGameMothers * kMiniGameGateGames] = {
    30,  1000, 20000, 70,   // mother 1
    60,  1500, 20000, 70,   // mother 2
    120, 2500, 30000, 100,  // mother 3
};

int miniGameChallengeTarget(int mother, MiniGameId id) {
    if (mother < 1 || mother > kMiniGameMothers || id < 1 || id > kMiniGameGateGames) {
        engine::logError("mini-game: no challenge target for mother %d, game %d", mother, id);
        return 0;
    }
    return MinigameTargetScores[(mother - 1) * kMiniGameGateGames + (id - 1)];
}

// Negative lower bounds draw from 0: callers use the draw as a count or an index. One draw, no retries:
// an empty range is a caller's fault, logged, and answered with the lower bound.
int createRandomInt(int a, int b) {
    const int low = std::max(a, 0);
    if (b < low) {
        engine::logError("createRandomInt: empty range [%d, %d]", a, b);
        return low;
    }
    return engine::Random::randomInt(low, b);
}

float dynamicValue(float x) { return x + x; }
