/*
 * Keeps the quotas and used counts of the current difficulty step. update moves two step numbers
 * along: equal numbers mean the stretch may start, and the second wave brings them level again for
 * the next one.
 */
#include "MiniGames/WhackBoo/WhackStepBook.h"

#include "engine/base/Random.h"

namespace WhackBoo {

namespace {

// The last second of each stretch; stretch k runs from the one before (exclusive) to it.
constexpr int kStretchEnds[] = {5, 15, 25, 35, 45, 55};
constexpr int kStretches = sizeof kStretchEnds / sizeof kStretchEnds[0];

// The modulo is exclusive: draw(3, 3) gives 3 to 5, draw(4, 0) gives 0 to 3.
int draw(int modulo, int base) { return static_cast<int>(engine::Random::random() % modulo) + base; }

}  // namespace

int WhackStepBook::stretchFor(int seconds) {
    if (seconds < 1) return 0;
    for (int k = 0; k < kStretches; ++k) {
        if (seconds <= kStretchEnds[k]) return k + 1;
    }
    return 0;
}

void WhackStepBook::update(int seconds) {
    const int k = stretchFor(seconds);
    if (k == 0) return;
    // From 1/1 the first wave makes current/next 1/2 and draws quotas; the second makes it 2/2,
    // ready for stretch 2.
    if (_currentStep == k && _nextStep == k) {
        _nextStep = k + 1;
        reset();
        drawQuotas(k);
    } else if (_nextStep == k + 1) {
        _currentStep = k + 1;
    } else {
        return;
    }
    ++_waves;
}

// Leaves the step numbers alone; update has already advanced _nextStep when it calls this.
void WhackStepBook::reset() {
    _waves = 0;
    for (int t = 0; t < kWhackTypeCount; ++t) {
        _quota[t] = kNoQuota;
        _used[t] = 0;
    }
}

// The draws come in this order; tests script them.
void WhackStepBook::drawQuotas(int stretch) {
    switch (stretch) {
        case 1: _quota[kWhackDoubleCoin] = draw(3, 3); break;
        case 2:
            _quota[kWhackDoubleCoin] = draw(3, 3);
            _quota[kWhackShieldedCoin] = draw(3, 1);
            break;
        case 3:
            _quota[kWhackDoubleCoin] = draw(3, 3);
            _quota[kWhackShieldedCoin] = draw(3, 1);
            _quota[kWhackClock] = 1;
            break;
        case 4: _quota[kWhackBomb] = draw(3, 1); break;
        case 5:
            _quota[kWhackBomb] = draw(3, 2);
            _quota[kWhackClock] = 1;
            _quota[kWhackShieldedCoin] = draw(4, 0);
            break;
        case 6: _quota[kWhackBomb] = draw(2, 3); break;
        default: break;
    }
}

void WhackStepBook::countWave(const WhackWave& w) {
    // Starts past the plain coin, which has no quota.
    for (whackType t = kWhackDoubleCoin; t <= kWhackBomb; ++t) _used[t] += w.counts[t];
}

void WhackStepBook::uncount(whackType t) {
    // The check also keeps kWhackNoType (255) from indexing the array.
    if (special(t)) --_used[t];
}

}  // namespace WhackBoo
