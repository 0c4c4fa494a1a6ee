// The bird: a picture-less sprite carrying its flapping picture, moved by hand once a frame.
// Before the start it cruises straight ahead; in flight gravity takes 1 off its vertical speed
// every frame; once down it stays where it landed.
//
//   Bird::create(layer)              the bird of a play layer, cruising; null without its picture
//   YSpeedUpdate()                   one frame of motion by the flight state
//   comfirmGameOver()                the ceiling stops a climb; the ground ends the play
//   takeOff()                        flight state 1 at flight speed, thrown up a little
//   struckByStorm()                  stops flapping, shows the struck picture, stops going forward
//   setVerticalSpeed / getVerticalSpeed / setHorizontalSpeed / getHorizontalSpeed
//   getFlightState / getPicture / getBirdSize
#pragma once

#include "engine/scene/Sprite.h"

class BirdFlyGameLayer;

class Bird : public engine::Sprite {
public:
    static constexpr int kFlapTag = 1;

    static Bird* create(BirdFlyGameLayer* layer);
    bool initWithLayer(BirdFlyGameLayer* layer);
    void update(float dt) override;

    void YSpeedUpdate();
    void comfirmGameOver();
    void takeOff();
    void struckByStorm();

    void setVerticalSpeed(float v) { _verticalSpeed = v; }
    float getVerticalSpeed() const { return _verticalSpeed; }
    void setHorizontalSpeed(float v) { _horizontalSpeed = v; }
    float getHorizontalSpeed() const { return _horizontalSpeed; }
    int getFlightState() const { return _flightState; }
    engine::Sprite* getPicture() const { return _picture; }
    engine::Size getBirdSize() const;

protected:
    Bird() = default;

private:
    void stopFlapping();

    BirdFlyGameLayer* _layer = nullptr;  // the parent
    engine::Sprite* _picture = nullptr;  // a child
    float _verticalSpeed = 0;
    float _horizontalSpeed = 0;
    int _flightState = 0;
};
