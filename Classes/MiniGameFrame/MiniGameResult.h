// The practice result: the score and the high score the game handed over, and a Done button
// that returns to the hub from the 32nd frame on. (With a prize record, which nothing sets in
// the game as built, it shows success or failure against the target instead, and Done after a
// success opens a one-box prize box on the game's scene.)
//
//   MiniGameResult::scene(score, coins, high)   an empty scene node holding the result at z 0
//   MiniGameResult::create() / initResultLayer()
//   Quit(sender)                                Done
//   Not reached by any screen of the game:
//   initGameOver()                              a "gameOver.png" that grows and fades, the layer dims
//   Restart(sender)                             from the 31st frame: credit the coins, same game again
//   upLoadData()                                the play's coins added to the saved balance
//   QuitAndLevelUp(sender)                      from the 32nd frame: coins kept for later, two scenes
//                                               popped, "LEVELUP_IN_MINIGAME" posted
//   getDoneItem / getScoreLabel / getSecondLabel
#pragma once

#include "MiniGameFrame/MiniGameResultBase.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Scene;
}

class MiniGameResult : public MiniGameResultBase {
public:
    static constexpr uint8_t kDimOpacity = 150;
    static constexpr float kGameOverStartScale = 0.3f;
    static constexpr float kGameOverEndScale = 1.2f;
    static constexpr float kGameOverGrowSeconds = 1.0f;
    static constexpr float kGameOverFadeSeconds = 0.5f;
    static constexpr const char* kLevelUpNotification = "LEVELUP_IN_MINIGAME";

    ENGINE_CREATE_FUNC(MiniGameResult)
    static engine::Scene* scene(int score, int coins, int highScore);
    bool initResultLayer();
    void Quit(engine::Ref* sender);
    void initGameOver();
    void Restart(engine::Ref* sender);
    void upLoadData();
    void QuitAndLevelUp(engine::Ref* sender);

    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    MiniGameImageLabelSprite* getScoreLabel() const { return _scoreLabel; }
    MiniGameImageLabelSprite* getSecondLabel() const { return _secondLabel; }
    engine::Sprite* getGameOverPicture() const { return _gameOverPicture; }

protected:
    MiniGameResult() = default;

private:
    engine::MenuItemImage* _doneItem = nullptr;
    MiniGameImageLabelSprite* _scoreLabel = nullptr;
    MiniGameImageLabelSprite* _secondLabel = nullptr;
    engine::Sprite* _gameOverPicture = nullptr;
};
