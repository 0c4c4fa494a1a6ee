// The start screen: the title fading in over the background, a play button sliding in that leads
// to the stage map, a mini-games button that opens the hub over this screen, a music switch, the
// battery and privacy buttons of the scene base, and the shell's more-apps button, portal badge and
// add-to-home-screen button. The launch runs it first (it fills the
// application frame's start-scene slot); the stage map's back button returns here.
//
//   TOV_StartScene::scene()        the scene: background, the screen's layer and its sub-layers
//   TOV_StartScene::create()       the screen's layer alone (its sub-layers wait for scene())
//   private: toStart / toMini / toMusic (the play, mini-games and music buttons) and the getters
//   of the buttons, the title and the shell widgets, which tests reach through TOV_StartSceneProbe
#pragma once

#include "AppFrame/JXBaseScene.h"
#include "engine/base/Vector.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class JXAddShortcutSprite;
class JXBgLayer;
class JXMoreAppsSprite;
class JXzantoSprite;

class TOV_StartScene : public JXBaseScene {
public:
    static constexpr float kTitleTop = 0.94f;  // of the window height
    static constexpr float kTitleStartScale = 0.01f;
    static constexpr float kTitleSeconds = 1.0f;
    static constexpr float kPlayStartX = 1.2f;  // of the window width: off the right edge
    static constexpr float kPlayStartY = 360;
    static constexpr float kPlayEndX = 0.65f;
    static constexpr float kPlayEndY = 390;
    static constexpr float kPlayDelay = 0.3f;
    static constexpr float kPlaySlideSeconds = 0.5f;
    static constexpr float kMusicInset = 0.7f;  // of the switch's own size, from the corner
    static constexpr int kHubGameCount = 4;
    static constexpr float kMoreAppsDrop = 1.5f;  // of the button's own height, from the top
    static constexpr float kShortcutLeftOfBadge = 140;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(TOV_StartScene)
    bool init() override;

protected:
    TOV_StartScene() = default;

private:
    friend struct TOV_StartSceneProbe;

    void toStart(engine::Ref* sender);
    void toMini(engine::Ref* sender);
    void toMusic(engine::Ref* sender);

    engine::MenuItemImage* getPlayItem() const { return _playItem; }
    engine::MenuItemImage* getMusicItem() const { return _musicItem; }
    engine::MenuItemImage* getMiniGameItem() const { return _miniGameItem; }
    engine::Sprite* getTitle() const { return _title; }
    JXMoreAppsSprite* getMoreApps() const { return _moreApps; }
    JXzantoSprite* getPortalBadge() const { return _portalBadge; }
    JXAddShortcutSprite* getShortcutButton() const { return _shortcutButton; }

    engine::Layer* makeLayer();
    void addBattery();
    void addTitle();
    void addHubButton();
    void addPlayButton();
    void addMusicSwitch();
    void addShellWidgets();
    void addPrivacyButton();

    JXBgLayer* _bgLayer = nullptr;
    engine::Sprite* _title = nullptr;
    engine::Layer* _titleLayer = nullptr;
    engine::Layer* _musicLayer = nullptr;
    engine::Layer* _buttonLayer = nullptr;
    engine::Layer* _playLayer = nullptr;
    engine::Layer* _spareLayers[4] = {};
    engine::MenuItemImage* _playItem = nullptr;
    engine::MenuItemImage* _musicItem = nullptr;
    engine::MenuItemImage* _miniGameItem = nullptr;
    JXMoreAppsSprite* _moreApps = nullptr;
    JXzantoSprite* _portalBadge = nullptr;
    JXAddShortcutSprite* _shortcutButton = nullptr;
    engine::Vector<engine::Layer*> _heldLayers;  // until scene() has added them
};
