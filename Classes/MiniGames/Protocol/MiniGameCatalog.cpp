/*
 * Holds one constant row of settings per game and finds a row by its id. MiniGamePlay keeps a
 * pointer to its row and takes the background, the top bar's clock, the layer order, the frame
 * clock and the high-score key from it. The rows are fixed at compile time and have static
 * storage, so a returned pointer stays valid for the whole run and nobody has to release it.
 */
#include "MiniGames/Protocol/MiniGameCatalog.h"

#include "engine/base/Log.h"

namespace MiniGamePlayProtocol {

namespace {

constexpr int kBackgroundZ = -2;
constexpr int kFlatBackgroundZ = 0;  // games whose play layer sits above z 0
constexpr int kFortyFiveSecondFrames = 45 * 60;

// Rows must stay in id order from 1 without gaps, because the lookup goes by position and does not
// compare the id field. If nothing shifts the count or the limit, a 2700-frame clock ends on tick
// 2700 with AtFrameLimit, but on tick 2641 with WhenSecondsOut: 59 frames left truncate to 0
// seconds.
constexpr MiniGameEntry kGames[] = {
    {1,
     "MiniGameJumpLadderScene",
     "GAME_JUMPLADDER_HIGHSCORE",
     {BackgroundFolder::Game, "beijing.png", kBackgroundZ},
     {true, 45},
     0,
     StartOverlay::CountDown,
     kFortyFiveSecondFrames,
     ClockEnd::AtFrameLimit,
     false},
    {2,
     "MiniGameBirdFlyScene",
     "GAME_SIX_HIGHSCORE",
     {BackgroundFolder::Game, "beijing.png", kBackgroundZ},
     {true, 20},
     0,
     StartOverlay::Tap,
     20 * 60,
     ClockEnd::None,
     false},
    {3,
     "MiniGameJumpScene",
     "GAME_FIVE_HIGHSCORE",
     {BackgroundFolder::None, nullptr, 0},
     {false, 0},
     0,
     StartOverlay::TapUnwrapped,
     0,
     ClockEnd::None,
     true},
    {4,
     "MiniGameBreakOutScene",
     "GAME_HITBRICK_HIGHSCORE",
     {BackgroundFolder::Game, "bj.png", kBackgroundZ},
     {false, 60},
     0,
     StartOverlay::None,
     0,
     ClockEnd::None,
     false},
    {5,
     "MiniGameFishingScene",
     "GAME_FISHING_HIGHSCORE",
     {BackgroundFolder::None, nullptr, 0},
     {true, 45},
     0,
     StartOverlay::CountDown,
     kFortyFiveSecondFrames,
     ClockEnd::AtFrameLimit,
     false},
    {6,
     "MiniGameFindDiffScene",
     "GAME_ONE_HIGHSCORE",
     {BackgroundFolder::UICommon, "gamebg.png", kBackgroundZ},
     {true, 45},
     0,
     StartOverlay::CountDown,
     kFortyFiveSecondFrames,
     ClockEnd::AtFrameLimit,
     false},
    {7,
     "MiniGameCardMemoryLayer",
     "GAME_TWO_HIGHSCORE",
     {BackgroundFolder::UICommon, "gamebg.png", kFlatBackgroundZ},
     {false, 0},
     1,
     StartOverlay::CountDown,
     0,
     ClockEnd::None,
     false},
    {8,
     "MiniGameSortingScene",
     "GAME_THREE_HIGHSCORE",
     {BackgroundFolder::UICommon, "gamebg.png", kBackgroundZ},
     {true, 45},
     0,
     StartOverlay::CountDown,
     kFortyFiveSecondFrames,
     ClockEnd::AtFrameLimit,
     false},
    {9,
     "MiniGameWhackBooLayer",
     "GAME_FOUR_HIGHSCORE",
     {BackgroundFolder::UICommon, "gamebg.png", kFlatBackgroundZ},
     {true, 60},
     4,
     StartOverlay::CountDown,
     kFortyFiveSecondFrames,
     ClockEnd::WhenSecondsOut,
     false},
};

constexpr int kGameCount = sizeof kGames / sizeof kGames[0];

}  // namespace

// Ids start at 1 and the array at 0, so id 8 reads kGames[7]; 0 and 10 are turned away before the
// table is touched.
const MiniGameEntry* miniGameEntry(int id) {
    if (id < 1 || id > kGameCount) {
        engine::logError("mini-game: no game %d", id);
        return nullptr;
    }
    return &kGames[id - 1];
}

}  // namespace MiniGamePlayProtocol
