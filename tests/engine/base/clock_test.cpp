/*
 * Checks the process-wide clock in its two modes, fixed and system, and its rounding to whole
 * seconds; tests that fix it return it to system time at the end.
 */
#include "engine/base/Clock.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>

using engine::Clock;

TEST(Clock, FixedClockStandsStillUntilAdvancedAndCanBeReleased) {
    Clock::setFixed(1000.25);
    EXPECT_DOUBLE_EQ(Clock::now(), 1000.25);
    EXPECT_EQ(Clock::time(), 1000);
    Clock::advance(0.5);
    EXPECT_DOUBLE_EQ(Clock::now(), 1000.75);
    Clock::advance(86400);
    EXPECT_EQ(Clock::time(), 87400);

    Clock::useSystem();
    EXPECT_FALSE(Clock::isFixed());
    const std::int64_t wall = static_cast<std::int64_t>(std::time(nullptr));
    // The second may change between the two readings, so a difference of 1 is allowed.
    EXPECT_LE(std::abs(Clock::time() - wall), 1);
}

TEST(Clock, AdvancingTheRealClockFixesItFromNow) {
    Clock::useSystem();
    const double before = Clock::now();
    Clock::advance(3600);
    EXPECT_TRUE(Clock::isFixed());
    EXPECT_NEAR(Clock::now(), before + 3600, 1.0);
    Clock::useSystem();
}

// Seconds round down, so -0.5 gives -1. 9.3e18 is above the largest 64-bit value, about 9.22e18,
// and converting such a double directly would be undefined in C++.
TEST(Clock, WholeSecondsSaturateWhereTheyCannotBeHeld) {
    const struct {
        double at;
        std::int64_t seconds;
    } cases[] = {
        {1700000000.5, 1700000000}, {-0.5, -1},          {1e300, INT64_MAX},
        {9.3e18, INT64_MAX},        {-1e300, INT64_MIN}, {std::nan(""), INT64_MIN},
    };
    for (const auto& c : cases) {
        engine::Clock::setFixed(c.at);
        EXPECT_EQ(engine::Clock::time(), c.seconds) << c.at;
    }
    engine::Clock::useSystem();
}
