// How the whack game makes up a wave: the band by seconds played, the steps with their quotas,
// and the band procedures' rules over scripted draws.
#include <gtest/gtest.h>

#include <vector>

#include "MiniGames/WhackBoo/WhackBands.h"
#include "MiniGames/WhackBoo/WhackStepBook.h"
#include "WhackProbe.h"
#include "engine/base/Random.h"

using namespace WhackBoo;

namespace {

// Never a value any rule asks for, so a draw that should not be made shows as a missing sentinel.
constexpr double kSentinel = 123456789;

// The queue of scripted draws is shared by the whole program, so it is emptied on both sides of
// each test. A leftover sentinel or an unused draw would otherwise become the first draw of the
// next test.
class WhackBandsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::clearQueue(); }
    void TearDown() override { engine::Random::clearQueue(); }
};

// Band and stretch agree from second 1 to 55 and part outside it: at 0 and from 56 on the band is
// 6 but the stretch is 0, so waves still have a band while the step book stands still.
TEST_F(WhackBandsTest, TheBandFollowsTheSecondsPlayedAndZeroPlaysTheLastBand) {
    const struct {
        int seconds, band, stretch;
    } cases[] = {
        {0, 6, 0},  {1, 1, 1},  {5, 1, 1},  {6, 2, 2},  {15, 2, 2}, {16, 3, 3}, {25, 3, 3}, {26, 4, 4},
        {35, 4, 4}, {36, 5, 5}, {45, 5, 5}, {46, 6, 6}, {55, 6, 6}, {56, 6, 0}, {90, 6, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bandForSeconds(c.seconds), c.band) << c.seconds << " s";
        EXPECT_EQ(WhackStepBook::stretchFor(c.seconds), c.stretch) << c.seconds << " s";
    }
}

// A new book has both step numbers at 1. The first wave of a stretch raises only the next step, to
// 2, and the second wave brings the current step up to it. When both are equal again, the next
// stretch can start its own step.
TEST_F(WhackBandsTest, TheFirstWaveOfAStretchStartsAStepAndTheSecondConfirmsIt) {
    WhackStepBook book;
    EXPECT_EQ(book.quota(kWhackDoubleCoin), kNoQuota);

    engine::Random::queue({2});  // Q1 = 2 % 3 + 3
    book.update(1);
    EXPECT_EQ(book.currentStep(), 1);
    EXPECT_EQ(book.nextStep(), 2);
    EXPECT_EQ(book.wavesInStep(), 1);
    EXPECT_EQ(book.quota(kWhackDoubleCoin), 5);
    EXPECT_EQ(engine::Random::queued(), 0u);

    // Two doubles are counted against the quota of 5, so 3 remain. The update that follows must
    // not draw a new quota or clear this count.
    book.countWave(wave(0, 2, 0, 0, 0));
    book.update(2);
    EXPECT_EQ(book.currentStep(), 2);
    EXPECT_EQ(book.wavesInStep(), 2);
    EXPECT_EQ(book.remaining(kWhackDoubleCoin), 3) << "a confirming wave keeps the quota and what was used";
    book.update(5);
    EXPECT_EQ(book.wavesInStep(), 3);

    // The next stretch: a new step, its quotas drawn in order, the used counts back to 0.
    engine::Random::queue({0, 4, kSentinel});
    // Draw 0 gives 0 % 3 + 3 = 3 doubles and draw 4 gives 4 % 3 + 1 = 2 shields. The sentinel
    // stays queued, which proves that only two draws were made.
    book.update(6);
    EXPECT_EQ(book.nextStep(), 3);
    EXPECT_EQ(book.wavesInStep(), 1);
    EXPECT_EQ(book.quota(kWhackDoubleCoin), 3);
    EXPECT_EQ(book.quota(kWhackShieldedCoin), 2);
    EXPECT_EQ(book.used(kWhackDoubleCoin), 0);
    EXPECT_EQ(engine::Random::queued(), 1u);
    engine::Random::clearQueue();

    // Outside seconds 1 to 55 nothing changes, not even the wave count.
    WhackStepBook idle;
    // Seconds 0 and 56 both have stretch 0, so the book keeps its starting values of 1, 1 and 0.
    idle.update(0);
    idle.update(56);
    EXPECT_EQ(idle.currentStep(), 1);
    EXPECT_EQ(idle.nextStep(), 1);
    EXPECT_EQ(idle.wavesInStep(), 0);
}

