/*
 * Lets a brick test itself against the balls, then the rocket, and report its own end to the game.
 * Only a ball hit goes through CreateProp, which gathers supplies and slots for breakOutDropChoice
 * and hands the chosen kind to dropItem. The game counts the brick before the step returns Leave.
 */
#include "MiniGames/BreakOut/Brick.h"

#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/BreakOutRules.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/BreakOut/PropElement.h"

namespace BreakOut {

namespace {
constexpr int kDropPercentMax = 99;
}

Brick* Brick::create(MiniGameBreakOutScene* game, const std::string& picture) {
    Brick* p = new (std::nothrow) Brick();
    if (p && p->initWithFile(picture)) {
        p->_game = game;
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// One ball at most breaks a brick in a frame: the first made that touches it.
MiniGamePlayProtocol::MiniGameActor::Step Brick::stepFrame() {
    if (!_game || !_game->isPlaying()) return Step::Stay;
    const engine::Rect box = getBoundingBox();
    const float halfH = _game->getField().brick.height / 2;
    for (Ball* ball : _game->getBalls()) {
        // Lost balls stay in the list, hidden where they fell, so they must be skipped.
        if (ball->isLost() || !ball->getBoundingBox().intersectsRect(box)) continue;
        const float y = ball->getPositionY();
        // The ball's centre decides the side that was hit. For a brick 40 high centred at 500, a
        // ball at 525 flips its vertical speed and one at 515 its horizontal speed.
        if (y > getPositionY() + halfH || y < getPositionY() - halfH) {
            ball->flipVertical();
        } else {
            ball->flipHorizontal();
        }
        CreateProp();
        _game->brickBroken();
        return Step::Leave;
    }
    if (HitRockrt()) {
        _game->brickBroken();
        return Step::Leave;
    }
    return Step::Stay;
}

bool Brick::HitRockrt() const {
    const PropElement* rocket = _game->getRocket();
    return _game->isRocketOnField() && rocket && rocket->getRocketState() == kRocketFlying &&
           rocket->getBoundingBox().intersectsRect(getBoundingBox());
}

void Brick::CreateProp() {
    if (!(getPositionY() < _game->getField().dropLine)) return;
    // Leaving before the draw means no random number is used up when nothing is left to fall.
    if (_game->getExtraBallsLeft() <= 0 && _game->getRocketsLeft() <= 0) return;
    const int r = createRandomInt(0, kDropPercentMax);
    BreakOutDrops drops;
    drops.extraBallsLeft = _game->getExtraBallsLeft();
    drops.rocketsLeft = _game->getRocketsLeft();
    drops.extraBallSlotFree = !_game->getExtraBallItem()->isActive();
    // The rocket slot also stays taken while a rocket is on the field, because addRocket turns a
    // second one away.
    drops.rocketSlotFree = !_game->getRocketItem()->isActive() && !_game->isRocketOnField();
    const PropKind kind = breakOutDropChoice(r, drops);
    if (kind != kPropNone) _game->dropItem(kind, getPosition());
}

}  // namespace BreakOut
