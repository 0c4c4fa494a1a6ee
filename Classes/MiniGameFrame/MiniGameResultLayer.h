// The challenge result: success or failure, the target, the score and the high score. On success
// Done saves the gate flag of the current mother, records the win and returns to the stage; on
// failure Quit gives up (back to the stage) and Restart plays the same game again. The buttons
// act on the first tap. The game is not dimmed.
//
//   MiniGameResultLayer::scene(score, coins, high)   an empty scene node holding it at z 0
//   MiniGameResultLayer::create() / initResultLayer()
//   Done(sender) / Quit(sender) / Restart(sender)
//   upLoadData()                      the play's coins added to the saved "My_Gems" (no screen calls it)
//   getDoneItem / getQuitItem / getRestartItem / getScoreLabel / getHighScoreLabel / getTargetLabel
#pragma once

#include "MiniGameFrame/MiniGameResultBase.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Scene;
}

class MiniGameResultLayer : public MiniGameResultBase {
public:
    static constexpr float kFailMenuScale = 0.65f;
    static constexpr float kFailMenuPadding = -30.0f;
    static constexpr const char* kGemsKey = "My_Gems";

    ENGINE_CREATE_FUNC(MiniGameResultLayer)
    static engine::Scene* scene(int score, int coins, int highScore);
    bool initResultLayer();

    void Done(engine::Ref* sender);
    void Quit(engine::Ref* sender);
    void Restart(engine::Ref* sender);
    void upLoadData();

    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    engine::MenuItemImage* getQuitItem() const { return _quitItem; }
    engine::MenuItemImage* getRestartItem() const { return _restartItem; }
    engine::Menu* getMenu() const { return _menu; }
    MiniGameImageLabelSprite* getScoreLabel() const { return _scoreLabel; }
    MiniGameImageLabelSprite* getHighScoreLabel() const { return _highScoreLabel; }
    MiniGameImageLabelSprite* getTargetLabel() const { return _targetLabel; }

protected:
    MiniGameResultLayer() = default;

private:
    engine::MenuItemImage* _doneItem = nullptr;
    engine::MenuItemImage* _quitItem = nullptr;
    engine::MenuItemImage* _restartItem = nullptr;
    engine::Menu* _menu = nullptr;
    MiniGameImageLabelSprite* _scoreLabel = nullptr;
    MiniGameImageLabelSprite* _highScoreLabel = nullptr;
    MiniGameImageLabelSprite* _targetLabel = nullptr;
};
