// What falls from a brick and what it gives: the extra-ball item ("daoju3.png"), the rocket item
// ("daoju1.png") and the rocket itself ("daoju2.png"), which rides on the paddle until a touch
// launches it straight up through the wall.
//
//   PropElement::create(game, kind)   kind kPropExtraBall, kPropRocketItem or kPropRocket
//   fallFrom(position)                shown and falling at 3 points a frame
//   launch()                          a riding rocket flies
//   RocketProcess()                   one frame of the rocket; false once it has left the field
//   getKind / getSpeed / isActive / getRocketState
#pragma once

#include "MiniGames/BreakOut/BreakOutRules.h"
#include "MiniGames/Protocol/MiniGameActor.h"

class MiniGameBreakOutScene;

namespace BreakOut {

class PropElement : public MiniGamePlayProtocol::MiniGameActor {
public:
    static PropElement* create(MiniGameBreakOutScene* game, PropKind kind);

    void fallFrom(const engine::Vec2& position);
    void launch();
    bool RocketProcess();

    PropKind getKind() const { return _kind; }
    float getSpeed() const { return _speed; }
    bool isActive() const { return _active; }
    RocketState getRocketState() const { return _rocketState; }

protected:
    PropElement() = default;
    Step stepFrame() override;

private:
    void fall();

    MiniGameBreakOutScene* _game = nullptr;  // the parent
    PropKind _kind = kPropNone;
    float _speed = 0;
    bool _active = false;
    RocketState _rocketState = kRocketNone;
};

}  // namespace BreakOut
