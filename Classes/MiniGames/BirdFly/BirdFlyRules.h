// The bird flight game's numbers and the rules that decide a flight, apart from any node.
// Distances are points, speeds points a frame, times frames; W and H are the design size.
//
//   BirdFlyKind                          heart, balloons, storm cloud, and the two backdrop kinds
//   isPickup(kind)                       the four kinds the bird can meet
//   birdFlyRollKind(distance, bands, roll)   the kind of a batch for a roll of rand(1, 99)
//   birdFlyNeedsRoll(distance, bands)    whether a batch that far needs a roll at all
//   birdFlyPickupEffect(kind)            clock change, bounce, sign picture and sound of a pickup
//   birdFlyWorldWidth(W)                 the length of the whole flight
//   birdFlyCeiling(H, height)            the highest centre of something of that height
#pragma once

namespace BirdFly {

enum class BirdFlyKind { Heart = 0, WhiteBalloon = 1, BlackBalloon = 2, StormCloud = 3, Cloud = 4, Scenery = 5 };

constexpr bool isPickup(BirdFlyKind k) { return k != BirdFlyKind::Cloud && k != BirdFlyKind::Scenery; }

// The bird's flight states.
constexpr int kBirdCruising = 0;
constexpr int kBirdFlying = 1;
constexpr int kBirdDown = 2;

constexpr float kWorldWidthInWindows = 20000.0f;
constexpr float kCeilingMargin = 200.0f;

constexpr float kCruiseSpeed = 4.0f;
constexpr float kFlightSpeed = 7.0f;
constexpr float kTakeOffLift = 6.0f;
constexpr float kHoldLift = 6.0f;  // the bird takes 1 off before it moves: 5 a frame
constexpr float kGravity = 1.0f;
constexpr float kBalloonBounce = 18.0f;

constexpr float kBirdStartXOfWidth = 0.4f;
constexpr float kBirdStartYOfHeight = 0.5f;
constexpr float kFollowXOfWidth = 0.25f;
constexpr float kFollowYOfHeight = 0.5f;
constexpr float kMiddleLayerParallax = 0.25f;
constexpr float kFrameSeconds = 0.1f;

// The distances (past the start) from which batches get more dangerous, and the first batch.
constexpr float kBand2 = 4000.0f;
constexpr float kBand3 = 6000.0f;
constexpr float kBand4 = 10000.0f;
constexpr float kFirstSpawnX = 800.0f;
constexpr float kScoreDivisor = 10.0f;

struct BirdFlyBands {
    float band2 = kBand2;
    float band3 = kBand3;
    float band4 = kBand4;
};

bool birdFlyNeedsRoll(float birdX, const BirdFlyBands& bands);
BirdFlyKind birdFlyRollKind(float birdX, const BirdFlyBands& bands, int roll);

struct BirdFlyPickupEffect {
    int frames;        // added to the frame limit
    bool bounce;       // the bird is thrown up
    const char* sign;  // the picture that rises where it was taken, or null
    const char* sound;
};
BirdFlyPickupEffect birdFlyPickupEffect(BirdFlyKind kind);

inline float birdFlyWorldWidth(float designWidth) { return kWorldWidthInWindows * designWidth; }
inline float birdFlyCeiling(float windowHeight, float height) { return windowHeight - kCeilingMargin - height; }

}  // namespace BirdFly
