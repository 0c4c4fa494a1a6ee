// The prize pop-up: a panel over a dimmed screen offering the prize of the current prize record.
// "Use" closes it and opens the hub keeping the record (so the practice result can offer the
// prize box); the close button just closes it. Nothing in the game opens it.
//
//   MiniGameCommomPopLayer::scene(prize)   hands the record to the mini-game service, then a
//                                          scene holding the pop-up at z 0
//   MiniGameCommomPopLayer::create()
//   UseThisProp(sender)                    removes the pop-up, pushes the hub (4, keeping the prize)
//   ClosePopLayer(sender)                  removes the pop-up
//   getPopLayer / getPanel / getUseItem / getCloseItem
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "MiniGameFrame/MiniGamePropInfo.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Scene;
}

class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    static constexpr float kPanelStartScale = 0.3f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr uint8_t kDimOpacity = 150;
    static constexpr int kHubFromPrize = 4;

    ENGINE_CREATE_FUNC(MiniGameCommomPopLayer)
    static engine::Scene* scene(MiniGamePropInfo* prize);
    bool init() override;
    void update(float dt) override;

    void UseThisProp(engine::Ref* sender);
    void ClosePopLayer(engine::Ref* sender);

    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return _popLayer; }
    engine::Sprite* getPanel() const { return _panel; }
    engine::MenuItemImage* getUseItem() const { return _useItem; }
    engine::MenuItemImage* getCloseItem() const { return _closeItem; }

protected:
    MiniGameCommomPopLayer() = default;
    ~MiniGameCommomPopLayer() override = default;

private:
    // True when this call took the pop-up away; false when it was already gone.
    bool removeOnce();

    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    engine::Sprite* _panel = nullptr;
    engine::MenuItemImage* _useItem = nullptr;
    engine::MenuItemImage* _closeItem = nullptr;
};
