// The bird flight game: the bird flies right over an endless landscape, climbing while the
// screen is held and sinking when it is let go. Hearts and white balloons give time, black
// balloons take it, a storm cloud ends the flight; the score is a tenth of the distance flown.
// When the clock runs out the controls stop and the play ends once the bird is on the ground.
//
//   MiniGameBirdFlyScene::scene()         the game's scene, tap-to-start first (the frame opens it)
//   MiniGameBirdFlyScene::create()        the scene object alone (backdrop and play layer)
//   registerInFrame()                     puts scene() in the frame's table as game 2 (done once
//                                         at load; tests that empty the table call it again)
//   initTapLayer()                        the tap-to-start overlay at z 10, play state -1
//   goStart()                             the first tap: the bird takes off
//   LoadMiddleLayer()                     the backdrop's clouds and scenery
//   GameTimeUpdate() / ChangeStateToResult()   the scene's frame: clock and score, then the panel
//                                         in the update after the bird came down
//   ToResult()                            the game-over panel's OK
//   BirdFlyPlayDelegate                   what the bird, the pickups and the backdrop ask of it
//   getPlay / getPlayLayer / getMiddleLayer / getStartOffset / getLastCloudX / getLastSceneryX
//
// Random draws at set-up, in order: per backdrop cloud (3 to 5) its gap, height and picture;
// per scenery picture (3 to 5) its gap and picture. A recycled backdrop picture draws its gap,
// then (a cloud) its height.
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/BirdFly/BirdFlyGameLayer.h"
#include "MiniGames/BirdFly/BirdFlyPlayDelegate.h"
#include "MiniGames/Protocol/MiniGamePlay.h"

namespace engine {
class Scene;
}

class MiniGameBirdFlyScene : public MiniGameBaseLayer,
                             public MiniGameTapLayerFinishedDelegate,
                             public MiniGameGameOverDelegate,
                             public BirdFlyPlayDelegate {
public:
    static constexpr int kSceneObjectZ = 0;
    static constexpr int kMiddleLayerZ = 0;
    static constexpr int kPlayLayerZ = 2;
    static constexpr int kSignZ = 2;
    static constexpr float kSignRise = 120.0f;
    static constexpr float kSignSeconds = 0.3f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameBirdFlyScene)
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void initTapLayer();
    void goStart() override;
    void ToResult() override;
    void LoadMiddleLayer();
    void GameTimeUpdate();
    void ChangeStateToResult();

    int playState() const override { return _play.state(); }
    bool isFlightOn() const override;
    void birdTouchedDown() override { _play.markOver(); }
    void changeFrameLimit(int frames) override;
    void showPickupSign(const std::string& picture, const engine::Vec2& world) override;
    float placeAfterLast(BirdFly::BirdFlyKind kind, float gap) override;

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    BirdFlyGameLayer* getPlayLayer() const { return _playLayer; }
    engine::Layer* getMiddleLayer() const { return _middleLayer; }
    float getStartOffset() const { return _startOffset; }
    float getLastCloudX() const { return _lastCloudX; }
    float getLastSceneryX() const { return _lastSceneryX; }

protected:
    MiniGameBirdFlyScene();

private:
    float loadBackdropRow(BirdFly::BirdFlyKind kind);

    MiniGamePlayProtocol::MiniGamePlay _play;
    engine::Size _design;
    engine::Layer* _middleLayer = nullptr;   // a child
    BirdFlyGameLayer* _playLayer = nullptr;  // a child
    float _lastCloudX = 0;
    float _lastSceneryX = 0;
    float _startOffset = 0;
};
