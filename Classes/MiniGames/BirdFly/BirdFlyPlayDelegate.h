// What the bird, the pickups and the backdrop ask of the game scene that holds them. The scene
// implements it; the others keep a plain pointer to it (the scene is their ancestor).
//
//   playState()                      the scene's play state (0 while the flight is on)
//   isFlightOn()                     play state 0 and the bird in flight
//   birdTouchedDown()                the bird reached the ground: the play is over
//   changeFrameLimit(frames)         a pickup lengthens (or shortens) the flight
//   showPickupSign(picture, world)   the rising sign of a pickup, at that window point
//   placeAfterLast(kind, gap)        a recycled cloud or scenery picture goes gap past the last
//                                    one of its kind; the new x, which becomes the last
#pragma once

#include <string>

#include "MiniGames/BirdFly/BirdFlyRules.h"
#include "engine/base/Geometry.h"

class BirdFlyPlayDelegate {
public:
    virtual int playState() const = 0;
    virtual bool isFlightOn() const = 0;
    virtual void birdTouchedDown() = 0;
    virtual void changeFrameLimit(int frames) = 0;
    virtual void showPickupSign(const std::string& picture, const engine::Vec2& world) = 0;
    virtual float placeAfterLast(BirdFly::BirdFlyKind kind, float gap) = 0;

protected:
    ~BirdFlyPlayDelegate() = default;
};
