// A bench layer for the sample runner skeleton: walk, then a queue of jumps and runs mixed
// 0.2 s apart, every animation report in the log, a picture that rides on the gun's tip bone,
// and a touch that cycles the bone overlay and slow motion. The skeleton itself is never stepped.
//
//   SpineTestA::createScene()       a new scene holding one layer
//   SpineTestA::create() / init()   null / false when the layer or its skeleton cannot be made
//   update(dt)                      the follower takes the tip bone's place and turn
//   onTouchBegan(touch, event)      one step of the display cycle; claims every touch
//   menuCloseCallback(sender)       ends the application
//   getSkeleton() / getTipBone() / getFollower()
//
// Display cycle: plain (bones off, speed 1) -> bones shown -> bones shown at 0.3 -> plain.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
class SkeletonAnimation;
namespace skeleton {
class Bone;
}
}  // namespace engine

class SpineTestA : public engine::Layer {
public:
    static constexpr const char* kJson = "ipad/armature/spineboy.json";
    static constexpr const char* kAtlas = "ipad/armature/spineboy.atlas";
    static constexpr const char* kTipBoneName = "gunTip";
    static constexpr const char* kFollowerPicture = "HelloWorld.png";
    static constexpr float kSkeletonScale = 0.5f;
    static constexpr float kFollowerScale = 0.5f;
    static constexpr float kMix = 0.2f;
    static constexpr float kSlowMotion = 0.3f;
    static constexpr float kSkeletonY = 200;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SpineTestA)
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void menuCloseCallback(engine::Ref* sender);

    engine::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    engine::skeleton::Bone* getTipBone() const { return _tipBone; }
    engine::Sprite* getFollower() const { return _follower; }

private:
    engine::SkeletonAnimation* _skeleton = nullptr;
    engine::skeleton::Bone* _tipBone = nullptr;
    engine::Sprite* _follower = nullptr;
};
