// The ladder jump game: the child climbs a stair of clouds with one-step and two-step jumps,
// scoring a point a step; landing on a bomb ends the play 18 frames later, the clock after 45 s.
// After the first jump the child stays put and the stair scrolls down-left under it.
//
//   MiniGameJumpLadderScene::scene()      the game's scene, count-down first (the frame opens it)
//   MiniGameJumpLadderScene::create()     the play layer alone
//   registerInFrame()                     puts scene() in the frame's table as game 1 (done once at
//                                         load; tests that empty the table call it again)
//   goStart()                             the count-down ended
//   oneGridItemClick / twoGridItemClick   the jump buttons
//   jumpOneGridEndCallBack / jumpTwoGridEndCallBack   the landings
//   moveBg(n)                             the middle ground, decorations and clouds scroll n steps
//   GameTimeUpdate / hitBombProcess / propBombRunAction   the two ends of a play
//   ToResult()                            the game-over panel's OK
//   getPlay / getStair / getOneStepItem / getTwoStepItem / getMiddleGround / isBombHit /
//   getBombFrames / isFirstJump           for tests
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/JumpLadder/LadderStair.h"
#include "MiniGames/Protocol/MiniGamePlay.h"
#include "engine/base/Ref.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Scene;
}

class MiniGameJumpLadderScene : public MiniGameBaseLayer,
                                public MiniGameCountDownFinishedDelegate,
                                public MiniGameGameOverDelegate {
public:
    static constexpr int kStairZ = 1;
    static constexpr int kButtonLayerZ = 3;
    static constexpr int kPlayLayerZ = 0;
    static constexpr int kMiddleGroundLayerZ = -1;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameJumpLadderScene)
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void goStart() override;
    void ToResult() override;

    void oneGridItemClick(engine::Ref* sender);
    void twoGridItemClick(engine::Ref* sender);
    void jumpOneGridEndCallBack(engine::Node* child);
    void jumpTwoGridEndCallBack(engine::Node* child);
    void moveBg(int n);
    void GameTimeUpdate();
    void hitBombProcess();
    void propBombRunAction();

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    LadderStair* getStair() const { return _stairLayer.get(); }
    engine::Layer* getButtonLayer() const { return _buttonLayer.get(); }
    engine::Layer* getMiddleGroundLayer() const { return _middleGroundLayer.get(); }
    engine::MenuItemImage* getOneStepItem() const { return _oneStepItem; }
    engine::MenuItemImage* getTwoStepItem() const { return _twoStepItem; }
    engine::Sprite* getMiddleGround() const { return _middleGround; }
    bool isBombHit() const { return _bombHit; }
    int getBombFrames() const { return _bombFrames; }
    bool isFirstJump() const { return _firstJump; }

protected:
    MiniGameJumpLadderScene();

private:
    void initButtons();
    void jump(int n);
    void land(int n);
    void setButtonsEnabled(bool enabled);
    void endPlay();

    MiniGamePlayProtocol::MiniGamePlay _play;
    engine::RefPtr<LadderStair> _stairLayer;
    engine::RefPtr<engine::Layer> _buttonLayer;
    engine::RefPtr<engine::Layer> _middleGroundLayer;
    engine::Size _design;
    engine::Sprite* _middleGround = nullptr;  // a child of the middle-ground layer, or null
    engine::MenuItemImage* _oneStepItem = nullptr;
    engine::MenuItemImage* _twoStepItem = nullptr;
    bool _firstJump = true;
    int _bombFrames = 0;
    bool _bombHit = false;
};
