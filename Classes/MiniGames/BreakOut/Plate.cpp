#include "MiniGames/BreakOut/Plate.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BreakOut/Ball.h"
#include "MiniGames/BreakOut/BreakOutRules.h"
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"

namespace BreakOut {

Plate* Plate::create(MiniGameBreakOutScene* game) {
    Plate* p = new (std::nothrow) Plate();
    if (p && p->initWithFile(MiniGameUtil::getBreakOutPath("hengtiao.png"))) {
        p->_game = game;
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// The sign of the vertical speed flips rather than being forced upward, so a ball that meets the
// paddle while rising (after a sideways paddle move) goes down again.
MiniGamePlayProtocol::MiniGameActor::Step Plate::stepFrame() {
    if (!_game || !_game->isPlaying()) return Step::Stay;
    const engine::Rect box = getBoundingBox();
    const float topEdge = getPositionY() + _game->getField().paddle.height / 2;
    const float lift = kPaddleBounceLift * _game->getField().ball.height;
    for (Ball* ball : _game->getBalls()) {
        if (ball->isLost() || !ball->getBoundingBox().intersectsRect(box)) continue;
        if (ball->getPositionY() > topEdge) {
            ball->flipVertical();
            ball->setPositionY(ball->getPositionY() + lift);
        } else {
            _game->loseBall(ball);
        }
    }
    return Step::Stay;
}

}  // namespace BreakOut