TEST_F(WhackBandsTest, EachStretchDrawsItsOwnQuotas) {
    struct Case {
        int seconds;
        std::vector<double> draws;
        int doubles, shields, clocks, bombs;
    };
    // Each row holds a second, the draws and the four quotas they lead to. The rows for 16 and 36
    // fill three quotas with two draws, and the clock's is 1 in both. A stretch also drops what it
    // does not use: from 26 on there are no doubles, although the earlier stretches had them.
    const Case cases[] = {
        {1, {0}, 3, kNoQuota, kNoQuota, kNoQuota}, {6, {2, 2}, 5, 3, kNoQuota, kNoQuota},
        {16, {1, 0}, 4, 1, 1, kNoQuota},           {26, {2}, kNoQuota, kNoQuota, kNoQuota, 3},
        {36, {2, 3}, kNoQuota, 3, 1, 4},           {46, {1}, kNoQuota, kNoQuota, kNoQuota, 4},
    };
    for (const Case& c : cases) {
        WhackStepBook book;
        // Walk the step machine to this stretch: each earlier stretch is started and confirmed.
        for (int s = 1; WhackStepBook::stretchFor(s) < WhackStepBook::stretchFor(c.seconds); ++s) {
            // True only at the first second of a stretch, so each earlier stretch gets exactly two
            // waves: one to start its step and one to confirm it.
            if (WhackStepBook::stretchFor(s) != WhackStepBook::stretchFor(s - 1)) {
                // Three zeros are enough for the start of any stretch. What is left over is
                // cleared before the confirming wave, which needs no draw.
                engine::Random::queue({0, 0, 0});
                book.update(s);
                engine::Random::clearQueue();
                book.update(s);
            }
        }
        engine::Random::queue(c.draws);
        // The sentinel goes behind the expected draws. One value left means the right number of
        // draws, none left means one too many, and more than one means too few.
        engine::Random::queue({kSentinel});
        book.update(c.seconds);
        EXPECT_EQ(book.quota(kWhackDoubleCoin), c.doubles) << c.seconds << " s";
        EXPECT_EQ(book.quota(kWhackShieldedCoin), c.shields) << c.seconds << " s";
        EXPECT_EQ(book.quota(kWhackClock), c.clocks) << c.seconds << " s";
        EXPECT_EQ(book.quota(kWhackBomb), c.bombs) << c.seconds << " s";
        EXPECT_EQ(engine::Random::queued(), 1u) << c.seconds << " s: the draws made";
        engine::Random::clearQueue();
    }
}

// One row of a band's table. The waves field is the number of waves in the step, the one being
// made included. The first draw chooses how many items come and the later ones which kinds.
// Expected counts run in the order plain, double, shielded, clock, bomb. Clocks and bombs have no
// used field, so their whole quota remains.
struct BandCase {
    const char* what;
    int band;
    int doubles, shields, clocks, bombs;  // quotas; -1 none
    int usedDoubles, usedShields;
    int waves;
    std::vector<double> draws;
    WhackWave expected;
};

// Sets quotas, used counts and waves directly, without walking through the seconds. The step
// numbers keep their starting values, as composeWave() is given the band itself.
WhackStepBook bookFor(const BandCase& c) {
    WhackStepBook book;
    using P = WhackStepBookProbe;
    P::setQuota(book, kWhackDoubleCoin, c.doubles);
    P::setQuota(book, kWhackShieldedCoin, c.shields);
    P::setQuota(book, kWhackClock, c.clocks);
    P::setQuota(book, kWhackBomb, c.bombs);
    P::setUsed(book, kWhackDoubleCoin, c.usedDoubles);
    P::setUsed(book, kWhackShieldedCoin, c.usedShields);
    P::setWavesInStep(book, c.waves);
    return book;
}

void checkCases(const std::vector<BandCase>& cases) {
    for (const BandCase& c : cases) {
        engine::Random::clearQueue();
        engine::Random::queue(c.draws);
        engine::Random::queue({kSentinel});
        // Every case gets a fresh temporary book, so nothing one case uses up can reach the next.
        const WhackWave got = composeWave(c.band, bookFor(c));
        EXPECT_EQ(got, c.expected) << "band " << c.band << ": " << c.what << " gave (" << got.counts[0] << ","
                                   << got.counts[1] << "," << got.counts[2] << "," << got.counts[3] << ","
                                   << got.counts[4] << ")";
        // This catches a draw too many or too few even when the wave comes out right, since a
        // changed number of draws would shift the random numbers of everything after it.
        EXPECT_EQ(engine::Random::queued(), 1u) << "band " << c.band << ": " << c.what << ": draws made";
    }
    engine::Random::clearQueue();
}

