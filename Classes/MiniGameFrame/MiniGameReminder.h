// The intro screen every mini-game starts from: the game's name and a start button in a top bar,
// the game's tips below; in a challenge the tips shrink under the bar and a doctor slides in with
// a speech bubble showing the target. Start replaces the intro with the game 0.5 s after the tap.
//
//   MiniGameReminder::scene(unused)   the intro of the game in globle_GameId; the caller pushes it
//   MiniGameReminder::create() / initReminderLayer()
//   closeReminder(sender)             start: click, closeScene once after 0.5 s
//   closeScene(dt)                    the game's scene in place of the intro (if it is playable)
//   getGameId / getStartItem / getTipsBar / getDoctor / getTargetLabel
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Scene;
}

class MiniGameReminder : public MiniGameBaseLayer {
public:
    static constexpr float kStartDelay = 0.5f;

    ENGINE_CREATE_FUNC(MiniGameReminder)
    static engine::Scene* scene(int unused);
    bool init() override;
    bool initReminderLayer();

    void closeReminder(engine::Ref* sender);
    void closeScene(float dt);

    int getGameId() const { return _gameId; }
    engine::MenuItemImage* getStartItem() const { return _startItem; }
    engine::Sprite* getTipsBar() const { return _tipsBar; }
    engine::Sprite* getDoctor() const { return _doctor; }
    MiniGameImageLabelSprite* getTargetLabel() const { return _targetLabel; }

protected:
    MiniGameReminder() = default;

private:
    bool buildTopBar(float& barHeight);
    void buildDoctor();

    int _gameId = -1;
    engine::MenuItemImage* _startItem = nullptr;
    engine::Sprite* _tipsBar = nullptr;
    engine::Sprite* _doctor = nullptr;
    MiniGameImageLabelSprite* _targetLabel = nullptr;
};
