/*
 * Holds the flight's rules as plain functions without state: which kind a batch gets and what a
 * pickup does. The caller draws the roll and passes it in, so the same input gives the same kind.
 */
#include "MiniGames/BirdFly/BirdFlyRules.h"

#include <cstddef>

namespace BirdFly {

namespace {

// A roll above `above` gives `kind`; rows are checked top down, and a roll that passes none
// gives a heart.
struct RollRow {
    int above;
    BirdFlyKind kind;
};

// With rolls from 1 to 99 this gives 39 storm clouds, 20 black balloons, 20 white ones and 20
// hearts.
constexpr RollRow kFarRows[] = {
    {60, BirdFlyKind::StormCloud}, {40, BirdFlyKind::BlackBalloon}, {20, BirdFlyKind::WhiteBalloon}};
// Rolls 51 to 99 give black, 26 to 50 white, and the rest hearts.
constexpr RollRow kMiddleRows[] = {{50, BirdFlyKind::BlackBalloon}, {25, BirdFlyKind::WhiteBalloon}};
constexpr RollRow kNearRows[] = {{40, BirdFlyKind::WhiteBalloon}};

template <std::size_t N>
BirdFlyKind pick(const RollRow (&rows)[N], int roll) {
    for (const RollRow& r : rows) {
        // The comparison is strict: in the far rows a roll of 60 misses the storm cloud and gives
        // a black balloon.
        if (roll > r.above) return r.kind;
    }
    return BirdFlyKind::Heart;
}

}  // namespace

bool birdFlyNeedsRoll(float birdX, const BirdFlyBands& bands) { return birdX > bands.band2; }

BirdFlyKind birdFlyRollKind(float birdX, const BirdFlyBands& bands, int roll) {
    // The farthest band comes first, because a bird past band4 is past the nearer ones too.
    if (birdX > bands.band4) return pick(kFarRows, roll);
    if (birdX > bands.band3) return pick(kMiddleRows, roll);
    if (birdX > bands.band2) return pick(kNearRows, roll);
    return BirdFlyKind::Heart;
}

BirdFlyPickupEffect birdFlyPickupEffect(BirdFlyKind kind) {
    switch (kind) {
        case BirdFlyKind::Heart: return {180, false, "add3.png", "WhackBoo_time.mp3"};
        case BirdFlyKind::WhiteBalloon: return {60, true, "add1.png", "WhackBoo_normal.mp3"};
        case BirdFlyKind::BlackBalloon: return {-180, true, "reduce3.png", "WhackBoo_baohu.mp3"};
        case BirdFlyKind::StormCloud: return {0, false, nullptr, "WhackBoo_boom.mp3"};
        case BirdFlyKind::Cloud:
        case BirdFlyKind::Scenery: break;
    }
    return {0, false, nullptr, nullptr};
}

}  // namespace BirdFly
