// What both result screens share: the play handed over (game, score, coins, high score,
// success), the modal layer beneath the panel, and a frame counter that makes the screen
// ready after 30 frames (then held at 29, so it stays ready).
//
//   setPlay(score, coins, high)      stores them with the game id and the success flag
//   getScore / getCoins / getHighScore / isSuccess / getGameId / isReady / getFrameCounter
//   getPopLayer / getPanel
//   makeDigits(prefix, value, position)   a centred number on the panel
//   popIn(panel)                          scale 0.3 to 1 in 0.3 s, added to the modal layer
#pragma once

#include <string>

#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class MiniGameResultBase : public engine::Layer {
public:
    static constexpr int kReadyFrames = 30;
    static constexpr float kPanelStartScale = 0.3f;
    static constexpr float kPopSeconds = 0.3f;

    bool init() override;
    void update(float dt) override;

    void setPlay(int score, int coins, int highScore);
    int getGameId() const { return _gameId; }
    int getScore() const { return _score; }
    int getCoins() const { return _coins; }
    int getHighScore() const { return _highScore; }
    bool isSuccess() const { return _success; }
    bool isReady() const { return _ready; }
    int getFrameCounter() const { return _frameCounter; }
    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return _popLayer; }
    engine::Sprite* getPanel() const { return _panel; }

protected:
    MiniGameResultBase() = default;
    MiniGameImageLabelSprite* makeDigits(const std::string& prefix, int value, const engine::Vec2& position);
    void popIn();

    engine::Size _design;
    engine::Sprite* _panel = nullptr;

private:
    int _gameId = -1;
    int _score = 0;
    int _coins = 0;
    int _highScore = 0;
    bool _success = false;
    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    bool _ready = false;
    int _frameCounter = 0;
};
