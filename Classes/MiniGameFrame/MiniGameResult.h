// The practice result: the score and the high score the game handed over, and a Done button
// that returns to the hub from the 32nd frame on. (With a prize record, which nothing sets in
// the game as built, it shows success or failure against the target instead, and Done after a
// success opens a one-box prize box on the game's scene.)
//
//   MiniGameResult::scene(score, coins, high)   an empty scene node holding the result at z 0
//   MiniGameResult::create() / initResultLayer()
//   Quit(sender)                                Done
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

    static MiniGameResult* create();
    static engine::Scene* scene(int score, int coins, int highScore);
    bool initResultLayer();
    void Quit(engine::Ref* sender);

    engine::MenuItemImage* getDoneItem() const { return _doneItem; }
    MiniGameImageLabelSprite* getScoreLabel() const { return _scoreLabel; }
    MiniGameImageLabelSprite* getSecondLabel() const { return _secondLabel; }

protected:
    MiniGameResult() = default;

private:
    engine::MenuItemImage* _doneItem = nullptr;
    MiniGameImageLabelSprite* _scoreLabel = nullptr;
    MiniGameImageLabelSprite* _secondLabel = nullptr;
};
