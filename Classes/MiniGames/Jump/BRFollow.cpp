/*
 * Moves the jump game's layer opposite to the climbing figure and lets the sky and backdrop trail
 * behind it. create() sets the base class up and then moves its follow point; step() uses that
 * point and the base class's boundaries each frame.
 */
#include "MiniGames/Jump/BRFollow.h"

#include <algorithm>
#include <new>

#include "MiniGames/Jump/JumpRules.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
float clampTo(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
}  // namespace

BRFollow* BRFollow::create(Node* figure, const Rect& worldRect) {
    BRFollow* f = new (std::nothrow) BRFollow();
    if (f && f->initWithTarget(figure, worldRect)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

bool BRFollow::initWithTarget(Node* figure, const Rect& worldRect) {
    if (!Follow::initWithTarget(figure, worldRect)) return false;
    const Size win = Director::getInstance()->getWinSize();
    setHalfScreenSize(Vec2(win.width * Jump::kFollowXOfWidth, win.height * Jump::kFollowYOfHeight));
    return true;
}

void BRFollow::setBackdrops(Node* sky, Node* backdrop) {
    _sky = sky;
    _backdrop = backdrop;
}

void BRFollow::step(double) {
    if (!_target || !_followed) return;
    const Vec2 f = _followed->getPosition();
    if (_boundarySet) {
        // Leaves the sky and backdrop where they are as well.
        if (_boundaryFullyCovered) return;
        // With a follow height of 400 and the figure at 700 the layer's y goes to -300, unless a
        // boundary holds it.
        _target->setPosition(clampTo(f.x, _leftBoundary, _rightBoundary),
                             clampTo(_halfScreenSize.y - f.y, _bottomBoundary, _topBoundary));
    } else {
        _target->setPosition(_halfScreenSize - f);
    }
    // Read back after clamping, so the sky and backdrop stop when the layer stops at a boundary.
    const Vec2 layer = _target->getPosition();
    const Vec2 behind(layer.x, layer.y * Jump::kBackdropParallax);
    if (_sky) _sky->setPosition(behind);
    if (_backdrop) _backdrop->setPosition(behind);
}
