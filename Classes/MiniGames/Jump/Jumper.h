// The figure: a picture-less sprite carrying its body picture, moved by hand once a frame while
// the play is on. Idle, it bounces in place; the tap asks for a launch, which comes at the next
// bounce; in flight every pad it touches throws it up again.
//
//   Jumper::create(layer)          the figure of a play layer; null without its body picture
//   YSpeedUpdate()                 one frame of motion by the jump state; the score follows
//   comfirmGameOver()              in flight, a fall of more than a screen ends the play
//   requestLaunch()                from idle only: launch at the next bounce
//   padTouched()                   the speed is raised to the bounce speed (never lowered)
//   setVerticalSpeed / getVerticalSpeed / setHorizontalSpeed / getHorizontalSpeed
//   getJumpState / getBounceSpeed / getFallStartHeight / getBody / getBodySize
//
// A new body animation stops the one still running, so two never fight over the picture.
#pragma once

#include <initializer_list>

#include "engine/scene/Sprite.h"

class JumpGameLayer;

namespace Jump {
constexpr int kJumpIdle = 0;
constexpr int kJumpLaunchRequested = 1;
constexpr int kJumpInFlight = 2;
}  // namespace Jump

class Jumper : public engine::Sprite {
public:
    static constexpr int kBodyAnimationTag = 1;

    static Jumper* create(JumpGameLayer* layer);
    bool initWithLayer(JumpGameLayer* layer);
    void update(float dt) override;

    void YSpeedUpdate();
    void comfirmGameOver();
    void requestLaunch();
    void padTouched();

    void setVerticalSpeed(float v) { _verticalSpeed = v; }
    float getVerticalSpeed() const { return _verticalSpeed; }
    void setHorizontalSpeed(float v) { _horizontalSpeed = v; }
    float getHorizontalSpeed() const { return _horizontalSpeed; }
    int getJumpState() const { return _jumpState; }
    float getBounceSpeed() const { return _bounceSpeed; }
    float getFallStartHeight() const { return _fallStartHeight; }
    engine::Sprite* getBody() const { return _body; }
    engine::Size getBodySize() const;

protected:
    Jumper() = default;

private:
    bool isPlaying() const;
    void bounce();
    void playBody(std::initializer_list<const char*> frames, float seconds);

    JumpGameLayer* _layer = nullptr;  // the parent
    engine::Sprite* _body = nullptr;  // a child
    float _verticalSpeed = 0;
    float _horizontalSpeed = 0;
    int _jumpState = Jump::kJumpIdle;
    float _bounceSpeed = 0;
    float _fallStartHeight = 0;
};
