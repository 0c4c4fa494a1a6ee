#include "MiniGames/FindDifferences/FindDiffRules.h"

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameUtil.h"

namespace FindDifferences {

namespace {

// Finds from which the grid grows, and the grid from then on.
struct Growth {
    int fromFinds;
    GridSize size;
};
constexpr Growth kGrowth[] = {{12, {4, 4}}, {9, {3, 4}}, {6, {3, 3}}, {3, {2, 3}}, {0, {2, 2}}};

// The other pictures: the second of the group for the first finds, then the first, then either.
constexpr int kSecondPictureUpToFinds = 5;
constexpr int kEitherPictureAboveFinds = 11;
constexpr int kFirstPictureBelowRoll = 51;

// q: three places, the far one (2) for rolls up to 30 of 90, the middle one up to 60.
int drawThreeWay() {
    const int r = createRandomInt(1, 90);
    if (r > 60) return 0;
    if (r <= 30) return 2;
    return 1;
}

// v: four places by quarters of 100, from the top.
int drawFourWay() {
    const int r = createRandomInt(1, 100);
    if (r > 75) return 0;
    if (r > 50) return 1;
    if (r > 25) return 2;
    return 3;
}

// Two places: the second only for rolls up to `upTo` of `range`.
int drawTwoWay(int range, int upTo) { return createRandomInt(1, range) <= upTo ? 1 : 0; }

constexpr int kRareRange = 100, kRareUpTo = 5;  // the upper row of the first grids
constexpr int kEvenRange = 10, kEvenUpTo = 5;

}  // namespace

GridSize gridSizeForFinds(int finds) {
    for (const Growth& g : kGrowth) {
        if (finds >= g.fromFinds) return g.size;
    }
    return kGrowth[sizeof kGrowth / sizeof kGrowth[0] - 1].size;
}

int drawGroup(int lastGroup) {
    int g = createRandomInt(0, kGroupCount - 1);
    while (g == lastGroup) g = createRandomInt(0, kGroupCount - 1);
    return g;
}

int oddPictureNumber(int group) { return kPicturesPerGroup * group + 3; }

int drawOtherPictureNumber(int group, int finds) {
    const int first = kPicturesPerGroup * group + 1;
    const int second = first + 1;
    if (finds <= kSecondPictureUpToFinds) return second;
    if (finds > kEitherPictureAboveFinds) return createRandomInt(1, 100) < kFirstPictureBelowRoll ? first : second;
    return first;
}

GridCell drawOddCell(int finds) {
    GridCell c{0, 0};
    if (finds < 3) {
        c.row = drawTwoWay(kRareRange, kRareUpTo);
        c.column = drawTwoWay(kEvenRange, kEvenUpTo);
    } else if (finds < 6) {
        c.row = drawTwoWay(kEvenRange, kEvenUpTo);
        c.column = drawThreeWay();
    } else if (finds < 9) {
        c.row = drawThreeWay();
        c.column = drawThreeWay();
    } else if (finds < 12) {
        c.row = drawThreeWay();
        c.column = drawFourWay();
    } else {
        c.row = drawFourWay();
        c.column = drawFourWay();
    }
    return c;
}

std::string picturePath(int number) { return MiniGameUtil::getFindDiffPath("a" + std::to_string(number) + ".png"); }

}  // namespace FindDifferences
