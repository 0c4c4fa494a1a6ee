#include <gtest/gtest.h>

#include "MiniGames/Protocol/MiniGameCatalog.h"
#include "MiniGames/Protocol/MiniGameFrameClock.h"

using namespace MiniGamePlayProtocol;

namespace {

MiniGameFrameClock clockOf(int id) {
    const MiniGameEntry* e = miniGameEntry(id);
    return MiniGameFrameClock(e->frameLimit, e->clockEnd);
}

// Ticks until the clock ends the play; the frame it ended on, or -1 within `maxFrames`.
int endingFrame(MiniGameFrameClock clock, int maxFrames) {
    for (int f = 1; f <= maxFrames; ++f) {
        if (clock.tick().ended) return f;
    }
    return -1;
}

}  // namespace

TEST(FrameClock, FortyFiveSecondsShowFortyFiveUntilTheFirstPlayedFrame) {
    MiniGameFrameClock clock = clockOf(1);
    EXPECT_EQ(clock.secondsLeft(), 45);
    const MiniGameFrameClock::Tick first = clock.tick();
    EXPECT_EQ(first.secondsLeft, 44);
    EXPECT_FALSE(first.ended);
}

TEST(FrameClock, SecondsTruncateTowardZeroAtEachBoundary) {
    struct Case {
        int limit, count, seconds;
    } cases[] = {
        {2700, 0, 45},    {2700, 60, 44},  {2700, 61, 43},  {2700, 2640, 1}, {2700, 2641, 0},
        {2700, 2699, 0},  {2700, 2700, 0}, {2700, 2759, 0},  // one frame short of a whole second past the end still reads 0
        {2700, 2760, -1},                                    // a whole second past it
        {1200, -300, 25},                                    // a count moved back below 0 by a bonus
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MiniGameFrameClock::secondsLeftFor(c.limit, c.count), c.seconds)
            << c.limit << " frames, " << c.count << " counted";
    }
}

TEST(FrameClock, EndsOnTheFrameEachGameNames) {
    // Games that end at their limit end on frame 2700 exactly; the whack game when the seconds
    // reach 0; the bird flight's clock does not end a play by itself.
    EXPECT_EQ(endingFrame(clockOf(1), 5000), 2700);
    EXPECT_EQ(endingFrame(clockOf(5), 5000), 2700);
    EXPECT_EQ(endingFrame(clockOf(6), 5000), 2700);
    EXPECT_EQ(endingFrame(clockOf(8), 5000), 2700);
    EXPECT_EQ(endingFrame(clockOf(9), 5000), 2641);
    EXPECT_EQ(endingFrame(clockOf(2), 5000), -1);
}

TEST(FrameClock, ALimitCountedPastIsNeverReachedAgain) {
    // A clock that ends on equality does not end again once the count has passed the limit,
    // which is why the play itself must make sure it ends once.
    MiniGameFrameClock clock(10, ClockEnd::AtFrameLimit);
    clock.addFrames(9);
    EXPECT_TRUE(clock.tick().ended);
    EXPECT_FALSE(clock.tick().ended);
}

TEST(FrameClock, BonusFramesGiveTimeBack) {
    MiniGameFrameClock clock = clockOf(5);
    clock.addFrames(2000);
    clock.addFrames(-300);
    EXPECT_EQ(clock.frameCount(), 1700);
    EXPECT_EQ(clock.secondsLeft(), 16);
    EXPECT_EQ(endingFrame(clock, 5000), 1000);
}
