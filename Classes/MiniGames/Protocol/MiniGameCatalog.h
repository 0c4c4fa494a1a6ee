// The nine mini-games side by side: what each game's scene is made of, how long a play lasts and
// how it ends, and where its high score is kept. Game code reads its own row; nothing writes it.
//
//   miniGameEntry(id)            the row of game 1 to 9, or null (logged) for any other id
//   MiniGameEntry fields         sceneClass, highScoreKey, background (picture, folder, z),
//                                clock (shown, seconds), playLayerZ, startOverlay, frameLimit,
//                                clockEnd, storesEqualHighScore
//
// The games' resource folders and full-coin scores belong to the mini-game frame (MiniGameUtil,
// MinigameFullCoinScores); this table does not repeat them.
#pragma once

namespace MiniGamePlayProtocol {

enum class StartOverlay {
    CountDown,     // 3-2-1-GO, then goStart
    Tap,           // tap-to-start, wrapped in its own scene node
    TapUnwrapped,  // tap-to-start added directly; the game stays in play from construction
    None,          // play from the first frame
};

enum class ClockEnd {
    None,            // no clock, or a clock that does not end the play by itself
    AtFrameLimit,    // the frame counter equals the limit
    WhenSecondsOut,  // the seconds left drop to 0 or below
};

enum class BackgroundFolder { None, Game, UICommon };

struct MiniGameBackground {
    BackgroundFolder folder;
    const char* picture;  // null without a background
    int z;
};

struct MiniGameTopBarClock {
    bool shown;
    int seconds;
};

struct MiniGameEntry {
    int id;
    const char* sceneClass;
    const char* highScoreKey;
    MiniGameBackground background;
    MiniGameTopBarClock clock;
    int playLayerZ;
    StartOverlay startOverlay;
    int frameLimit;  // 0: no frame clock
    ClockEnd clockEnd;
    bool storesEqualHighScore;  // a score equal to the high score is stored again
};

const MiniGameEntry* miniGameEntry(int id);

// Z-orders shared by every game scene.
constexpr int kTopBarZ = 3;
constexpr int kOverlayZ = 10;

}  // namespace MiniGamePlayProtocol
