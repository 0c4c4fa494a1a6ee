/*
 * Moves the figure by adding a speed to its position once a frame, with gravity taken off the
 * speed first. Until launch, a fall at the bounce speed stands for hitting the ground; in flight
 * there is no ground, and only padTouched turns a fall into a rise. The fall check runs after the
 * motion because it relies on the fall height recorded there. No code here leaves the in-flight
 * state, so a figure is launched once.
 */
#include "MiniGames/Jump/Jumper.h"

#include <cmath>
#include <new>

#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Jump/JumpGameLayer.h"
#include "MiniGames/Jump/JumpRules.h"
#include "MiniGames/Protocol/MiniGamePlayState.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace Jump;

namespace {

constexpr const char* kBodyPicture = "dh1.png";
constexpr const char* kBounceSound = "WhackBoo_normal.mp3";

std::string picture(const char* name) { return MiniGameUtil::getJumpPath(name); }

}  // namespace

Jumper* Jumper::create(JumpGameLayer* layer) {
    Jumper* j = new (std::nothrow) Jumper();
    if (j && j->initWithLayer(layer)) {
        j->autorelease();
        return j;
    }
    delete j;
    return nullptr;
}

bool Jumper::initWithLayer(JumpGameLayer* layer) {
    if (!Sprite::init() || !layer) return false;
    _layer = layer;
    _body = Sprite::create(picture(kBodyPicture));
    if (!_body) return false;
    addChild(_body);
    _verticalSpeed = kIdleBounce;
    _bounceSpeed = kIdleBounce;
    playBody({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, kFrameSeconds);
    scheduleUpdate();
    return true;
}

Size Jumper::getBodySize() const { return _body->getContentSize(); }

bool Jumper::isPlaying() const {
    const JumpPlayDelegate* play = _layer->getPlay();
    return play && play->playState() == MiniGamePlayProtocol::kPlayPlaying;
}

void Jumper::update(float) {
    if (!isPlaying()) return;
    YSpeedUpdate();
    comfirmGameOver();
}

void Jumper::YSpeedUpdate() {
    _verticalSpeed -= kGravity;
    if (_jumpState == kJumpInFlight) {
        // Zero means "not falling", so the height is taken only in the first falling frame, before
        // the move, and cleared once the speed is no longer negative. Each fall is thus measured
        // from its own top.
        if (_verticalSpeed < 0 && _fallStartHeight == 0) _fallStartHeight = getPositionY();
        if (_verticalSpeed >= 0) _fallStartHeight = 0;
    } else if (_verticalSpeed <= -_bounceSpeed) {
        bounce();
        // From 16 the speeds 15.5 down to -15.5 add up to zero, so the idle figure is back at its
        // starting height when -16 is reached. Moving in this frame too would sink it at every
        // bounce.
        return;  // the bounce frame does not move the figure
    }
    const float y = getPositionY() + _verticalSpeed;
    const float x = jumpWrapX(getPositionX() + _horizontalSpeed, _layer->getDesignSize().width);
    setPosition(x, y);
    if (JumpPlayDelegate* play = _layer->getPlay()) play->figureClimbed(y);
}

void Jumper::bounce() {
    if (_jumpState == kJumpLaunchRequested) {
        // Raised for good: from now on a pad throws the figure up at 18 instead of 16, while the
        // launch itself starts at 36.
        _bounceSpeed = kLaunchBounce;
        _verticalSpeed = kLaunchSpeed;
        _jumpState = kJumpInFlight;
    } else {
        _verticalSpeed = _bounceSpeed;
        playBody({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, kFrameSeconds);
    }
    playMiniGameEffect(kBounceSound);
}

void Jumper::comfirmGameOver() {
    if (_jumpState != kJumpInFlight || _fallStartHeight == 0) return;
    // With a design height of 960, a fall begun at 1500 ends the play once the figure is below
    // 540.
    const float fallLimit = kFallLimitOfHeight * _layer->getDesignSize().height;
    if (std::fabs(getPositionY() - _fallStartHeight) > fallLimit && isPlaying()) {
        if (JumpPlayDelegate* play = _layer->getPlay()) play->figureFellTooFar();
    }
}

void Jumper::requestLaunch() {
    // Repeated taps change nothing, and waiting for the bounce makes the launch start from the
    // idle height.
    if (_jumpState == kJumpIdle) _jumpState = kJumpLaunchRequested;
}

void Jumper::padTouched() {
    // A figure rising at 25 keeps its 25; one falling at -3 leaves at 18.
    if (_verticalSpeed < _bounceSpeed) _verticalSpeed = _bounceSpeed;
    playBody({"dh5.png", "dh4.png", "dh5.png"}, kPadHitFrameSeconds);
    playMiniGameEffect(kBounceSound);
}

void Jumper::playBody(std::initializer_list<const char*> frames, float seconds) {
    Animation* animation = Animation::create();
    for (const char* f : frames) animation->addSpriteFrameWithFile(picture(f));
    animation->setDelayPerUnit(seconds);
    Action* play = Animate::create(animation);
    play->setTag(kBodyAnimationTag);
    _body->stopActionByTag(kBodyAnimationTag);
    _body->runAction(play);
}
