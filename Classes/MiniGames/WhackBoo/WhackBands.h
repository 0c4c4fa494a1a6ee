// How a whack wave is made up: the band chosen by the seconds played, and the six band
// procedures, each a list of rules over random draws and the step's remaining quotas. The first
// rule that holds gives the wave; a rule may give an empty wave (nothing goes out).
//
//   bandForSeconds(s)          1 (1-5), 2 (6-15), 3 (16-25), 4 (26-35), 5 (36-45), else 6
//   composeWave(band, steps)   the wave of that band for the step's quotas
//   band1(steps) .. band6(steps)
//
// Draws: first r = random() % 1000, then random() % 100 where a rule asks for one, in the order
// the rules are read (a draw behind a failed condition is not made).
#pragma once

#include "MiniGames/WhackBoo/WhackStepBook.h"
#include "MiniGames/WhackBoo/WhackWave.h"

namespace WhackBoo {

int bandForSeconds(int seconds);
WhackWave composeWave(int band, const WhackStepBook& steps);

WhackWave band1(const WhackStepBook& steps);
WhackWave band2(const WhackStepBook& steps);
WhackWave band3(const WhackStepBook& steps);
WhackWave band4(const WhackStepBook& steps);
WhackWave band5(const WhackStepBook& steps);
WhackWave band6(const WhackStepBook& steps);

}  // namespace WhackBoo
