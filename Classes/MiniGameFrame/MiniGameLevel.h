// A pop-up naming the player level the current game (globle_GameId) needs: a dialog that grows
// in over a dimmed screen, with the level in picture digits and an OK button that closes it.
// Nothing in the game opens it.
//
//   MiniGameLevel::scene()          a scene holding the pop-up at z 1
//   MiniGameLevel::create()
//   actionEndCallback(sender)       OK: close()
//   close()                         removes the pop-up from its parent
//   loadADInterstitial(dt)          called once, 0.5 s after set-up; does nothing
//   getPopLayer / getDialog / getLevelLabel / getOkItem
//
// A game with no level entry (9, or no game chosen yet) shows the dialog without digits.
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameImageLabelSprite.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Scene;
}

class MiniGameLevel : public MiniGameBaseLayer {
public:
    static constexpr float kDialogStartScale = 0.2f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr uint8_t kDimOpacity = 150;
    static constexpr float kInterstitialDelay = 0.5f;

    ENGINE_CREATE_FUNC(MiniGameLevel)
    static engine::Scene* scene();
    bool init() override;

    void actionEndCallback(engine::Ref* sender);
    void close();
    void loadADInterstitial(float dt);

    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return _popLayer; }
    engine::Sprite* getDialog() const { return _dialog; }
    MiniGameImageLabelSprite* getLevelLabel() const { return _levelLabel; }
    engine::MenuItemImage* getOkItem() const { return _okItem; }

protected:
    MiniGameLevel() = default;
    ~MiniGameLevel() override = default;

private:
    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    MiniGameImageLabelSprite* _levelLabel = nullptr;
    engine::Sprite* _dialog = nullptr;
    engine::MenuItemImage* _okItem = nullptr;
};
