// The game-over panel: it pops in over a dimming modal layer, asks for an interstitial after
// 0.7 s while it is still shown, and its OK button hands over to the game's ToResult, which adds
// the result screen before the panel removes itself.
//
//   MiniGameGameOver::create()
//   MiniGameGameOver::scene(delegate)     an empty scene node holding the panel at z 1
//   loadADInterstitial(dt)                the interstitial
//   actionEndCallback(sender)             OK: click, ToResult, close
//   close() / setDelegate / getPanel / getOkItem / getPopLayer
#pragma once

#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Scene;
}

class MiniGameGameOver : public engine::Layer {
public:
    static constexpr float kInterstitialDelay = 0.7f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr uint8_t kDimOpacity = 150;

    ENGINE_CREATE_FUNC(MiniGameGameOver)
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);
    bool init() override;

    void loadADInterstitial(float dt);
    void actionEndCallback(engine::Ref* sender);
    void close();

    void setDelegate(MiniGameGameOverDelegate* delegate) { _delegate = delegate; }
    engine::Sprite* getPanel() const { return _panel; }
    engine::MenuItemImage* getOkItem() const { return _okItem; }
    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return _popLayer; }

protected:
    MiniGameGameOver() = default;

private:
    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    engine::Sprite* _panel = nullptr;
    engine::MenuItemImage* _okItem = nullptr;
    MiniGameGameOverDelegate* _delegate = nullptr;
};
