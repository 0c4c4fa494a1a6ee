/*
 * Turns launch degrees into radians and picks the item for a broken brick from a draw, the
 * remaining supplies and the free slots.
 */
#include "MiniGames/BreakOut/BreakOutRules.h"

namespace BreakOut {

float breakOutLaunchRadians(int degrees) { return static_cast<float>(degrees) * kPi / 180.0f; }

PropKind breakOutDropChoice(int r, const BreakOutDrops& drops) {
    if (r <= kDropMinPercent) return kPropNone;
    const bool ballLeft = drops.extraBallsLeft > 0;
    const bool rocketLeft = drops.rocketsLeft > 0;
    if (!ballLeft && !rocketLeft) return kPropNone;
    if (!drops.extraBallSlotFree && !drops.rocketSlotFree) return kPropNone;

    PropKind chosen;
    // With both kinds left, 61 to 75 picks the rocket item and 76 to 99 the extra ball.
    if (ballLeft && rocketLeft) {
        chosen = r > kExtraBallPercent ? kPropExtraBall : kPropRocketItem;
    } else {
        chosen = ballLeft ? kPropExtraBall : kPropRocketItem;
    }
    // An r of 80 with the extra-ball item still falling gives the rocket item instead, if one is
    // left and its slot is free.
    const bool chosenFree = chosen == kPropExtraBall ? drops.extraBallSlotFree : drops.rocketSlotFree;
    if (chosenFree) return chosen;
    // The other kind stands in when it may fall.
    if (chosen == kPropExtraBall) return drops.rocketSlotFree && rocketLeft ? kPropRocketItem : kPropNone;
    return drops.extraBallSlotFree && ballLeft ? kPropExtraBall : kPropNone;
}

}  // namespace BreakOut
