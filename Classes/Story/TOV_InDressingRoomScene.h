// The opening of stage 2, without input: on the dressing-room background the mother walks in from
// the right to the middle of the window, stands a moment, and the dressing room fades in.
//
//   TOV_InDressingRoomScene::createScene()   the scene: walk-in, background, walker, overlay (z 14)
//   TOV_InDressingRoomScene::create()        the layer (null when the scene base fails)
//   private: InitWalk() (background, mother, the walk), WalkEnd() (she stops and freezes; the
//   change follows 0.2 s later), WalkEndCallback() (the dressing room through a 0.2 s fade), the
//   mother's four listeners (they change nothing); tests reach her through TOV_InDressingRoomSceneProbe
#pragma once

#include "AppFrame/JXBaseScene.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class TOV_InDressingRoomScene : public JXBaseScene {
public:
    static constexpr float kWalkSeconds = 1.8f;
    static constexpr float kStandSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kMotherScale = 0.75f;
    static constexpr float kWalkHeight = 230;
    static constexpr float kStartOfWidth = 0.7f;
    static constexpr float kStopOfWidth = 0.5f;
    static constexpr int kOverlayZ = 14;

    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TOV_InDressingRoomScene)
    ~TOV_InDressingRoomScene() override;
    bool init() override;
    void onEnter() override;

protected:
    TOV_InDressingRoomScene() = default;

private:
    friend struct TOV_InDressingRoomSceneProbe;

    void InitWalk();
    void WalkEnd();
    void WalkEndCallback();

    void SkeletonAnimationStartListener(int track);
    void SkeletonAnimationEndListener(int track);
    void SkeletonAnimationCompleteListener(int track, int loopCount);
    void SkeletonAnimationEventListener(int track, const engine::skeleton::Event& event);

    engine::SkeletonAnimation* getMother() const { return _mother.get(); }

    engine::Layer* _backgroundLayer = nullptr;  // retained until createScene adds it
    engine::Layer* _walkerLayer = nullptr;
    engine::Layer* _overlayLayer = nullptr;
    engine::Sprite* _adStrip = nullptr;
    engine::Node* _walker = nullptr;
    engine::RefPtr<engine::SkeletonAnimation> _mother;  // held so its listeners can be dropped at the end
    engine::Size _winSize;
};
