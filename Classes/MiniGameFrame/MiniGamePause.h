// The pause screen, pushed over a running game by its top bar: resume (after 0.5 s), restart
// the same game afresh, or quit (a practice goes back to a new hub, a challenge to its stage,
// leaving the challenge outcome as it was).
//
//   MiniGamePause::scene()       background, the panel layer, the top layer; the caller pushes it
//   closePause(sender)           resume: click, then closePage once after 0.5 s
//   closePage(dt)                banner on again, pop
//   Restart(sender) / Quit(sender)
//   getGameId()                  the game restart starts, copied when the screen is built
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "engine/scene/MenuItemImage.h"

namespace engine {
class Scene;
}

class MiniGamePause : public MiniGameBaseLayer {
public:
    static constexpr float kResumeDelay = 0.5f;
    static constexpr int kHubFromPause = 6;

    ENGINE_CREATE_FUNC(MiniGamePause)
    static engine::Scene* scene();
    bool init() override;

    void closePause(engine::Ref* sender);
    void closePage(float dt);
    void Restart(engine::Ref* sender);
    void Quit(engine::Ref* sender);

    int getGameId() const { return _gameId; }
    engine::MenuItemImage* getResumeItem() const { return _resumeItem; }
    engine::MenuItemImage* getRestartItem() const { return _restartItem; }
    engine::MenuItemImage* getQuitItem() const { return _quitItem; }

protected:
    MiniGamePause();

private:
    bool buildTopBar();
    bool buildPanel();

    int _gameId;
    engine::MenuItemImage* _resumeItem = nullptr;
    engine::MenuItemImage* _restartItem = nullptr;
    engine::MenuItemImage* _quitItem = nullptr;
};
