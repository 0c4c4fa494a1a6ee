/*
 * Moves a ball by its two speeds and turns it back at the top and side walls. Bricks flip the same
 * speeds from outside; _angle keeps the launch value through all bounces.
 */
#include "MiniGames/BreakOut/Ball.h"

#include <cmath>
#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BreakOut/BreakOutRules.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"

namespace BreakOut {

Ball* Ball::create(MiniGameBreakOutScene* game) {
    Ball* p = new (std::nothrow) Ball();
    if (p && p->initWithFile(MiniGameUtil::getBreakOutPath("qiu.png"))) {
        p->_game = game;
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

void Ball::launch(float radians) {
    _angle = radians;
    _hs = kBallSpeed * std::cos(radians);
    _vs = kBallSpeed * std::sin(radians);
}

void Ball::markLost() {
    _lost = true;
    setVisible(false);
}

MiniGamePlayProtocol::MiniGameActor::Step Ball::stepFrame() {
    if (_game && _game->isPlaying() && !_lost) SetBallPostion();
    return Step::Stay;
}

void Ball::SetBallPostion() {
    const BreakOutField& f = _game->getField();
    const float halfW = f.ball.width / 2;
    const float halfH = f.ball.height / 2;
    engine::Vec2 p = getPosition();
    // The next place is tested before moving, and a hit puts the ball against the wall for this
    // frame. Top and sides are tested separately, so a corner turns both speeds.
    if (p.y + _vs > f.top - halfH) {
        p.y = f.top - halfH;
        _vs = -_vs;
    } else {
        p.y += _vs;
    }
    if (p.x + _hs < f.left + halfW) {
        p.x = f.left + halfW;
        _hs = -_hs;
    } else if (p.x + _hs > f.right - halfW) {
        p.x = f.right - halfW;
        _hs = -_hs;
    } else {
        p.x += _hs;
    }
    // The floor does not bounce: the ball is lost once its centre is under the bar's top edge.
    if (p.y < f.bar.height) _game->loseBall(this);
    setPosition(p);
}

}  // namespace BreakOut
