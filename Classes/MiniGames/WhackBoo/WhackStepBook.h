// The whack game's difficulty steps: each stretch of seconds played starts a step with its own
// quotas of special items (double coins, shielded coins, clocks, bombs) and counts what was sent.
// The first wave in a stretch starts the step and the second confirms it.
//
//   stretchFor(seconds)       1 to 6 for seconds 1-5, 6-15, 16-25, 26-35, 36-45, 46-55; else 0
//   update(seconds)           a wave is being made: start or confirm the step, count the wave
//   reset()                   no waves, no quotas (-1), nothing used
//   countWave(wave)           the special items of a wave are used
//   uncount(type)             one item of a wave found no hole: it was not used after all
//   quota(t) / used(t) / remaining(t) / hasRemaining(t)   for types 1 to 4 (others: none)
//   currentStep() / nextStep() / wavesInStep()
#pragma once

#include "MiniGames/WhackBoo/WhackWave.h"

namespace WhackBoo {

constexpr int kNoQuota = -1;

class WhackStepBook {
public:
    static int stretchFor(int seconds);

    void update(int seconds);
    void reset();
    void countWave(const WhackWave& w);
    void uncount(whackType t);

    int quota(whackType t) const { return special(t) ? _quota[t] : kNoQuota; }
    int used(whackType t) const { return special(t) ? _used[t] : 0; }
    int remaining(whackType t) const { return quota(t) - used(t); }
    bool hasRemaining(whackType t) const { return remaining(t) >= 1; }
    int currentStep() const { return _currentStep; }
    int nextStep() const { return _nextStep; }
    int wavesInStep() const { return _waves; }

private:
    friend struct WhackStepBookProbe;  // tests set a step in progress directly

    static bool special(whackType t) { return t >= kWhackDoubleCoin && t <= kWhackBomb; }
    void drawQuotas(int stretch);

    int _currentStep = 1;
    int _nextStep = 1;
    int _waves = 0;
    int _quota[kWhackTypeCount] = {kNoQuota, kNoQuota, kNoQuota, kNoQuota, kNoQuota};
    int _used[kWhackTypeCount] = {0, 0, 0, 0, 0};
};

}  // namespace WhackBoo
