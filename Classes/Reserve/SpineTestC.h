// A bench layer for the dressing skeleton: it holds its "hug" animation (set, never stepped),
// and each touch takes one step of the display cycle and puts one of four dresses, drawn at
// random, into the slot "dress_5". Every animation report goes to the log.
//
//   SpineTestC::createScene()       a new scene holding one layer
//   SpineTestC::create() / init()   null / false when the layer or its skeleton cannot be made
//   onTouchBegan(touch, event)      display cycle, then a dress; claims every touch
//   menuCloseCallback(sender)       ends the application
//   getSkeleton()
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine

class SpineTestC : public engine::Layer {
public:
    static constexpr const char* kJson = "ipad/armature/skeleton_2.json";
    static constexpr const char* kAtlas = "ipad/armature/three.atlas";
    static constexpr const char* kAnimation = "hug";
    static constexpr const char* kDressSlot = "dress_5";
    static constexpr const char* kDressFormat = "dress_%d";
    static constexpr int kDressCount = 4;
    static constexpr float kSlowMotion = 0.3f;
    static constexpr float kSkeletonY = 200;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SpineTestC)
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void menuCloseCallback(engine::Ref* sender);

    engine::SkeletonAnimation* getSkeleton() const { return _skeleton; }

private:
    engine::SkeletonAnimation* _skeleton = nullptr;
};
