// The rules the games and the result screens share: the coins of a play, whether a challenge
// was won, and the settings key a won challenge opens.
//
//   miniGameCoinsForScore(id, score)     50 above the game's full-coin score, else a share of 50,
//                                        none for a score below 0;
//                                        the memory-card game counts from 40 to 56
//   isChallengeSuccess(score, goal)      score >= goal
//   miniGameGateKey(gate, mother)        "LEVEL_<gate>_MINI_<mother>"
//   miniGameLevelNeeded(id)              the level the level pop-up names, or -1 (none) for a
//                                        game it has no entry for
#pragma once

#include <string>

#include "MiniGameFrame/MiniGameGlobals.h"

int miniGameCoinsForScore(MiniGameId id, int score);
bool isChallengeSuccess(int score, int goal);
std::string miniGameGateKey(int gate, int mother);

constexpr int kMiniGameNoLevel = -1;
int miniGameLevelNeeded(MiniGameId id);
