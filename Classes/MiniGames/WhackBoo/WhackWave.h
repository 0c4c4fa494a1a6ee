// A wave of the whack game as counts per item type: (plain, double, shielded, clock, bomb).
//
//   WhackWave{a, b, c, d, e}     the counts; all zero: nothing goes out this time
//   count(t) / total() / isEmpty()
#pragma once

#include "MiniGames/WhackBoo/WhackTypes.h"

namespace WhackBoo {

struct WhackWave {
    int counts[kWhackTypeCount] = {0, 0, 0, 0, 0};

    int count(whackType t) const { return isWhackType(t) ? counts[t] : 0; }
    int total() const {
        int n = 0;
        for (int c : counts) n += c > 0 ? c : 0;
        return n;
    }
    bool isEmpty() const { return total() == 0; }
    bool operator==(const WhackWave& o) const {
        for (int t = 0; t < kWhackTypeCount; ++t) {
            if (counts[t] != o.counts[t]) return false;
        }
        return true;
    }
};

inline WhackWave wave(int a, int b, int c, int d, int e) { return WhackWave{{a, b, c, d, e}}; }

}  // namespace WhackBoo
