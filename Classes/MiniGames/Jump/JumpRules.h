// The numbers of the jump game and the rules that can be told apart from its nodes: the figure's
// motion, the steering, the camera and the gaps and choices of the pad patterns. Every speed is
// in design units per frame; every share is of the design width W or height H.
//
//   kGravity, kIdleBounce, kLaunchBounce, kLaunchSpeed      the figure's motion
//   jumpSteering(tiltX)                 the sideways speed for an accelerometer x reading
//   jumpWrapX(x, width)                 leaving one side brings the figure in at the other
//   jumpWorldHeight(height)             the world the camera may show (100 screens)
//   jumpPatternGap(nextHeight)          the gap after a pattern, drawn by the height reached
//   jumpChoosePattern(nextHeight)       the next pattern, drawn by the height reached
//
// Random draws: a gap draws one integer; a choice draws one (below the first band) or two.
#pragma once

namespace Jump {

constexpr float kGravity = 0.5f;
constexpr float kIdleBounce = 16.0f;
constexpr float kLaunchBounce = 18.0f;
constexpr float kLaunchSpeed = 36.0f;
constexpr float kStartXOfWidth = 0.5f;
constexpr float kStartYOfHeight = 0.08f;
constexpr float kFallLimitOfHeight = 1.0f;  // a fall of more than one screen ends the play

constexpr float kSteerLimit = 0.6f;
constexpr float kSteerFactor = 25.0f;

constexpr float kPadBehindOfHeight = 0.8f;    // pads this far below the figure are let go
constexpr float kCloudBehindOfHeight = 0.6f;  // clouds this far below are sent ahead again
constexpr float kCloudAheadOfHeight = 1.2f;
constexpr float kCloudAheadRandomOfWidth = 0.5f;
constexpr float kCloudXRangeOfWidth = 0.4f;
constexpr float kCloudXStartOfWidth = 0.3f;
constexpr float kCloudDrift = 0.5f;  // share of the figure's speed
constexpr float kCloudDriftFromOfHeight = 0.5f;
constexpr float kCloudFirstOfHeight = 0.5f;
constexpr float kCloudSpacingOfHeight = 0.5f;
constexpr int kCloudCountMin = 2, kCloudCountMax = 4;
constexpr int kCloudPictureMin = 2, kCloudPictureMax = 4;

constexpr float kWorldScreens = 100.0f;
constexpr float kFollowXOfWidth = 0.5f;
constexpr float kFollowYOfHeight = 0.4f;
constexpr float kBackdropParallax = 0.25f;

constexpr float kFirstPatternOfHeight = 0.5f;
constexpr float kFirstBandTop = 3840.0f;
constexpr float kSecondBandTop = 8640.0f;

constexpr float kFrameSeconds = 0.1f;  // the bounce animation
constexpr float kPadHitFrameSeconds = 0.05f;

float jumpSteering(double tiltX);
float jumpWrapX(float x, float width);
float jumpWorldHeight(float height);
float jumpPatternGap(float nextHeight);
int jumpChoosePattern(float nextHeight);

}  // namespace Jump