constexpr int N = kNoQuota;

// A first draw up to 649 gives one item, from 650 on two. The next draw makes a double below 50.
// For two items a miss leads to a third draw, made only if at least two doubles remain, and below
// 30 it turns both into doubles: 650, 50, 29 gives two, 650, 50, 30 none.
TEST_F(WhackBandsTest, BandOneMixesPlainAndDoubleCoins) {
    checkCases({
        {"one item, a double", 1, 3, N, N, N, 0, 0, 1, {649, 49}, wave(0, 1, 0, 0, 0)},
        {"one item, plain", 1, 3, N, N, N, 0, 0, 1, {649, 50}, wave(1, 0, 0, 0, 0)},
        {"one item, doubles used up: no second draw", 1, 3, N, N, N, 3, 0, 1, {100}, wave(1, 0, 0, 0, 0)},
        {"two items, doubles used up", 1, 3, N, N, N, 3, 0, 1, {650}, wave(2, 0, 0, 0, 0)},
        {"two items, one double", 1, 3, N, N, N, 0, 0, 1, {999, 49}, wave(1, 1, 0, 0, 0)},
        {"two doubles when two remain", 1, 3, N, N, N, 1, 0, 1, {650, 50, 29}, wave(0, 2, 0, 0, 0)},
        {"two doubles missed", 1, 3, N, N, N, 1, 0, 1, {650, 50, 30}, wave(2, 0, 0, 0, 0)},
        {"one double left: no third draw", 1, 3, N, N, N, 2, 0, 1, {650, 50}, wave(2, 0, 0, 0, 0)},
        {"no quota drawn counts as none", 1, N, N, N, N, 0, 0, 0, {10}, wave(1, 0, 0, 0, 0)},
    });
}

// The first draw gives three items up to 350, two from 351 to 683 and one from 684. R1 and R2 are
// the doubles and shields that remain, and the divisions drop the fraction: in wave 1 with 5 and 3
// left, x = 5 * 5 * 10 / 100 = 2 and y = 5 * 3 * 10 / 100 = 1.
TEST_F(WhackBandsTest, BandTwoWeighsItsSpecialCoinsByTheWavesLeftInTheStep) {
    // A sum of 3 gives an empty wave without a second draw. From the sixth wave on the weights are
    // 0 or less, and one of each comes as long as both quotas last. A single item with only
    // doubles left is a sure double while none was used, even at 90; after that 50 already gives a
    // plain coin.
    checkCases({
        // x = (6 - w) * R1 * 10 / 100, y likewise with R2.
        {"x 2 + y 1 = 3: no wave", 2, 5, 3, N, N, 0, 0, 1, {0}, WhackWave{}},
        {"x 1, p < 40: x doubles", 2, 3, 1, N, N, 0, 0, 1, {350, 39}, wave(2, 1, 0, 0, 0)},
        {"x 1 y 0, p 79: one of each", 2, 3, 1, N, N, 0, 0, 1, {0, 79}, wave(1, 1, 1, 0, 0)},
        {"y 1, p 40-79: y shields", 2, 1, 3, N, N, 0, 0, 1, {0, 60}, wave(2, 0, 1, 0, 0)},
        {"sixth wave: weights gone", 2, 5, 3, N, N, 0, 0, 6, {0, 10}, wave(1, 1, 1, 0, 0)},
        {"later waves: negative weights", 2, 5, 3, N, N, 0, 0, 8, {0, 10}, wave(1, 1, 1, 0, 0)},
        {"weights, one quota used up", 2, 3, 1, N, N, 0, 1, 6, {0, 10}, wave(3, 0, 0, 0, 0)},
        {"both used up: no p", 2, 3, 1, N, N, 3, 1, 1, {0}, wave(3, 0, 0, 0, 0)},
        {"x + y = 4, p < 40", 2, 5, 5, N, N, 0, 0, 1, {0, 39}, wave(1, 1, 1, 0, 0)},
        {"x + y = 4, p < 60", 2, 5, 5, N, N, 0, 0, 1, {0, 59}, wave(1, 2, 0, 0, 0)},
        {"x + y = 4, p < 80", 2, 5, 5, N, N, 0, 0, 1, {0, 79}, wave(1, 0, 2, 0, 0)},
        {"x + y = 4, p 80", 2, 5, 5, N, N, 0, 0, 1, {0, 80}, wave(2, 0, 1, 0, 0)},
        {"x 4 y 0, p 90", 2, 8, 1, N, N, 0, 0, 1, {0, 90}, wave(2, 1, 0, 0, 0)},
        {"pair, no quotas", 2, N, N, N, N, 0, 0, 1, {351}, wave(2, 0, 0, 0, 0)},
        {"pair, no shields", 2, 3, 1, N, N, 0, 1, 1, {500}, wave(1, 1, 0, 0, 0)},
        {"pair, no doubles", 2, 3, 1, N, N, 3, 0, 1, {683}, wave(1, 0, 1, 0, 0)},
        {"pair, both, d100 50", 2, 3, 1, N, N, 0, 0, 1, {683, 50}, wave(1, 0, 1, 0, 0)},
        {"pair, both, d100 49", 2, 3, 1, N, N, 0, 0, 1, {683, 49}, wave(1, 1, 0, 0, 0)},
        {"single, none left: p drawn", 2, N, N, N, N, 0, 0, 1, {684, 0}, wave(1, 0, 0, 0, 0)},
        {"single, no shields, no double yet", 2, 3, N, N, N, 0, 0, 1, {684, 90}, wave(0, 1, 0, 0, 0)},
        {"single, no shields, p 50", 2, 3, N, N, N, 1, 0, 1, {684, 50}, wave(1, 0, 0, 0, 0)},
        {"single, no doubles, p 49", 2, N, 2, N, N, 0, 1, 1, {999, 49}, wave(0, 0, 1, 0, 0)},
        {"single, both, p 33", 2, 3, 2, N, N, 0, 0, 1, {999, 33}, wave(0, 0, 1, 0, 0)},
        {"single, both, p 66", 2, 3, 2, N, N, 0, 0, 1, {999, 66}, wave(1, 0, 0, 0, 0)},
    });
}

