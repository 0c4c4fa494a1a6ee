// A ball of the brick breaker: it moves by its speeds each playing frame, bounces off the top and
// side walls and is lost below the bottom bar. A lost ball stays on the field, hidden.
//
//   Ball::create(game)            "qiu.png", stepping from the next frame it is in a running scene
//   launch(radians)               speed 8 along the angle (0 to the right, counter-clockwise)
//   SetBallPostion()              one frame of motion against the field's walls
//   getAngle / getVerticalSpeed / getHorizontalSpeed / flipVertical / flipHorizontal
//   isLost / markLost             markLost hides it (the game counts it)
#pragma once

#include "MiniGames/Protocol/MiniGameActor.h"

class MiniGameBreakOutScene;

namespace BreakOut {

class Ball : public MiniGamePlayProtocol::MiniGameActor {
public:
    static Ball* create(MiniGameBreakOutScene* game);

    void launch(float radians);
    void SetBallPostion();

    float getAngle() const { return _angle; }
    float getVerticalSpeed() const { return _vs; }
    float getHorizontalSpeed() const { return _hs; }
    void flipVertical() { _vs = -_vs; }
    void flipHorizontal() { _hs = -_hs; }
    bool isLost() const { return _lost; }
    void markLost();

protected:
    Ball() = default;
    Step stepFrame() override;

private:
    MiniGameBreakOutScene* _game = nullptr;  // the parent
    float _angle = 0;
    float _vs = 0;
    float _hs = 0;
    bool _lost = false;
};

}  // namespace BreakOut
