/*
 * Turns tilt into a bounded speed, wraps the figure round the sides, and draws pattern gaps and
 * numbers by height band. Nothing is kept between calls except what the random source holds, and a
 * height exactly on a band's top already counts as the next band.
 */
#include "MiniGames/Jump/JumpRules.h"

#include <algorithm>

#include "MiniGameFrame/MiniGameGlobals.h"

namespace Jump {

namespace {

// Gaps: in the first band 80 or 160, in the second 200 or 160, higher up 220, 200 or 240.
constexpr int kLowDrawMax = 10;
constexpr int kLowSplit = 4;
constexpr float kFirstBandShortGap = 80, kFirstBandLongGap = 160;
constexpr float kSecondBandLongGap = 200, kSecondBandShortGap = 160;
constexpr int kHighDrawMax = 11;
constexpr int kHighFirstSplit = 3, kHighSecondSplit = 7;
constexpr float kHighGapA = 220, kHighGapB = 200, kHighGapC = 240;

// Patterns: the first band plays the easy six; each higher band mixes the band below in with one
// chance of the draw's range.
constexpr int kEasyFirst = 0, kEasyLast = 5;
constexpr int kMiddleFirst = 6, kMiddleLast = 11;
constexpr int kHardLast = 20;

}  // namespace

float jumpSteering(double tiltX) {
    const float x = static_cast<float>(tiltX);
    // The clamp comes before the scaling, so a tilt of 0.2 gives 5 units a frame and anything past
    // 0.6 gives 15.
    return std::min(std::max(x, -kSteerLimit), kSteerLimit) * kSteerFactor;
}

// The overshoot is dropped: with a width of 640, 645 becomes 0 and -3 becomes 640, while 640
// itself stays.
float jumpWrapX(float x, float width) {
    if (x > width) return 0;
    if (x < 0) return width;
    return x;
}

float jumpWorldHeight(float height) { return kWorldScreens * height; }

float jumpPatternGap(float nextHeight) {
    if (nextHeight < kFirstBandTop) {
        return createRandomInt(0, kLowDrawMax) <= kLowSplit ? kFirstBandShortGap : kFirstBandLongGap;
    }
    if (nextHeight < kSecondBandTop) {
        return createRandomInt(0, kLowDrawMax) <= kLowSplit ? kSecondBandLongGap : kSecondBandShortGap;
    }
    const int r = createRandomInt(0, kHighDrawMax);
    if (r <= kHighFirstSplit) return kHighGapA;
    if (r <= kHighSecondSplit) return kHighGapB;
    return kHighGapC;
}

int jumpChoosePattern(float nextHeight) {
    if (nextHeight < kFirstBandTop) return createRandomInt(kEasyFirst, kEasyLast);
    if (nextHeight < kSecondBandTop) {
        const int a = createRandomInt(kEasyFirst, kEasyLast);
        const int b = createRandomInt(kEasyLast, kMiddleLast);
        // The lowest value of b stands for the band below: b = 5 plays a (0 to 5), while 6 to 11
        // play themselves. Both numbers are drawn first, so the count of draws does not depend on
        // the outcome.
        return b == kEasyLast ? a : b;
    }
    const int a = createRandomInt(kMiddleFirst, kMiddleLast);
    const int b = createRandomInt(kMiddleLast, kHardLast);
    return b == kMiddleLast ? a : b;
}

}  // namespace Jump
