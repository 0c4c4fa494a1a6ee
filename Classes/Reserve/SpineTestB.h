// A bench layer for the swimmer skeleton in the skin "rw1": it idles in the water, and four text
// buttons, one per stroke, put it back in its set-up pose and play that stroke in a loop. The
// skeleton runs on its own per-frame update; every animation report goes to the log.
//
//   SpineTestB::createScene()            a new scene holding one layer
//   SpineTestB::create() / init()        null / false when the layer or its skeleton cannot be made
//   menuChangeClothesCallback(sender)    the stroke of the sender's tag (0 to 3); other tags: none
//   strokeForTag(tag)                    that stroke's animation name, or null
//   getSkeleton() / getStrokeMenu()
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Scene;
class SkeletonAnimation;
}  // namespace engine

class SpineTestB : public engine::Layer {
public:
    static constexpr const char* kJson = "Skeletal_animation/swim/skeleton.json";
    static constexpr const char* kAtlas = "Skeletal_animation/swim/swim.atlas";
    static constexpr const char* kSkin = "rw1";
    static constexpr const char* kIdle = "yongyi_0_normal";
    static constexpr float kSkeletonY = 300;
    static constexpr float kButtonSize = 32;
    static constexpr float kButtonPadding = 20;
    static constexpr float kMenuBelowTop = 140;
    static constexpr int kMenuZ = 1;
    static constexpr int kStrokeCount = 4;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SpineTestB)
    bool init() override;
    void menuChangeClothesCallback(engine::Ref* sender);
    static const char* strokeForTag(int tag);

    engine::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    engine::Menu* getStrokeMenu() const { return _menu; }

private:
    engine::SkeletonAnimation* _skeleton = nullptr;
    engine::Menu* _menu = nullptr;
};