// Limits of the first draw: four items up to 52, three up to 262, two up to 630, one from 631. The
// clock comes below 50, and with three or four items no draw is made for it unless a clock
// remains.
TEST_F(WhackBandsTest, BandThreeBringsAtMostItsOneClock) {
    // After a missed clock a pair draws again for its coin: 630, 50, 49 misses the clock with 50
    // and gets a double with 49. A single item uses the same number twice: 60 misses the clock and
    // then picks the shield, with no third draw.
    checkCases({
        {"rare range, clock", 3, 3, 1, 1, N, 0, 0, 1, {52, 49}, wave(3, 0, 0, 1, 0)},
        {"rare range, clock missed, nothing else", 3, N, N, 1, N, 0, 0, 1, {52, 50}, wave(4, 0, 0, 0, 0)},
        {"no clock quota: no clock draw; x 2 + y 1", 3, 4, 2, N, N, 0, 0, 1, {0}, WhackWave{}},
        {"rare range, x 1", 3, 2, 2, N, N, 0, 0, 1, {0, 39}, wave(3, 1, 0, 0, 0)},
        {"rare range, one of each", 3, 3, 3, N, N, 0, 0, 1, {0, 85}, wave(2, 1, 1, 0, 0)},
        {"rare range, x + y 4, y >= 1", 3, 4, 4, N, N, 0, 0, 1, {0, 85}, wave(3, 0, 1, 0, 0)},
        {"rare range, x 4 y 0", 3, 8, 1, N, N, 0, 0, 1, {0, 85}, wave(3, 1, 0, 0, 0)},
        {"three items, clock", 3, 3, 1, 1, N, 0, 0, 1, {262, 0}, wave(2, 0, 0, 1, 0)},
        {"three items, x 1", 3, 3, 1, N, N, 0, 0, 1, {53, 0}, wave(2, 1, 0, 0, 0)},
        {"three items, nothing left", 3, 3, 1, N, N, 3, 1, 1, {53}, wave(3, 0, 0, 0, 0)},
        {"pair, clock", 3, 3, 1, 1, N, 0, 0, 1, {263, 0}, wave(1, 0, 0, 1, 0)},
        {"pair, clock missed", 3, 3, 1, 1, N, 0, 0, 1, {630, 50, 49}, wave(1, 1, 0, 0, 0)},
        {"single, clock", 3, 3, 1, 1, N, 0, 0, 1, {631, 49}, wave(0, 0, 0, 1, 0)},
        {"single, clock missed, same p", 3, 3, 1, 1, N, 0, 0, 1, {631, 60}, wave(0, 0, 1, 0, 0)},
        {"single, no clock quota", 3, 3, 1, N, N, 0, 0, 1, {999, 10}, wave(0, 1, 0, 0, 0)},
    });
}

