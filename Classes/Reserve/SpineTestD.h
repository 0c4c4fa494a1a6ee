// A bench layer that drives the runner skeleton with a slider instead of the clock: a knob on a
// horizontal track near the bottom. Each step of the knob moves the animation forward by half a
// second per full track length, whichever way the knob goes; the knob sweeps to the right end,
// then back to the left end, and so on, and refuses moves against its current direction.
//
//   SpineTestD::createScene()       a new scene holding one layer
//   SpineTestD::create() / init()   null / false when the layer, skeleton or knob cannot be made
//   didStartMovingSprite(knob)      the slider step, on the touch-down
//   didMoveSprite(knob)             the slider step, after the knob followed the finger
//   didEndMovingSprite(knob)        nothing
//   toMiniMainPage(sender)          pushes the mini-game hub; toMini(sender): nothing
//   getSkeleton() / getKnob() / getMargin() / getDirection() / getProgress()
//
// The track runs from x = margin to x = W - margin (margin: half the knob's width, W: the design
// width). Progress is the knob's place on it, 0 to 1; the direction turns exactly at 1 and at 0.
#pragma once

#include "AppFrame/KLTouchableSprite.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class SkeletonAnimation;
}  // namespace engine

class SpineTestD : public engine::Layer, public KLTouchableSpriteDelegate {
public:
    enum Direction { kForward = 0, kBackward = 1 };

    static constexpr const char* kJson = "armature/spineboy.json";
    static constexpr const char* kAtlas = "armature/spineboy.atlas";
    static constexpr const char* kAnimation = "run";
    static constexpr const char* kKnobPicture = "pgu_ui_get_1.png";
    static constexpr float kSkeletonY = 200;
    static constexpr float kKnobY = 100;
    static constexpr float kSecondsPerSweep = 0.5f;
    static constexpr int kHubArgument = 4;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SpineTestD)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;
    void toMiniMainPage(engine::Ref* sender);
    void toMini(engine::Ref* sender);

    engine::SkeletonAnimation* getSkeleton() const { return _skeleton; }
    KLTouchableSprite* getKnob() const { return _knob; }
    float getMargin() const { return _margin; }
    int getDirection() const { return _direction; }
    float getProgress() const { return _progress; }

private:
    void sliderStep();
    float fractionAt(float x) const;

    engine::SkeletonAnimation* _skeleton = nullptr;
    KLTouchableSprite* _knob = nullptr;
    float _trackY = 0;
    float _margin = 0;
    int _direction = kForward;
    float _progress = 0;
    float _steppedProgress = 0;
    engine::Vec2 _lastKnobPosition;
};
