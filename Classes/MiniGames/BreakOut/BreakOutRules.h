// The brick breaker's numbers and the rules that decide a play apart from any node: speeds are
// points per frame, lengths are fractions of a picture or of the window where so named.
//
//   kBallSpeed; kLaunch*: a new ball's side (r of rand(0, 99)), then its angle in that side's
//   range of degrees; breakOutLaunchRadians(degrees) turns the angle into radians
//   kBallTagBase, kRocketTag                                 tags of the balls and the rocket
//   BreakOutDrops / breakOutDropChoice(r, drops)             what a broken brick lets fall
//   z-orders of the wall, paddle, balls, items and the side walls
#pragma once

namespace BreakOut {

constexpr float kBallSpeed = 8.0f;
constexpr int kLaunchRightPercent = 49;  // r <= 49 of rand(0, 99): to the right
constexpr int kLaunchRightMin = 25, kLaunchRightMax = 75;
constexpr int kLaunchLeftMin = 115, kLaunchLeftMax = 165;
constexpr float kPi = 3.1415926f;
float breakOutLaunchRadians(int degrees);

constexpr int kBallTagBase = 10;  // ball n (from 0) has tag 10 + n
constexpr int kRocketTag = 100;

constexpr float kTopMargin = 200.0f;         // the top wall this far under the window's top
constexpr float kBottomLineOfPaddle = 0.8f;  // side walls end this many paddle heights up
constexpr float kBallStartLift = 0.6f;       // a new ball sits this many ball heights over the paddle
constexpr float kPaddleBounceLift = 0.1f;    // a bounced ball is lifted this many ball heights
constexpr float kCatchLineOfPaddle = 0.8f;   // an item is caught only above this many paddle heights
constexpr int kNoDropRows = 6;               // rows under the top wall that never drop items
constexpr float kWallThickness = 2.0f;       // the bar picture is scaled this much across
constexpr float kSideWallExtraBars = 3.0f;   // side walls run this many bar lengths further

constexpr int kDropsPerKind = 3;
constexpr int kDropMinPercent = 60;    // an item falls only when r > 60
constexpr int kExtraBallPercent = 75;  // with both kinds left: r > 75 an extra ball, else a rocket
constexpr float kItemFallSpeed = 3.0f;
constexpr float kRocketSpeed = 4.0f;
constexpr float kRocketExitOfHeight = 0.1f;   // a rocket leaves this far (of H) above the top wall
constexpr float kRocketTouchOfHeight = 0.3f;  // touches below this part of H never launch

enum PropKind { kPropNone = 0, kPropExtraBall = 1, kPropRocketItem = 2, kPropRocket = 3 };
enum RocketState { kRocketNone = 0, kRocketRiding = 1, kRocketFlying = 2 };

struct BreakOutDrops {
    int extraBallsLeft;
    int rocketsLeft;
    bool extraBallSlotFree;  // the extra-ball item is not falling
    bool rocketSlotFree;     // the rocket item is not falling and no rocket is on the field
};
// The item a broken brick (under the drop line) lets fall for the draw r of rand(0, 99).
PropKind breakOutDropChoice(int r, const BreakOutDrops& drops);

constexpr int kBrickZ = 1;
constexpr int kPaddleZ = 2;
constexpr int kBallZ = 2;
constexpr int kItemZ = 3;
constexpr int kWallZ = 4;

}  // namespace BreakOut
