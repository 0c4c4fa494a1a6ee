// The base of every story screen: the back-key layer plus three ready-made buttons a screen may
// place. Each button is an image item alone in a menu at (0, 0) of the node it is added to, so the
// caller positions the returned item in that node's coordinates.
//
//   JXBaseScene::create() / init()
//   addBatteryButton(layer)           "ui_battery_icon.png", pulses; tap: showBatteryAlert
//   showBatteryAlert(sender)          the Java layer's battery offer
//   addPrivacyPolicyButton(node)      "common/privacy.png" at z 0; tap: showPrivacyPolicy
//   showPrivacyPolicy()               the Java layer's privacy page
//   addMiniGameButton(layer)          "common/ui_gift.png" at z 0, pulses, stops all sound effects;
//                                     tap: showMiniGames
//   showMiniGames(sender)             stops the effects (not the music), pushes the mini-game hub
//   runPulse(item)                    grow from 0.1, then twitch every 2.4 s
#pragma once

#include "AppFrame/JXKeyPadScence.h"

namespace engine {
class MenuItemImage;
}

class JXBaseScene : public JXKeyPadScence {
public:
    static constexpr int kMiniGameHubGames = 4;

    ENGINE_CREATE_FUNC(JXBaseScene)
    bool init() override;

    virtual void showPrivacyPolicy();
    virtual engine::MenuItemImage* addPrivacyPolicyButton(engine::Node* node);
    virtual engine::MenuItemImage* addMiniGameButton(engine::Layer* layer);
    virtual void showMiniGames(engine::Ref* sender);
    virtual engine::MenuItemImage* addBatteryButton(engine::Layer* layer);
    virtual void showBatteryAlert(engine::Ref* sender);

    static void runPulse(engine::Node* item);

protected:
    JXBaseScene() = default;
};
