/*
 * Checks the shared random source: seeding, ranges, queued values and a fresh start for each
 * process. Draws take queued values first and fall back on the generator when the queue is empty.
 * Both are static state, so the fixture clears the queue and sets the seed before each test. The
 * launch tests avoid that fixture, as they need a generator that nobody has seeded.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using engine::Random;

namespace {
struct RandomTest : ::testing::Test {
    void SetUp() override {
        Random::clearQueue();
        Random::seed(Random::kDefaultSeed);
    }
    void TearDown() override { Random::clearQueue(); }
};
}  // namespace

TEST_F(RandomTest, SameSeedSameSequenceWhicheverFunctionIsCalled) {
    // Five different functions draw in turn, so equal results show that they share one sequence,
    // whichever way it was seeded.
    auto draw = [] {
        return std::vector<double>{static_cast<double>(Random::rand32()), static_cast<double>(Random::random()),
                                   Random::rand01(), static_cast<double>(Random::randomInt(1, 6)),
                                   static_cast<double>(Random::lrand48())};
    };
    Random::seed(1234);
    const auto first = draw();
    Random::srand48(1234);
    EXPECT_EQ(draw(), first);
    Random::seed(1235);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, DrawsStayInTheirRanges) {
    bool sawLow = false, sawHigh = false;
    for (int k = 0; k < 20000; ++k) {
        const long r = Random::random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 2147483647L);
        const float f = Random::rand01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        const int i = Random::randomInt(-2, 2);
        ASSERT_GE(i, -2);
        ASSERT_LE(i, 2);
        sawLow |= i == -2;
        sawHigh |= i == 2;
        const double d = Random::randomReal(5.0, 6.0);
        ASSERT_GE(d, 5.0);
        ASSERT_LT(d, 6.0);
    }
    // Both ends of -2..2 belong to the range, and 20000 draws make missing one practically
    // impossible.
    EXPECT_TRUE(sawLow && sawHigh);
    // Bounds given the other way round mean the same interval.
    const int swapped = Random::randomInt(10, 8);
    EXPECT_GE(swapped, 8);
    EXPECT_LE(swapped, 10);
}

TEST_F(RandomTest, QueuedValuesComeFirstInOrderThenTheGenerator) {
    Random::seed(99);
    // The generator's first value after the seed is noted and the seed set again, so any draw
    // taken from it behind the queue would show at the end.
    const std::uint32_t expectedAfter = Random::rand32();
    Random::seed(99);

    Random::queue({7, 4294967295.0, 2147483648.0 + 5, 0.25, 3, 17, -1, 9.5, 0.5});
    EXPECT_EQ(Random::random(), 7);
    EXPECT_EQ(Random::rand32(), 4294967295u);
    EXPECT_EQ(Random::lrand48(), 5);  // modulo 2^31
    EXPECT_FLOAT_EQ(Random::rand01(), 0.25f);
    EXPECT_EQ(Random::randomInt(1, 6), 3);                 // inside: as is
    // 17 becomes 1 + 16 % 6 = 5.
    EXPECT_EQ(Random::randomInt(1, 6), 1 + (17 - 1) % 6);  // outside: wrapped into range
    EXPECT_EQ(Random::randomInt(0, 9), 9);                 // -1 wraps to the top
    // A queued value can reach the upper bound, which generated ones stay below.
    EXPECT_DOUBLE_EQ(Random::randomReal(0, 5), 5.0);       // clamped
    EXPECT_EQ(Random::queued(), 1u);
    Random::clearQueue();
    EXPECT_EQ(Random::rand32(), expectedAfter) << "queued draws must not consume the generator";
}

TEST_F(RandomTest, QueuedRand01IsClamped) {
    Random::queue({1.5, -0.5});
    EXPECT_EQ(Random::rand01(), 1.0f);
    EXPECT_EQ(Random::rand01(), 0.0f);
}

// Run only as a child of the launch test below: a fresh process's first draws.
TEST(RandomLaunch, DISABLED_FirstDrawsOfAFreshProcess) {
    for (int k = 0; k < 5; ++k) std::printf("draw %d\n", Random::randomInt(1, 1000));
}

namespace {
std::string firstDrawsOfAFreshProcess() {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    // A fork alone would copy this process's generator state. Executing the program again gives
    // the child a start of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        char filter[] = "--gtest_filter=RandomLaunch.DISABLED_FirstDrawsOfAFreshProcess";
        char disabled[] = "--gtest_also_run_disabled_tests";
        char self[] = "/proc/self/exe";
        char* argv[] = {self, filter, disabled, nullptr};
        ::execv(self, argv);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[512];
    // Reads until the child's end of the pipe closes, and before waiting for it: a child blocked
    // on a full pipe would not exit.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::string draws;
    // Keeps only the "draw" lines and drops the test runner's own output, ending each with a
    // semicolon that the caller counts.
    for (size_t at = text.find("draw "); at != std::string::npos; at = text.find("draw ", at + 1))
        draws += text.substr(at, text.find('\n', at) - at) + ";";
    return draws;
}
}  // namespace

TEST(RandomLaunch, EveryLaunchDrawsDifferently) {
    const std::string first = firstDrawsOfAFreshProcess();
    const std::string second = firstDrawsOfAFreshProcess();
    // Counting five draws first makes sure that the comparison is between real results and not
    // failed launches.
    ASSERT_EQ(std::count(first.begin(), first.end(), ';'), 5) << first;
    ASSERT_EQ(std::count(second.begin(), second.end(), ';'), 5) << second;
    EXPECT_NE(first, second);
}
