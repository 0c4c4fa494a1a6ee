// The in-game top bar: an advertisement strip, the bar with the pause button, the seconds left
// (when the game has a clock), the score and, in a stage challenge, the target. It ticks once a
// second over the last ten seconds and opens the pause screen.
//
//   MiniGameCommomBgLayer::creatUILayer(showClock, seconds)   null when its set-up fails
//   getScoreAndTimer(seconds, score)      the game's report; shown on the bar's next frame
//   Pause(sender)                         the pause button: silence, click, push the pause screen,
//                                         and raise the paused flag
//   isPausedFlag() / clearPausedFlag()    the flag: the bar never lowers it; a game that restarts
//                                         its own sounds after a pause reads and clears it
//   MiniGameCommomBgLayer::scene()        an empty scene (kept for completeness)
//   getClockLabel / getScoreLabel / getTargetLabel / getPauseItem / getTickThreshold
//
// Negative seconds leave their digits as they were, a score below zero shows as 0; the tick plays when the seconds
// fall below the lowest value that already ticked (starting from 11).
#pragma once

#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Scene;
}

class MiniGameCommomBgLayer : public engine::Layer {
public:
    static constexpr int kFirstTickThreshold = 11;

    static MiniGameCommomBgLayer* creatUILayer(bool showClock, int seconds);
    static engine::Scene* scene();

    bool init() override;
    void update(float dt) override;
    void getScoreAndTimer(int seconds, int score);
    void Pause(engine::Ref* sender);

    MiniGameImageLabelSprite* getClockLabel() const { return _clockLabel; }
    MiniGameImageLabelSprite* getScoreLabel() const { return _scoreLabel; }
    MiniGameImageLabelSprite* getTargetLabel() const { return _targetLabel; }
    engine::MenuItemImage* getPauseItem() const { return _pauseItem; }
    engine::Layer* getUILayer() const { return _uiLayer; }
    int getTickThreshold() const { return _tickThreshold; }
    bool isPausedFlag() const { return _paused; }
    void clearPausedFlag() { _paused = false; }

protected:
    MiniGameCommomBgLayer() = default;

private:
    void initTimer();
    void initScore();
    void initTarget(float barHeight);
    MiniGameImageLabelSprite* makeDigits() const;

    engine::Size _design;
    engine::Layer* _uiLayer = nullptr;  // children of the bar
    bool _showClock = false;
    int _tickThreshold = kFirstTickThreshold;
    int _seconds = 0;
    int _score = 0;
    bool _paused = false;
    MiniGameImageLabelSprite* _clockLabel = nullptr;
    MiniGameImageLabelSprite* _scoreLabel = nullptr;
    MiniGameImageLabelSprite* _targetLabel = nullptr;
    engine::MenuItemImage* _pauseItem = nullptr;
};
