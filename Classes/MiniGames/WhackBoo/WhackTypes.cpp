/*
 * Holds the per-type tables for pictures, points and sounds, which are indexed by whackType and so
 * must keep its order.
 */
#include "MiniGames/WhackBoo/WhackTypes.h"

const char* const picName[kWhackTypeCount] = {"coins1.png", "coinsx2.png", "coins2.png", "time.png", "bomb.png"};

namespace WhackBoo {

namespace {

constexpr int kPoints[kWhackTypeCount] = {40, 200, 100, 5, -5};
constexpr const char* kSounds[kWhackTypeCount] = {"WhackBoo_normal.mp3", "WhackBoo_coin.mp3", "WhackBoo_normal.mp3",
                                                  "WhackBoo_time.mp3", "WhackBoo_boom.mp3"};

}  // namespace

// The range check comes before indexing, so kWhackNoType scores 0.
int pointsFor(whackType t) { return isWhackType(t) ? kPoints[t] : 0; }

const char* soundFor(whackType t) { return isWhackType(t) ? kSounds[t] : ""; }

int framesFor(whackType t) {
    // Negative takes frames off the count, positive adds them.
    if (t == kWhackClock) return -kTimeShiftFrames;
    if (t == kWhackBomb) return kTimeShiftFrames;
    return 0;
}

}  // namespace WhackBoo
