/*
 * Moves the pieces that fall or fly in the brick breaker and tells the game what became of them.
 * An item stays idle until fallFrom() makes it active; then the frame step lowers it and tests it
 * against the paddle. A rocket goes through RocketProcess() instead, following the paddle until
 * launch(). While the play is not running, the step moves nothing.
 */
#include "MiniGames/BreakOut/PropElement.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/BreakOut/Plate.h"

namespace BreakOut {

namespace {

const char* pictureOf(PropKind kind) {
    switch (kind) {
        case kPropExtraBall: return "daoju3.png";
        case kPropRocketItem: return "daoju1.png";
        case kPropRocket: return "daoju2.png";
        case kPropNone: break;
    }
    return nullptr;
}

}  // namespace

PropElement* PropElement::create(MiniGameBreakOutScene* game, PropKind kind) {
    const char* name = pictureOf(kind);
    if (!name) return nullptr;
    PropElement* p = new (std::nothrow) PropElement();
    if (p && p->initWithFile(MiniGameUtil::getBreakOutPath(name))) {
        p->_game = game;
        p->_kind = kind;
        // Items keep the state kRocketNone, so launch() has no effect on them, and their speed
        // stays 0 until fallFrom() sets it.
        if (kind == kPropRocket) {
            p->_speed = kRocketSpeed;
            p->_rocketState = kRocketRiding;
        }
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

void PropElement::fallFrom(const engine::Vec2& position) {
    setPosition(position);
    setVisible(true);
    _active = true;
    _speed = kItemFallSpeed;
}

void PropElement::launch() {
    if (_rocketState == kRocketRiding) _rocketState = kRocketFlying;
}

// Items fall only while a ball is in play, and like everything else only while the play runs.
MiniGamePlayProtocol::MiniGameActor::Step PropElement::stepFrame() {
    if (!_game || !_game->isPlaying()) return Step::Stay;
    if (_kind == kPropRocket) return RocketProcess() ? Step::Stay : Step::Leave;
    if (_active && _game->getBallsLeft() >= 1) fall();
    return Step::Stay;
}

bool PropElement::RocketProcess() {
    const BreakOutField& f = _game->getField();
    if (_rocketState == kRocketRiding) {
        setPositionX(_game->getPaddle()->getPositionX());
    } else if (_rocketState == kRocketFlying) {
        // The height is tested before the move, so the rocket is reported one frame after the step
        // that carries it past the line. The false result becomes Step::Leave in stepFrame().
        if (getPositionY() > f.top + kRocketExitOfHeight * f.height) {
            _active = false;
            _game->rocketLeft();
            return false;
        }
        setPositionY(getPositionY() + _speed);
    }
    return true;
}

// An item that is not caught falls on below the field and stays active: no item of its kind
// falls again in this play.
void PropElement::fall() {
    setPositionY(getPositionY() - _speed);
    Plate* paddle = _game->getPaddle();
    // Overlap alone is not enough: an item already sunk below the catch line is missed even if it
    // still touches the paddle.
    if (getBoundingBox().intersectsRect(paddle->getBoundingBox()) &&
        getPositionY() > kCatchLineOfPaddle * _game->getField().paddle.height) {
        _active = false;
        setVisible(false);
        _game->itemCaught(this);
    }
}

}  // namespace BreakOut
