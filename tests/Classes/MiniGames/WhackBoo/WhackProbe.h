// Test-side friends of the whack game: a step book with a step in progress set directly, and the
// step book of a running play.
#pragma once

#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "MiniGames/WhackBoo/WhackStepBook.h"

namespace WhackBoo {
struct WhackStepBookProbe {
    // Quotas of -1 mean none; only the special types (1 to 4) have any.
    static void setQuota(WhackStepBook& book, whackType t, int quota) {
        if (WhackStepBook::special(t)) book._quota[t] = quota;
    }
    static void setUsed(WhackStepBook& book, whackType t, int used) {
        if (WhackStepBook::special(t)) book._used[t] = used;
    }
    static void setWavesInStep(WhackStepBook& book, int waves) { book._waves = waves; }
};
}  // namespace WhackBoo

struct WhackBooProbe {
    static WhackBoo::WhackStepBook& steps(MiniGameWhackBooLayer& game) { return game._steps; }
};
