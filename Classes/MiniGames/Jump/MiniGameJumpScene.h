// The jump game: a figure bounces up a tall sky from pad to pad, steered by tilting the device;
// each pad it touches vanishes and throws it up again. The score is the greatest height reached;
// there is no clock: the play ends when the figure falls more than a screen.
//
//   MiniGameJumpScene::scene()       the game's scene with the tap-to-start overlay (the frame
//                                    opens it); the play state stays 0 under the overlay, where
//                                    the figure already bounces in place
//   MiniGameJumpScene::create()      the scene object alone (sky, backdrop and play layer)
//   registerInFrame()                puts scene() in the frame's table as game 3 (done once at
//                                    load; tests that empty the table call it again)
//   initTapLayer()                   the tap-to-start layer itself at z 10 of the scene
//   goStart()                        the first tap: the figure launches at its next bounce
//   update(dt)                       in flight: the score to the top bar; once over: the
//                                    game-over panel (state 2) in the next update
//   ToResult()                       the game-over panel's OK (an equal score is stored again)
//   JumpPlayDelegate                 what the figure, pads and clouds ask of it
//   getPlay / getPlayLayer / getSky / getBackdrop
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/Jump/JumpGameLayer.h"
#include "MiniGames/Jump/JumpPlayDelegate.h"
#include "MiniGames/Protocol/MiniGamePlay.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MiniGameJumpScene : public MiniGameBaseLayer,
                          public MiniGameTapLayerFinishedDelegate,
                          public MiniGameGameOverDelegate,
                          public JumpPlayDelegate {
public:
    static constexpr int kSceneObjectZ = 0;
    static constexpr int kBackdropZ = -1;
    static constexpr int kPlayLayerZ = 1;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameJumpScene)
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void initTapLayer();
    void goStart() override;
    void ToResult() override;

    int playState() const override { return _play.state(); }
    void figureClimbed(float y) override;
    void figureFellTooFar() override { _play.markOver(); }

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    JumpGameLayer* getPlayLayer() const { return _playLayer; }
    engine::Sprite* getSky() const { return _sky; }
    engine::Sprite* getBackdrop() const { return _backdrop; }

protected:
    MiniGameJumpScene();

private:
    void loadSky();
    void loadBackdrop();

    MiniGamePlayProtocol::MiniGamePlay _play;
    engine::Sprite* _sky = nullptr;       // a child, or null without its picture
    engine::Sprite* _backdrop = nullptr;  // a child, or null without its picture
    JumpGameLayer* _playLayer = nullptr;  // a child
};