// Limits of the first draw: four items up to 52, three up to 157, two up to 631, one from 632.
// Doubles and shields appear although every coin quota here is none, so only the bomb quota
// matters.
TEST_F(WhackBandsTest, BandFourBringsBombsAndIgnoresTheCoinQuotas) {
    // With two or three items and a bomb left, p is followed by a new draw. Below 50 that draw
    // brings the bomb with plain coins, whatever p is; otherwise p decides, and it can still bring
    // one, as 157, 59, 50 does. Without a bomb the new draw is not made, and a quota of 0 counts
    // as none.
    checkCases({
        {"four, bomb", 4, N, N, N, 2, 0, 0, 1, {0, 29}, wave(3, 0, 0, 0, 1)},
        {"four, bomb, p 59", 4, N, N, N, 2, 0, 0, 1, {52, 59}, wave(2, 1, 0, 0, 1)},
        {"four, bomb, p 79", 4, N, N, N, 2, 0, 0, 1, {52, 79}, wave(1, 1, 1, 0, 1)},
        {"four, bomb, p 80", 4, N, N, N, 2, 0, 0, 1, {52, 80}, wave(0, 3, 1, 0, 0)},
        {"four, no bomb, p 0", 4, N, N, N, N, 0, 0, 1, {0, 0}, wave(2, 1, 1, 0, 0)},
        {"four, no bomb, p 79", 4, N, N, N, N, 0, 0, 1, {0, 79}, wave(3, 1, 0, 0, 0)},
        {"three, bomb by the new draw", 4, N, N, N, 1, 0, 0, 1, {53, 90, 49}, wave(2, 0, 0, 0, 1)},
        {"three, bomb by p", 4, N, N, N, 1, 0, 0, 1, {157, 59, 50}, wave(1, 1, 0, 0, 1)},
        {"three, no bomb: no new draw", 4, N, N, N, N, 0, 0, 1, {157, 49}, wave(2, 0, 1, 0, 0)},
        {"three, no bomb, p 70", 4, N, N, N, N, 0, 0, 1, {100, 70}, wave(0, 2, 1, 0, 0)},
        {"two, bomb", 4, N, N, N, 1, 0, 0, 1, {158, 99, 0}, wave(1, 0, 0, 0, 1)},
        {"two, bomb by p 79", 4, N, N, N, 1, 0, 0, 1, {631, 79, 50}, wave(0, 0, 1, 0, 1)},
        {"two, no bomb", 4, N, N, N, N, 0, 0, 1, {631, 65}, wave(1, 0, 1, 0, 0)},
        {"a bomb quota of 0", 4, N, N, N, 0, 0, 0, 1, {631, 99}, wave(1, 1, 0, 0, 0)},
        {"one, bomb", 4, N, N, N, 1, 0, 0, 1, {632, 49}, wave(0, 0, 0, 0, 1)},
        {"one, bomb missed, p 70", 4, N, N, N, 1, 0, 0, 1, {999, 70}, wave(0, 1, 0, 0, 0)},
    });
}

