// The line and its hook: they swing like a pendulum between -60 and 60 degrees, a touch casts
// the hook along the current angle, and it is reeled back in when it leaves the screen or
// catches something. The sprites are children of the game scene; this object only moves them.
//
//   FishingHook(line, hook, pivot, s, width)   both sprites anchored (0.5, 1), placed at rest
//   cast()                 from a swing: casting; false (nothing changes) while the hook is out
//   step()                 one played frame; true in the frame the reel comes back in
//   takeCatch(reelSpeed)   a catch is on: reel in at that speed
//   isOut()                casting or reeling: a catch can be taken
//   state / angle / lineScale / reelSpeed / hasCatch / swingBeforeCast / restY / hookBox
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

class FishingHook {
public:
    enum State { SwingingUp = 0, SwingingDown = 1, Casting = 2, Reeling = 3 };

    FishingHook(engine::Sprite* line, engine::Sprite* hook, const engine::Vec2& pivot, int sizeFactor, float width);

    bool cast();
    bool step();
    void takeCatch(float reelSpeed);

    int state() const { return _state; }
    bool isOut() const { return _state == Casting || _state == Reeling; }
    float angle() const { return _angle; }
    float lineScale() const { return _lineScale; }
    float reelSpeed() const { return _reelSpeed; }
    bool hasCatch() const { return _hasCatch; }
    int swingBeforeCast() const { return _swingBeforeCast; }
    float restY() const { return _restY; }
    const engine::Vec2& pivot() const { return _pivot; }
    float hookHeight() const { return _hookSize.height; }
    engine::Vec2 hookPosition() const;
    engine::Rect hookBox() const;

private:
    void place();

    engine::Sprite* _line;
    engine::Sprite* _hook;
    engine::Vec2 _pivot;
    engine::Size _hookSize;
    float _lineHeight;
    float _restY;
    float _width;
    int _s;
    int _state = SwingingUp;
    int _swingBeforeCast = SwingingUp;
    float _angle = 0.0f;
    float _lineScale;
    float _reelSpeed;
    bool _hasCatch = false;
};
