// A wave of the whack game as counts per item type: (plain, double, shielded, clock, bomb).
//
//   WhackWave{a, b, c, d, e}     the counts; all zero: nothing goes out this time
#pragma once

#include "MiniGames/WhackBoo/WhackTypes.h"

namespace WhackBoo {

struct WhackWave {
    int counts[kWhackTypeCount] = {0, 0, 0, 0, 0};

    bool operator==(const WhackWave& o) const {
        for (int t = 0; t < kWhackTypeCount; ++t) {
            if (counts[t] != o.counts[t]) return false;
        }
        return true;
    }
};

inline WhackWave wave(int a, int b, int c, int d, int e) { return WhackWave{{a, b, c, d, e}}; }

}  // namespace WhackBoo
