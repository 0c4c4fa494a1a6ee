/*
 * Turns a handle's circular drag into animation time. The touch-down stores the handle and finger
 * positions, and each move compares them with the new ones as directions from the centre. The move
 * then puts the handle on the circle, advances the skeleton if the turn counts, and stores both
 * positions for the next comparison.
 */
#include "Reserve/SpineTestE.h"

#include <cfloat>
#include <cmath>

#include "AppFrame/JXUtilities.h"
#include "Reserve/SkeletonBenchKit.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

Scene* SpineTestE::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (SpineTestE* layer = SpineTestE::create()) scene->addChild(layer);
    return scene;
}

bool SpineTestE::init() {
    if (!Layer::init()) return false;
    _skeleton = SkeletonAnimation::createWithFile(kJson, kAtlas, 1);
    if (!_skeleton) return false;
    installSkeletonLogListeners(_skeleton);
    _skeleton->setAnimation(0, kAnimation, true);
    _skeleton->advance(0);
    const Size win = Director::getInstance()->getWinSize();
    _skeleton->setPosition(Vec2(win.width / 2, kSkeletonY));
    addChild(_skeleton);

    _handle = KLTouchableSprite::create(kHandlePicture);
    if (!_handle) return false;
    _handle->setPosition(Vec2(win.width / 2, win.height / 2));
    _handle->setDelegate(this);
    addChild(_handle);

    // the handle starts at the top of its circle
    _centre = Vec2(_handle->getPositionX(), _handle->getPositionY() - kRadius);
    _radius = kRadius;
    _lastHandlePosition = _handle->getPosition();
    _lastFingerPoint = _lastHandlePosition;
    return true;
}

void SpineTestE::onEnter() { Layer::onEnter(); }
void SpineTestE::onExit() { Layer::onExit(); }

Vec2 SpineTestE::directionTo(const Vec2& point) const {
    const Vec2 d = point - _centre;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A point on the centre has no direction; the zero vector makes signedAngle return 0, so such
    // a step is refused.
    return length > 0 ? Vec2(d.x / length, d.y / length) : Vec2::ZERO;
}

// The cross product gives the sign: from (1, 0) to (0, 1) it is 1 and the dot product 0, so the
// angle is +1.571. Results lie within half a turn, so 200 degrees counter-clockwise reads as -160.
float SpineTestE::signedAngle(const Vec2& from, const Vec2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    const float angle = std::atan2(cross, dot);
    return std::fabs(angle) < FLT_EPSILON ? 0.0f : angle;
}

void SpineTestE::didStartMovingSpriteWithTouch(KLTouchableSprite*, Touch* touch) {
    if (!_handle) return;
    _lastHandlePosition = _handle->getPosition();
    _lastFingerPoint = JXUtilities::getPointInParentNode(touch, getParent() ? getParent() : this);
}

void SpineTestE::didMoveSpriteWithTouch(KLTouchableSprite*, Touch* touch) {
    if (!_handle) return;
    // The handle has already been dragged when this runs, so a is its old direction and b its new
    // one; c and d are the same for the finger.
    const Vec2 a = directionTo(_lastHandlePosition);
    const Vec2 b = directionTo(_handle->getPosition());
    const Vec2 c = directionTo(_lastFingerPoint);
    const Vec2 finger = JXUtilities::getPointInParentNode(touch, getParent() ? getParent() : this);
    const Vec2 d = directionTo(finger);

    const float handleTurn = signedAngle(a, b);
    const float fingerTurn = signedAngle(c, d);
    if (handleTurn > 0 && fingerTurn > 0) {
        // Only b's direction is used, so a handle dragged off the circle is pulled back onto it. A
        // quarter turn from the top has a = (0, 1) and b = (-1, 0), a turn of 1.571, and advances
        // about 0.157 s.
        _handle->setPosition(_centre + b * _radius);
        if (_skeleton) _skeleton->advance(std::fabs(handleTurn) * kSecondsPerRadian);
    } else {
        _handle->setPosition(_centre + a * _radius);
    }
    _lastHandlePosition = _handle->getPosition();
    // The finger point moves on even after a refused step, so the next finger turn is measured
    // from where the finger is now.
    _lastFingerPoint = finger;
}

void SpineTestE::didEndMovingSpriteWithTouch(KLTouchableSprite*, Touch*) {}
void SpineTestE::didStartMovingSprite(KLTouchableSprite*) {}
void SpineTestE::didMoveSprite(KLTouchableSprite*) {}
void SpineTestE::didEndMovingSprite(KLTouchableSprite*) {}
