// The five things that pop out of the whack game's holes, and what a tap on each is worth.
//
//   whackType                 kWhackPlainCoin .. kWhackBomb (0 to 4); kWhackNoType (255) for none
//   isWhackType(t)            0 to 4
//   picName[t]                the picture an item of type t shows when it goes out
//   WhackBoo::pointsFor(t)    the points added to the score by a hit
//   WhackBoo::soundFor(t)     the sound of a hit (a shielded coin's first tap has its own)
//   WhackBoo::framesFor(t)    how far a hit moves the frame count (clock back, bomb forward)
#pragma once

using whackType = int;

constexpr whackType kWhackPlainCoin = 0;
constexpr whackType kWhackDoubleCoin = 1;
constexpr whackType kWhackShieldedCoin = 2;
constexpr whackType kWhackClock = 3;
constexpr whackType kWhackBomb = 4;
constexpr int kWhackTypeCount = 5;
constexpr whackType kWhackNoType = 255;

constexpr bool isWhackType(int t) { return t >= kWhackPlainCoin && t <= kWhackBomb; }

extern const char* const picName[kWhackTypeCount];

namespace WhackBoo {

constexpr const char* kPlainCoinPicture = "coins1.png";
constexpr const char* kBoomPicture = "boom.png";
constexpr const char* kShieldSound = "WhackBoo_baohu.mp3";
// Five seconds of the 60-a-second frame clock.
constexpr int kTimeShiftFrames = 300;

int pointsFor(whackType t);
const char* soundFor(whackType t);
int framesFor(whackType t);

}  // namespace WhackBoo
