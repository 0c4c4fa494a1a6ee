// The ultrasound examination screen. Scan lines scroll down over the scanner picture; a small
// joystick steers the probe 4 points a frame while its knob is pushed off centre; the first time
// the probe reaches the examined area a picture of the find grows in. A machine sound repeats
// while the joystick is held, each round played out in full; the release stops them all. Its back button pops the scene, so it is pushed over another.
//
//   NV_BUltrasoundTestScene::scene()       background, this layer and its three member layers
//   create() / init()                      the layout; false when a picture is missing
//   updateJingZiPosition(dt)               the probe step (every 1/60 s)
//   diancipingmuCallback(node)             one scan-line strip's next lap
//   didStartMovingSprite / didMoveSprite / didEndMovingSprite   the joystick knob
//   soundYaoganSchedule(dt)                the machine sound's next round
//   onClickBack(sender)                    pops the running scene
//   targetArea()                           the examined area, in the probe layer's space
//   getProbe() / getProbeTwin() / getKnob() / getJoystickBase() / getFind() / isFindPending()
//   getBackLayer() / getProbeLayer() / getControlsLayer() / getBackItem()
#pragma once

#include "AppFrame/JXBaseScene.h"
#include "AppFrame/KLTouchableSprite.h"
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Layer;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class NV_BUltrasoundTestScene : public JXBaseScene, public KLTouchableSpriteDelegate {
public:
    static constexpr float kProbeStep = 4;         // points a frame on each pushed axis
    static constexpr float kKnobDeadZone = 7.75f;  // knob offset below which an axis stays
    static constexpr float kKnobRadius = 20.5f;    // the knob never leaves this circle
    static constexpr float kProbeInterval = 1.0f / 60.0f;
    static constexpr float kSoundInterval = 1.5f;
    static constexpr float kScanSeconds = 0.5f;
    static constexpr float kKnobReturnSeconds = 0.3f;
    static constexpr float kFindDelay = 0.3f;
    static constexpr float kFindGrowSeconds = 0.3f;
    static constexpr const char* kSound = "machine1.mp3";
    static constexpr const char* kEventName = "NV_BUltrasoundTestScene";

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(NV_BUltrasoundTestScene)
    bool init() override;
    ~NV_BUltrasoundTestScene() override;

    void updateJingZiPosition(float dt);
    void diancipingmuCallback(engine::Node* node);
    void onClickBack(engine::Ref* sender);
    void soundYaoganSchedule(float dt);
    void initThroatInfo() {}
    void initXueXiBao() {}

    void didStartMovingSprite(KLTouchableSprite* sprite) override;
    void didMoveSprite(KLTouchableSprite* sprite) override;
    void didEndMovingSprite(KLTouchableSprite* sprite) override;

    engine::Rect targetArea() const;
    engine::Sprite* getProbe() const { return _probe; }
    engine::Sprite* getProbeTwin() const { return _probeTwin; }
    engine::Sprite* getJoystickBase() const { return _joystickBase; }
    KLTouchableSprite* getKnob() const { return _knob; }
    engine::Sprite* getFind() const { return _find; }
    bool isFindPending() const { return _findPending; }
    engine::Layer* getBackLayer() const { return _backLayer.get(); }
    engine::Layer* getProbeLayer() const { return _probeLayer.get(); }
    engine::Layer* getControlsLayer() const { return _controlsLayer.get(); }
    engine::MenuItemImage* getBackItem() const { return _backItem; }

protected:
    NV_BUltrasoundTestScene() = default;

private:
    bool layOut();
    bool startScanLines();
    engine::Vec2 baseWorld() const;
    engine::Vec2 knobWorld() const;
    void playMachineSound();

    engine::RefPtr<engine::Layer> _backLayer;
    engine::RefPtr<engine::Layer> _probeLayer;
    engine::RefPtr<engine::Layer> _controlsLayer;
    engine::Sprite* _reference = nullptr;
    engine::Size _design;
    engine::Sprite* _probe = nullptr;
    engine::Sprite* _joystickBase = nullptr;
    engine::Sprite* _probeTwin = nullptr;
    KLTouchableSprite* _knob = nullptr;
    engine::Vec2 _knobPoint;
    engine::MenuItemImage* _backItem = nullptr;
    std::vector<unsigned> _holdSounds;  // every round started during the current hold
    bool _findPending = false;
    engine::Sprite* _find = nullptr;
};
