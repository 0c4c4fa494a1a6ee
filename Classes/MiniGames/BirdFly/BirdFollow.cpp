/*
 * Moves the play layer with the followed bird, then shifts the backdrop from the layer's new
 * place, so both change in the same frame.
 */
#include "MiniGames/BirdFly/BirdFollow.h"

#include <new>

#include "MiniGames/BirdFly/BirdFlyRules.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

BirdFollow* BirdFollow::create(Node* followed, const Rect& worldRect) {
    BirdFollow* f = new (std::nothrow) BirdFollow();
    if (f && f->initWithTarget(followed, worldRect)) {
        f->autorelease();
        return f;
    }
    delete f;
    return nullptr;
}

bool BirdFollow::initWithTarget(Node* followed, const Rect& worldRect) {
    if (!Follow::initWithTarget(followed, worldRect)) return false;
    const Size win = Director::getInstance()->getWinSize();
    setHalfScreenSize(Vec2(win.width * BirdFly::kFollowXOfWidth, win.height * BirdFly::kFollowYOfHeight));
    return true;
}

void BirdFollow::step(double dt) {
    Follow::step(dt);
    // Without a backdrop the plain follow still works. A ground x of -400 puts the backdrop at
    // -100; y is copied unscaled.
    if (!_target || !_middleLayer) return;
    const Vec2 ground = _target->getPosition();
    _middleLayer->setPosition(ground.x * BirdFly::kMiddleLayerParallax, ground.y);
}
