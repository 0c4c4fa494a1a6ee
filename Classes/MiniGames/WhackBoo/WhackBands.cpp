/*
 * Turns the seconds played and a step's remaining quotas into the item counts of one wave.
 * bandForSeconds picks the band and composeWave runs its rules: in bands 4 to 6 a draw r mainly
 * settles how many items go out and a draw p settles the mix, while bands 2 and 3 share weighted,
 * pair and single. The step book is only read here, so a wave uses up no quota until it is counted
 * there. Rule order matters, because each return narrows the values of p that later rules can
 * meet.
 */
#include "MiniGames/WhackBoo/WhackBands.h"

#include "engine/base/Random.h"

namespace WhackBoo {

namespace {

// Inclusive last seconds of bands 1 to 5: 15 is still band 2, 16 is band 3.
constexpr int kLastBandSeconds[] = {5, 15, 25, 35, 45};
constexpr int kLastBand = 6;

int d1000() { return static_cast<int>(engine::Random::random() % 1000); }
int d100() { return static_cast<int>(engine::Random::random() % 100); }

struct Remaining {
    int doubles, shields, clocks, bombs;
    int usedDoubles, usedShields;
};

// Takes one snapshot so that all rules of a wave see the same numbers. A type without a quota has
// a remaining count below zero, so the rules test for less than 1, not for 0.
Remaining remainingOf(const WhackStepBook& s) {
    return {s.remaining(kWhackDoubleCoin), s.remaining(kWhackShieldedCoin), s.remaining(kWhackClock),
            s.remaining(kWhackBomb),       s.used(kWhackDoubleCoin),        s.used(kWhackShieldedCoin)};
}

// The "weighted" rule of bands 2 and 3: `base` items, with x double and y shielded coins
// weighing in. Base 3 is band 2's and band 3's middle range; band 3's rarest range uses 4.
WhackWave weighted(int base, int x, int y, const Remaining& q) {
    if (q.doubles < 1 && q.shields < 1) return wave(base, 0, 0, 0, 0);
    const int sum = x + y;
    if (sum <= 2) {
        const int p = d100();
        // A weight of 0 or less fails its test and the draw falls on to the next rule: with x = 0,
        // y = 1 and p = 25, base 3 gives two plain and one shielded coin.
        if (p < 40 && 0 < x && x < 3) return wave(base - x, x, 0, 0, 0);
        if (p < 80 && 0 < y && y < 3) return wave(base - y, 0, y, 0, 0);
        // The mixed wave spends one of each special coin, so it needs both quotas.
        if (q.doubles < 1 || q.shields < 1) return wave(base, 0, 0, 0, 0);
        return wave(base - 2, 1, 1, 0, 0);
    }
    // Reached only with a quota left; two doubles and one shielded coin in weight make an empty
    // wave.
    if (sum == 3) return WhackWave{};
    const int p = d100();
    if (p < 40) return wave(1, 1, 1, 0, 0);
    // Staying below 4 keeps base - x from going negative when base is 3.
    if (p < 60 && 0 < x && x < 4) return wave(base - x, x, 0, 0, 0);
    if (p < 80 && 0 < y && y < 4) return wave(base - y, 0, y, 0, 0);
    if (y >= 1) return wave(base - 1, 0, 1, 0, 0);
    return wave(base - 1, 1, 0, 0, 0);
}

// Two items, one of them special when a quota remains.
WhackWave pair(const Remaining& q) {
    if (q.doubles < 1 && q.shields < 1) return wave(2, 0, 0, 0, 0);
    if (q.shields < 1) return wave(1, 1, 0, 0, 0);
    if (q.doubles < 1) return wave(1, 0, 1, 0, 0);
    // The draw is made only when both quotas remain, so a spent quota also changes how far the
    // random sequence moves.
    return d100() < 50 ? wave(1, 1, 0, 0, 0) : wave(1, 0, 1, 0, 0);
}

// One item; p was drawn by the caller.
WhackWave single(int p, const Remaining& q) {
    if (q.doubles < 1 && q.shields < 1) return wave(1, 0, 0, 0, 0);
    // The first double of a step is certain when p gets here: p = 80 gives a double while none is
    // used and a plain coin afterwards. The next line does the same for shielded coins.
    if (q.shields < 1) return (p < 50 || q.usedDoubles == 0) ? wave(0, 1, 0, 0, 0) : wave(1, 0, 0, 0, 0);
    if (q.doubles < 1) return (p < 50 || q.usedShields == 0) ? wave(0, 0, 1, 0, 0) : wave(1, 0, 0, 0, 0);
    if (p < 33) return wave(0, 1, 0, 0, 0);
    if (p < 66) return wave(0, 0, 1, 0, 0);
    return wave(1, 0, 0, 0, 0);
}

// The quota is tested first, so no draw is made once the clock is spent.
bool clockChance(const Remaining& q) { return q.clocks >= 1 && d100() < 50; }

}  // namespace

int bandForSeconds(int seconds) {
    if (seconds < 1) return kLastBand;
    for (int b = 0; b < kLastBand - 1; ++b) {
        if (seconds <= kLastBandSeconds[b]) return b + 1;
    }
    return kLastBand;
}

// Any band outside 1 to 5 gets the rules of band 6.
WhackWave composeWave(int band, const WhackStepBook& steps) {
    switch (band) {
        case 1: return band1(steps);
        case 2: return band2(steps);
        case 3: return band3(steps);
        case 4: return band4(steps);
        case 5: return band5(steps);
        default: return band6(steps);
    }
}

// Looks at the double coin quota alone. About 65% of the draws give one item, the rest two.
WhackWave band1(const WhackStepBook& steps) {
    const int doubles = steps.remaining(kWhackDoubleCoin);
    if (d1000() < 650) {
        if (doubles < 1) return wave(1, 0, 0, 0, 0);
        return d100() < 50 ? wave(0, 1, 0, 0, 0) : wave(1, 0, 0, 0, 0);
    }
    if (doubles < 1) return wave(2, 0, 0, 0, 0);
    if (d100() < 50) return wave(1, 1, 0, 0, 0);
    // Two doubles need a quota of at least 2; the chance is then 0.35 * 0.5 * 0.3, about 5%.
    if (doubles >= 2 && d100() < 30) return wave(0, 2, 0, 0, 0);
    return wave(2, 0, 0, 0, 0);
}

WhackWave band2(const WhackStepBook& steps) {
    const Remaining q = remainingOf(steps);
    const int r = d1000();
    if (r < 351) {
        // The weights shrink as the step goes on and vanish from its sixth wave.
        const int left = 6 - steps.wavesInStep();
        // With two waves counted, 4 doubles and 2 shielded coins remaining, left is 4, x is 160 /
        // 100 = 1 and y is 80 / 100 = 0. Multiplying before dividing matters: 10 / 100 alone would
        // be 0 in integers.
        return weighted(3, left * q.doubles * 10 / 100, left * q.shields * 10 / 100, q);
    }
    if (r <= 683) return pair(q);
    return single(d100(), q);
}

// In the first three ranges a remaining clock gets an even chance before the coin rules are tried.
WhackWave band3(const WhackStepBook& steps) {
    const Remaining q = remainingOf(steps);
    const int r = d1000();
    // Halving rounds down, so a single remaining double or shielded coin weighs nothing.
    const int x = q.doubles / 2;
    const int y = q.shields / 2;
    if (r < 53) {
        if (clockChance(q)) return wave(3, 0, 0, 1, 0);
        return weighted(4, x, y, q);
    }
    if (r <= 262) {
        if (clockChance(q)) return wave(2, 0, 0, 1, 0);
        return weighted(3, x, y, q);
    }
    if (r <= 630) {
        if (clockChance(q)) return wave(1, 0, 0, 1, 0);
        return pair(q);
    }
    const int p = d100();
    if (q.clocks >= 1 && p < 50) return wave(0, 0, 0, 1, 0);
    // The same p is reused: while a clock remains it is 50 or more here, so with both coin quotas
    // open single can give only a shielded coin (50 to 65) or a plain one.
    return single(p, q);
}

// The bomb is the only quota asked about; doubles and shielded coins are given freely. The four
// ranges of r send 4, 3, 2 and 1 items, bomb included.
WhackWave band4(const WhackStepBook& steps) {
    const bool bomb = steps.hasRemaining(kWhackBomb);
    const int r = d1000();
    const int p = d100();
    if (r < 53) {
        if (bomb && p < 30) return wave(3, 0, 0, 0, 1);
        if (bomb && p < 60) return wave(2, 1, 0, 0, 1);
        if (bomb && p < 80) return wave(1, 1, 1, 0, 1);
        if (p < 40) return wave(2, 1, 1, 0, 0);
        if (p < 60) return wave(3, 0, 1, 0, 0);
        if (p < 80) return wave(3, 1, 0, 0, 0);
        // While a bomb remains, p below 80 has already returned, so a bomb-free wave of this range
        // is then always this one.
        return wave(0, 3, 1, 0, 0);
    }
    if (r <= 157) {
        // A fresh draw leaves p untouched, so a failed even chance still gives the next two rules
        // the full range of p.
        if (bomb && d100() < 50) return wave(2, 0, 0, 0, 1);
        if (bomb && p < 60) return wave(1, 1, 0, 0, 1);
        if (bomb && p < 80) return wave(0, 1, 1, 0, 1);
        if (p < 30) return wave(1, 1, 1, 0, 0);
        if (p < 50) return wave(2, 0, 1, 0, 0);
        if (p < 70) return wave(2, 1, 0, 0, 0);
        return wave(0, 2, 1, 0, 0);
    }
    if (r <= 631) {
        if (bomb && d100() < 50) return wave(1, 0, 0, 0, 1);
        if (bomb && p < 60) return wave(0, 1, 0, 0, 1);
        if (bomb && p < 80) return wave(0, 0, 1, 0, 1);
        if (p < 33) return wave(0, 1, 1, 0, 0);
        if (p < 66) return wave(1, 0, 1, 0, 0);
        return wave(1, 1, 0, 0, 0);
    }
    // While a bomb remains, p is at least 50 past this line and the plain coin cannot come up.
    if (bomb && p < 50) return wave(0, 0, 0, 0, 1);
    if (p < 33) return wave(1, 0, 0, 0, 0);
    if (p < 66) return wave(0, 0, 1, 0, 0);
    return wave(0, 1, 0, 0, 0);
}

// The ranges of r send 4, 3, 2 and 1 items. Bomb and clock rules share p < 50, so a clock never
// goes out without a bomb while both remain.
WhackWave band5(const WhackStepBook& steps) {
    const bool bomb = steps.hasRemaining(kWhackBomb);
    const bool clock = steps.hasRemaining(kWhackClock);
    const int s = steps.remaining(kWhackShieldedCoin);
    const bool noShields = s < 1;
    // Also true whenever noShields is, so that case falls into the plainMix rules with whatever p
    // its own rules left over.
    const bool plainMix = s < 1 || s > 3;
    const int r = d1000();
    const int p = d100();
    if (r < 436) {
        if (bomb && clock && p < 50) return wave(2, 0, 0, 1, 1);
        if (bomb && p < 50) return wave(3, 0, 0, 0, 1);
        if (clock && p < 50) return wave(3, 0, 0, 1, 0);
        if (noShields && p < 40) return wave(3, 1, 0, 0, 0);
        if (noShields && p < 80) return wave(2, 2, 0, 0, 0);
        // Without shielded coins p is 80 or more here, which leaves one plain with three doubles
        // (80 to 89) or four plain coins.
        if (plainMix) {
            if (p < 50) return wave(2, 2, 0, 0, 0);
            if (p < 80) return wave(3, 1, 0, 0, 0);
            if (p < 90) return wave(1, 3, 0, 0, 0);
            return wave(4, 0, 0, 0, 0);
        }
        if (p < 40) return wave(2, 1, 1, 0, 0);
        // Sends every remaining shielded coin and fills up with plain ones: s = 3 gives one plain
        // and three shielded.
        if (p < 80) return wave(4 - s, 0, s, 0, 0);
        return wave(3, 0, 1, 0, 0);
    }
    if (r <= 819) {
        if (bomb && clock && p < 50) return wave(1, 0, 0, 1, 1);
        if (bomb && p < 50) return wave(2, 0, 0, 0, 1);
        if (clock && p < 50) return wave(2, 0, 0, 1, 0);
        if (noShields && p < 40) return wave(2, 1, 0, 0, 0);
        if (noShields && p < 90) return wave(1, 2, 0, 0, 0);
        if (plainMix) {
            if (p < 50) return wave(1, 2, 0, 0, 0);
            if (p < 80) return wave(2, 1, 0, 0, 0);
            if (p < 90) return wave(0, 3, 0, 0, 0);
            return wave(3, 0, 0, 0, 0);
        }
        if (p < 60) return wave(1, 1, 1, 0, 0);
        if (p >= 80) return wave(2, 0, 1, 0, 0);
        // Since plainMix took s > 3 away, 3 - s cannot be negative; s = 3 gives three shielded
        // coins and no plain one.
        return wave(3 - s, 0, s, 0, 0);
    }
    if (r <= 973) {
        if (bomb && clock && p < 50) return wave(0, 0, 0, 1, 1);
        if (bomb && p < 50) return wave(1, 0, 0, 0, 1);
        if (clock && p < 50) return wave(1, 0, 0, 1, 0);
        if (noShields && p < 40) return wave(1, 1, 0, 0, 0);
        if (noShields && p < 90) return wave(0, 2, 0, 0, 0);
        if (plainMix) {
            if (p < 70) return wave(2, 0, 0, 0, 0);
            if (p < 90) return wave(1, 1, 0, 0, 0);
            return wave(0, 2, 0, 0, 0);
        }
        if (p < 60) return wave(1, 0, 1, 0, 0);
        return wave(0, 1, 1, 0, 0);
    }
    if (bomb && p < 50) return wave(0, 0, 0, 0, 1);
    if (clock && p < 50) return wave(0, 0, 0, 1, 0);
    if (noShields && p < 60) return wave(0, 1, 0, 0, 0);
    if (noShields && p < 80) return wave(1, 0, 0, 0, 0);
    if (plainMix) return p < 70 ? wave(1, 0, 0, 0, 0) : wave(0, 1, 0, 0, 0);
    if (p < 70) return wave(0, 0, 1, 0, 0);
    return wave(1, 0, 0, 0, 0);
}

// Only the bomb quota gates the rules. The first three ranges of r send 4, 3 and 2 items; the last
// sends one, or two when a double coin joins the bomb.
WhackWave band6(const WhackStepBook& steps) {
    const bool bomb = steps.hasRemaining(kWhackBomb);
    const int r = d1000();
    const int p = d100();
    if (r < 568) {
        if (bomb && p < 50) return wave(3, 0, 0, 0, 1);
        if (bomb && p < 80) return wave(2, 1, 0, 0, 1);
        if (p < 50) return wave(1, 2, 1, 0, 0);
        if (p < 80) return wave(2, 1, 1, 0, 0);
        if (p < 90) return wave(1, 1, 2, 0, 0);
        // With a bomb remaining, only p from 80 to 99 gets past the bomb rules, so this wave and
        // the one above share those draws evenly.
        return wave(4, 0, 0, 0, 0);
    }
    if (r <= 794) {
        if (bomb && p < 50) return wave(2, 0, 0, 0, 1);
        if (bomb && p < 80) return wave(1, 1, 0, 0, 1);
        if (p < 40) return wave(0, 2, 1, 0, 0);
        if (p < 70) return wave(1, 1, 1, 0, 0);
        if (p < 90) return wave(0, 1, 2, 0, 0);
        return wave(3, 0, 0, 0, 0);
    }
    if (r <= 930) {
        if (bomb && p < 50) return wave(1, 0, 0, 0, 1);
        if (bomb && p < 70) return wave(0, 1, 0, 0, 1);
        if (p < 43) return wave(1, 0, 1, 0, 0);
        if (p < 66) return wave(0, 1, 1, 0, 0);
        return wave(1, 1, 0, 0, 0);
    }
    if (bomb && p < 50) return wave(0, 0, 0, 0, 1);
    // A double coin and a bomb, as the range above gives it; never a negative count that would
    // use up quotas with nothing shown.
    if (bomb && p < 70) return wave(0, 1, 0, 0, 1);
    if (p < 43) return wave(1, 0, 0, 0, 0);
    if (p < 66) return wave(0, 1, 0, 0, 0);
    // The only bomb-free result of this range while a bomb remains, as p is then 70 or more.
    return wave(0, 0, 1, 0, 0);
}

}  // namespace WhackBoo
