/*
 * Moves the bird by a fixed step per update call and ignores the elapsed time, so its speeds are
 * distances per frame. Each update first moves the bird by its flight state, then checks ceiling
 * and ground, reaching the scene through the layer. Others steer it only by changing its speeds or
 * state between updates.
 */
#include "MiniGames/BirdFly/Bird.h"

#include <new>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BirdFly/BirdFlyGameLayer.h"
#include "MiniGames/BirdFly/BirdFlyRules.h"
#include "MiniGames/Protocol/MiniGamePlayState.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;
using namespace BirdFly;

namespace {

constexpr const char* kFlapFrames[] = {"n1.png", "n2.png", "n3.png"};
constexpr const char* kStruckPicture = "n4.png";

std::string picture(const std::string& name) { return MiniGameUtil::getBirdFlyPath(name); }

}  // namespace

Bird* Bird::create(BirdFlyGameLayer* layer) {
    Bird* b = new (std::nothrow) Bird();
    if (b && b->initWithLayer(layer)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool Bird::initWithLayer(BirdFlyGameLayer* layer) {
    if (!Sprite::init() || !layer) return false;
    _layer = layer;
    _picture = Sprite::create(picture(kFlapFrames[0]));
    if (!_picture) return false;
    addChild(_picture);
    Animation* flap = Animation::create();
    for (const char* f : kFlapFrames) flap->addSpriteFrameWithFile(picture(f));
    flap->setDelayPerUnit(kFrameSeconds);
    Action* flapping = RepeatForever::create(Animate::create(flap));
    flapping->setTag(kFlapTag);
    _picture->runAction(flapping);
    _horizontalSpeed = kCruiseSpeed;
    _flightState = kBirdCruising;
    scheduleUpdate();
    return true;
}

// Measured on the child picture, since the bird sprite itself carries none.
Size Bird::getBirdSize() const { return _picture->getContentSize(); }

void Bird::update(float) {
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    switch (_flightState) {
        case kBirdCruising: setPositionX(getPositionX() + _horizontalSpeed); break;
        case kBirdFlying:
            // Gravity comes off first, so the step already uses the new speed: with gravity 1, a
            // speed of 5 becomes 4 and the bird climbs 4.
            _verticalSpeed -= kGravity;
            setPosition(getPositionX() + _horizontalSpeed, getPositionY() + _verticalSpeed);
            break;
        default: break;
    }
}

void Bird::comfirmGameOver() {
    const float halfHeight = getBirdSize().height / 2;
    const float y = getPositionY();
    // The position is not clamped. Ending the held climb is enough, because gravity then brings
    // the bird down.
    if (y > Director::getInstance()->getWinSize().height - kCeilingMargin - halfHeight) {
        _layer->setRising(false);
        return;
    }
    BirdFlyPlayDelegate* play = _layer->getPlay();
    // Looks one step ahead, so the bird stops before sinking in: with half height 20, y 30 and
    // speed -12, 18 is below 20 and it stays at 30.
    if (y + _verticalSpeed < halfHeight && play && play->playState() == MiniGamePlayProtocol::kPlayPlaying) {
        _flightState = kBirdDown;
        stopFlapping();
        play->birdTouchedDown();
    }
}

void Bird::takeOff() {
    _flightState = kBirdFlying;
    _horizontalSpeed = kFlightSpeed;
    _verticalSpeed = kTakeOffLift;
}

void Bird::struckByStorm() {
    stopFlapping();
    _picture->setTexture(picture(kStruckPicture));
    // The flight state stays kBirdFlying, so gravity still pulls the bird down to the ground,
    // which ends the play.
    _horizontalSpeed = 0;
}

void Bird::stopFlapping() { _picture->stopActionByTag(kFlapTag); }
