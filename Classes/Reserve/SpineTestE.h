// A bench layer that drives the runner skeleton with a crank: a handle the child turns around a
// circle of radius 150. Each counter-clockwise step moves the animation forward by 0.1 s per
// radian; a step that is not counter-clockwise both for the handle and for the finger is refused
// and the handle goes back. The handle always ends a step on the circle.
//
//   SpineTestE::createScene()                  a new scene holding one layer
//   SpineTestE::create() / init()              null / false when the layer, skeleton or handle cannot be made
//   didStartMovingSpriteWithTouch(h, touch)    remembers where the handle and the finger are
//   didMoveSpriteWithTouch(h, touch)           the crank step
//   the other four drag reports                nothing
//   signedAngle(from, to)                      counter-clockwise angle between two directions, radians
//   getSkeleton() / getHandle() / getCentre() / getRadius()
#pragma once

#include "AppFrame/KLTouchableSprite.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine

class SpineTestE : public engine::Layer, public KLTouchableSpriteDelegate {
public:
    static constexpr const char* kJson = "armature/spineboy.json";
    static constexpr const char* kAtlas = "armature/spineboy.atlas";
    static constexpr const char* kAnimation = "run";
    static constexpr const char* kHandlePicture = "ui_pbj_6.png";
    static constexpr float kSkeletonY = 200;
    static constexpr float kRadius = 150;
    static constexpr float kSecondsPerRadian = 0.1f;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SpineTestE)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void didStartMovingSpriteWithTouch(KLTouchableSprite* sprite, engine::Touch* touch) override;
    void didMoveSpriteWithTouch(KLTouchableSprite* sprite, engine::Touch* touch) override;
    void didEndMovingSpriteWithTouch(KLTouchableSprite* sprite, engine::Touch* touch) override;
    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;

    static float signedAngle(const engine::Vec2& from, const engine::Vec2& to);

    engine::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    KLTouchableSprite* getHandle() const { return _handle; }
    engine::Vec2 getCentre() const { return _centre; }
    float getRadius() const { return _radius; }

private:
    engine::Vec2 directionTo(const engine::Vec2& point) const;

    engine::SkeletonAnimation* _skeleton = nullptr;
    KLTouchableSprite* _handle = nullptr;
    engine::Vec2 _centre;
    float _radius = kRadius;
    engine::Vec2 _lastHandlePosition;
    engine::Vec2 _lastFingerPoint;
};