// Limits of the first draw: four items up to 435, three up to 819, two up to 973, one from 974.
// Each case makes exactly one more draw, p, which serves for bomb, clock and coins alike.
TEST_F(WhackBandsTest, BandFiveWeighsBombsClocksAndTheShieldsLeft) {
    // At p 49 a bomb and a clock come together if both remain and there is room; a single item
    // takes the bomb first. Shields stay within what is left: at p 60 two left give two, while at
    // p 80 one left gives one. Doubles come without a quota.
    checkCases({
        {"bomb and clock", 5, N, 2, 1, 2, 0, 0, 1, {0, 49}, wave(2, 0, 0, 1, 1)},
        {"bomb only", 5, N, 2, N, 2, 0, 0, 1, {0, 49}, wave(3, 0, 0, 0, 1)},
        {"clock only", 5, N, 2, 1, N, 0, 0, 1, {0, 49}, wave(3, 0, 0, 1, 0)},
        {"no shields, p 79", 5, N, 0, N, N, 0, 0, 1, {0, 79}, wave(2, 2, 0, 0, 0)},
        {"no shields, p 85", 5, N, 0, N, N, 0, 0, 1, {0, 85}, wave(1, 3, 0, 0, 0)},
        {"four shields left, p 95", 5, N, 4, N, N, 0, 0, 1, {0, 95}, wave(4, 0, 0, 0, 0)},
        {"two shields left, p 60", 5, N, 2, N, N, 0, 0, 1, {435, 60}, wave(2, 0, 2, 0, 0)},
        {"one shield left, p 80", 5, N, 1, N, N, 0, 0, 1, {0, 80}, wave(3, 0, 1, 0, 0)},
        {"three, bomb and clock", 5, N, 2, 1, 2, 0, 0, 1, {436, 0}, wave(1, 0, 0, 1, 1)},
        {"three, no shields, p 89", 5, N, N, N, N, 0, 0, 1, {819, 89}, wave(1, 2, 0, 0, 0)},
        {"three, no shields, p 95", 5, N, N, N, N, 0, 0, 1, {819, 95}, wave(3, 0, 0, 0, 0)},
        {"three, two shields, p 70", 5, N, 2, N, N, 0, 0, 1, {436, 70}, wave(1, 0, 2, 0, 0)},
        {"three, two shields, p 80", 5, N, 2, N, N, 0, 0, 1, {436, 80}, wave(2, 0, 1, 0, 0)},
        {"two, clock", 5, N, 2, 1, N, 0, 0, 1, {820, 10}, wave(1, 0, 0, 1, 0)},
        {"two, no shields, p 95", 5, N, N, N, N, 0, 0, 1, {973, 95}, wave(0, 2, 0, 0, 0)},
        {"two, five shields, p 80", 5, N, 5, N, N, 0, 0, 1, {973, 80}, wave(1, 1, 0, 0, 0)},
        {"two, one shield, p 60", 5, N, 1, N, N, 0, 0, 1, {973, 60}, wave(0, 1, 1, 0, 0)},
        {"one, bomb", 5, N, 1, 1, 1, 0, 0, 1, {974, 49}, wave(0, 0, 0, 0, 1)},
        {"one, no shields, p 75", 5, N, N, N, N, 0, 0, 1, {974, 75}, wave(1, 0, 0, 0, 0)},
        {"one, no shields, p 80", 5, N, N, N, N, 0, 0, 1, {974, 80}, wave(0, 1, 0, 0, 0)},
        {"one, two shields, p 69", 5, N, 2, N, N, 0, 0, 1, {999, 69}, wave(0, 0, 1, 0, 0)},
    });
}

// Limits of the first draw: four items up to 567, three up to 794, two up to 930, one from 931.
// Two draws are made in each case, and doubles and shields again come without quotas.
TEST_F(WhackBandsTest, BandSixNeverUsesUpAQuotaWithNothingShown) {
    // The single range can show two items: with a bomb left, 931 and 60 bring a double and a bomb,
    // while 49 brings the bomb alone. Code that places a wave must therefore go by its counts and
    // not by the range of the first draw.
    checkCases({
        {"four, bomb", 6, N, N, N, 3, 0, 0, 1, {0, 49}, wave(3, 0, 0, 0, 1)},
        {"four, no bomb", 6, N, N, N, N, 0, 0, 1, {567, 49}, wave(1, 2, 1, 0, 0)},
        {"four, no bomb, p 95", 6, N, N, N, N, 0, 0, 1, {0, 95}, wave(4, 0, 0, 0, 0)},
        {"three, bomb, p 79", 6, N, N, N, 3, 0, 0, 1, {568, 79}, wave(1, 1, 0, 0, 1)},
        {"three, no bomb, p 89", 6, N, N, N, N, 0, 0, 1, {794, 89}, wave(0, 1, 2, 0, 0)},
        {"two, bomb, p 69", 6, N, N, N, 3, 0, 0, 1, {930, 69}, wave(0, 1, 0, 0, 1)},
        {"two, no bomb, p 66", 6, N, N, N, N, 0, 0, 1, {795, 66}, wave(1, 1, 0, 0, 0)},
        {"one, bomb, p 49", 6, N, N, N, 3, 0, 0, 1, {931, 49}, wave(0, 0, 0, 0, 1)},
        {"one, bomb, p 50-69: a double and a bomb", 6, N, N, N, 3, 0, 0, 1, {931, 60}, wave(0, 1, 0, 0, 1)},
        {"one, no bomb, p 60", 6, N, N, N, N, 0, 0, 1, {999, 60}, wave(0, 1, 0, 0, 0)},
        {"one, no bomb, p 70", 6, N, N, N, N, 0, 0, 1, {999, 70}, wave(0, 0, 1, 0, 0)},
    });
}

}  // namespace
