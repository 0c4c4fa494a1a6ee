// A game's saved high score: read at set-up, written when a play beats it (the jump game also
// writes a play that only equals it). Every write is flushed.
//
//   readHighScore(entry)                 the stored value, 0 when the key is absent
//   beatsHighScore(entry, score, high)   whether the play is to be stored
//   recordHighScore(entry, score, high)  stores and flushes when it beats; the high score after
#pragma once

#include "MiniGames/Protocol/MiniGameCatalog.h"

namespace MiniGamePlayProtocol {

int readHighScore(const MiniGameEntry& entry);
bool beatsHighScore(const MiniGameEntry& entry, int score, int highScore);
int recordHighScore(const MiniGameEntry& entry, int score, int highScore);

}  // namespace MiniGamePlayProtocol
