// The gate of stages 3 to 6: while the mother has not yet won the stage's mini-game as a
// challenge, this pop-up covers the stage with a board (play, close) over a closed lock. Play
// starts the gate's game as a challenge with the mother's target, close goes back to the stage
// map. When the stage comes back from a won challenge, the board goes, the lock opens and
// vanishes, the listener is told and the pop-up removes itself.
//
//   TOV_GoToMiniGameTipLayerDelegate::unlockStageSucceeded()   once, at the end of the unlock
//   MinigameGateGameIds[stage - 3]             the game of each gate
//   TOV_GoToMiniGameTipLayer::gateOfStage(stage)   stage - 2
//   TOV_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(person, gate)   the saved gate flag
//   TOV_GoToMiniGameTipLayer::addIfGateClosed(popUpLayer, person, stage, listener)
//                                              the gate test a stage ends its set-up with: the
//                                              pop-up it added, or null when the gate is open
//   TOV_GoToMiniGameTipLayer::create(person, stage)   null for a stage outside 3 to 6
//   setGoToMiniGameTipDelegate(listener)       not owned; may stay null
//   clickUnLockStageByPlayCallback(item)       play: the challenge's globals, the intro pushed
//   goBack(item)                               close: the stage map replaces the running scene
//   onEnter()                                  after a won challenge: playUnlockAnimation
//   playUnlockAnimation()                      board gone, lock opens 0.3 s, shrinks and fades 0.3 s
//   the tests reach the steps and the state through a friend, TOV_GoToMiniGameTipLayerProbe
#pragma once

#include "AppFrame/JXBaseScene.h"
#include "MiniGameFrame/MiniGameGlobals.h"

namespace engine {
class Event;
class MenuItemImage;
class Sprite;
class Touch;
}  // namespace engine
namespace JXUI {
class JXPopLayer;
}

class TOV_GoToMiniGameTipLayerDelegate {
public:
    TOV_GoToMiniGameTipLayerDelegate() = default;
    virtual void unlockStageSucceeded() = 0;

protected:
    ~TOV_GoToMiniGameTipLayerDelegate() = default;
};

constexpr int kFirstGatedStage = 3;
constexpr int kLastGatedStage = 6;
constexpr int kGateCount = kLastGatedStage - kFirstGatedStage + 1;
extern const MiniGameId MinigameGateGameIds[kGateCount];

class TOV_GoToMiniGameTipLayer : public JXBaseScene {
public:
    static constexpr float kShadeSeconds = 0.2f;
    static constexpr float kBoardWait = 1.0f;
    static constexpr float kBoardPopScale = 0.3f;
    static constexpr float kBoardPopSeconds = 0.01f;
    static constexpr float kBoardGrowSeconds = 0.2f;
    static constexpr float kBoardHurrySeconds = 0.1f;
    static constexpr float kLockOpenWait = 0.3f;
    static constexpr float kLockVanishSeconds = 0.3f;
    static constexpr const char* kButtonSound = "sub_button.mp3";

    static constexpr int gateOfStage(int stage) { return stage - 2; }
    static constexpr bool isGatedStage(int stage) { return stage >= kFirstGatedStage && stage <= kLastGatedStage; }
    static bool bMiniGameLevelUnlocked(int person, int gate);
    static TOV_GoToMiniGameTipLayer* addIfGateClosed(engine::Node* popUpLayer, int person, int stage,
                                                     TOV_GoToMiniGameTipLayerDelegate* listener);

    static TOV_GoToMiniGameTipLayer* create(int person, int stage);
    virtual bool initWithPerson(int person, int stage);
    void setGoToMiniGameTipDelegate(TOV_GoToMiniGameTipLayerDelegate* listener) { _listener = listener; }

    void onEnter() override;
    void onKeyPressed(int keyCode) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    TOV_GoToMiniGameTipLayer() = default;

private:
    friend struct TOV_GoToMiniGameTipLayerProbe;

    void clickUnLockStageByPlayCallback(engine::Ref* item);
    void goBack(engine::Ref* item);
    void bgDisplayFinishCallBack();
    void lockDisapareCallBack();
    void removeSp(engine::Ref* sender);
    virtual void playUnlockAnimation();

    bool buildBoard();
    void listenToTouches();

    JXUI::JXPopLayer* _modalLayer = nullptr;
    int _stage = kFirstGatedStage;
    TOV_GoToMiniGameTipLayerDelegate* _listener = nullptr;  // not owned
    bool _boardShown = false;
    engine::Sprite* _board = nullptr;
    engine::Sprite* _lock = nullptr;
    engine::MenuItemImage* _playItem = nullptr;
    engine::MenuItemImage* _closeItem = nullptr;
};
