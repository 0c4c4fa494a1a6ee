// The ladder game's numbers and the rules that decide a play, apart from any node.
//
//   kLadderScale, kLadderStep               one step of the stair, up and to the right
//   kFirstJumpHeight / kLaterJumpHeight     jump heights by steps jumped (1 or 2)
//   kJumpSeconds, kScrollSeconds            both 0.2 s, so the landing sees the scroll's end
//   kBombEndFrames                          frames from a bomb landing to the game-over panel
//   ladderMakesBomb(stepsSinceBomb, r)      the new-cloud rule, r = random() % 100
//   ladderDecorationOffsetX(r) / ...Y(r)    the shift of a new decoration, from a raw random()
//   wrapInt32Product(value, factor)         a product in 32-bit two's complement, without overflow
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace JumpLadder {

constexpr float kLadderScale = 2.0f;
constexpr float kStepX = 62.0f * kLadderScale;
constexpr float kStepY = 44.0f * kLadderScale;
inline engine::Vec2 ladderStep(int steps) { return engine::Vec2(kStepX * steps, kStepY * steps); }

constexpr float kJumpSeconds = 0.2f;
constexpr float kScrollSeconds = 0.2f;
constexpr float kRunFrameSeconds = 0.05f;
constexpr float kExplosionFrameSeconds = 0.1f;
// Indexed by the steps of the jump, 1 or 2.
constexpr float kFirstJumpHeight[3] = {0.0f, 66.0f * kLadderScale, 110.0f * kLadderScale};
constexpr float kLaterJumpHeight[3] = {0.0f, 88.0f * kLadderScale, 132.0f * kLadderScale};
constexpr int kMaxJumpSteps = 2;

constexpr int kFrameLimit = 2700;
constexpr int kBombEndFrames = 18;
constexpr int kInitialClouds = 6;
constexpr int kInitialBombCloud = 5;
constexpr int kCloudPictures = 4;
constexpr int kItemKinds = 10;
constexpr int kBombKind = 11;
constexpr int kDecorationPictures = 6;
constexpr float kButtonSpacing = 10.0f * kLadderScale;

bool ladderMakesBomb(int stepsSinceBomb, long percent);

std::int32_t wrapInt32Product(std::int32_t value, std::int32_t factor);
int ladderDecorationOffsetX(long random);
int ladderDecorationOffsetY(long random);

}  // namespace JumpLadder
