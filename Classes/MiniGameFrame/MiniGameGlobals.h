// What every piece of the mini-game frame shares: the game ids, the globals through which the
// hub, the stage gates, the intro, pause and result screens and the games hand a play on, and the
// constant tables indexed by game (id - 1). Engine thread only.
//
//   MiniGameId                            1 to 9 (kMiniGameFirstId .. kMiniGameLastId)
//   isValidMiniGameId(id)
//   globle_GameId / isMiniGamePractice / targetScore / getCoin / miniGameUnlockState
//   target / needLevel / MinigameTargetScores / MinigameFullCoinScores
//   miniGameChallengeTarget(mother, id)   the gate's target, or 0 (logged) outside the table
//   createRandomInt(a, b)                 uniform in [max(a, 0), b]; bad bounds are logged
//   dynamicValue(x)                       x + x
#pragma once

using MiniGameId = int;

constexpr MiniGameId kMiniGameFirstId = 1;
constexpr MiniGameId kMiniGameLastId = 9;
constexpr int kMiniGameCount = kMiniGameLastId - kMiniGameFirstId + 1;

constexpr MiniGameId kMiniGameJumpLadder = 1;
constexpr MiniGameId kMiniGameBirdFly = 2;
constexpr MiniGameId kMiniGameJump = 3;
constexpr MiniGameId kMiniGameBreakOut = 4;
constexpr MiniGameId kMiniGameFishing = 5;
constexpr MiniGameId kMiniGameFindDiff = 6;
constexpr MiniGameId kMiniGameCardMemory = 7;
constexpr MiniGameId kMiniGameSorting = 8;
constexpr MiniGameId kMiniGameWhackBoo = 9;

constexpr bool isValidMiniGameId(int id) { return id >= kMiniGameFirstId && id <= kMiniGameLastId; }

// The outcome of the last stage challenge.
constexpr int kMiniGameUnlockNone = 0;
constexpr int kMiniGameUnlockQuit = 1;
constexpr int kMiniGameUnlockWon = 2;

// The play being handed from screen to screen.
extern int globle_GameId;        // -1 until a play is started
extern bool isMiniGamePractice;  // true from the hub, false for a stage challenge
extern int targetScore;          // the score a challenge must reach
extern int getCoin;              // coins of the last play, counted by the hub
extern int miniGameUnlockState;  // kMiniGameUnlockNone / Quit / Won

// Tables by game id - 1.
extern const int target[kMiniGameCount];
extern const int needLevel[kMiniGameCount];
extern const float MinigameFullCoinScores[kMiniGameCount];

// The stage gates' targets: a row per mother (1 to 3), a column per gate game id 1 to 4.
constexpr int kMiniGameMothers = 3;
constexpr int kMiniGameGateGames = 4;
extern const int MinigameTargetScores[kMiniGameMothers * kMiniGameGateGames];
int miniGameChallengeTarget(int mother, MiniGameId id);

int createRandomInt(int a, int b);
float dynamicValue(float x);
