// The fishing game's numbers and the small rules that decide a catch, apart from any node.
//
//   kSwingLimit, kRestLineScale, ...     the hook's swing and line
//   isSmallFish(kind)                    kinds 1 to 5 (the others are large)
//   fishPoints(kind) / kShellPoints      what a catch scores
//   fishReelSpeed(kind, s)               how fast a catch is reeled in (large fish at half speed)
//   fishSwimSpeed(r, s)                  from rand(0, 10): 1.0 to 2.0 points a frame (times s)
//   hookOffset(length, degrees)          where the hook hangs below the pivot, clockwise angles
#pragma once

#include "engine/base/Geometry.h"

namespace Fishing {

constexpr int kFishOnField = 5;
constexpr int kFishKinds = 16;
constexpr int kLastSmallFish = 5;
constexpr int kFirstBonusPicture = 11;
constexpr int kLastBonusPicture = 12;
constexpr int kBonusAnimationFrames = 4;
constexpr float kBonusFrameSeconds = 0.1f;
constexpr float kBonusSwimSpeed = 4.2f;
constexpr int kBonusFramesBack = 300;  // five more seconds

constexpr float kSwingLimit = 60.0f;
constexpr float kSwingStep = 1.0f;
constexpr float kRestLineScale = 25.0f;
constexpr float kFishAnchorX = 0.3f;

constexpr int kSmallFishPoints = 2;
constexpr int kLargeFishPoints = 5;
constexpr int kShellPoints = 10;
constexpr float kSmallFishReel = 1.0f;
constexpr float kLargeFishReel = 0.5f;

constexpr float kFlightSeconds = 1.0f;
constexpr float kFishMidScale = 0.6f;
constexpr float kFishEndScale = 0.1f;
constexpr float kShellEndScale = 0.2f;
constexpr float kFirstTurn = 360.0f;
constexpr float kSecondTurn = 480.0f;

constexpr int kShellOpensAtAge = 90;
constexpr int kShellFadeFrames = 90;
constexpr float kShellFadeSeconds = 1.5f;
constexpr float kShellFrameSeconds = 0.5f;
constexpr int kMaxShellsBeforeAdding = 1;  // one may lie there when the next comes: two at most

constexpr float kPointsRise = 50.0f;
constexpr float kBonusRise = 60.0f;
constexpr float kPointsRiseSeconds = 0.5f;
constexpr float kPointsFadeSeconds = 0.5f;

constexpr float kBubbleRiseSeconds = 0.5f;
constexpr float kBubbleRiseBase = 30.0f;
constexpr float kBubbleFadeSeconds = 1.0f;
constexpr int kBubbleGoneFrames = 60;

constexpr float kReelRepeatSeconds = 2.0f;
constexpr int kOverlayZ = 10;
constexpr int kSwimmerZ = 2;
constexpr int kLineZ = 1;

constexpr const char* kReelSound = "lagan.mp3";
constexpr const char* kCatchSound = "WhackBoo_normal.mp3";

constexpr bool isSmallFish(int kind) { return kind <= kLastSmallFish; }
constexpr int fishPoints(int kind) { return isSmallFish(kind) ? kSmallFishPoints : kLargeFishPoints; }
constexpr float fishReelSpeed(int kind, int s) {
    return (isSmallFish(kind) ? kSmallFishReel : kLargeFishReel) * static_cast<float>(s);
}
constexpr float fishSwimSpeed(int r, int s) { return (static_cast<float>(r) / 10.0f + 1.0f) * static_cast<float>(s); }

engine::Vec2 hookOffset(float length, float degrees);

}  // namespace Fishing
