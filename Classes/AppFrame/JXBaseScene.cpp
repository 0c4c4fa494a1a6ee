/*
 * Builds image buttons for a story screen and answers their taps by calling the Java layer or
 * pushing the mini-game hub scene. Each builder makes the item, hands it to a shared helper that
 * wraps it in a menu of its own, and returns it unpositioned. The battery and gift items then get
 * an endless pulse. A null item passes through the helpers untouched and comes back as null, so a
 * caller has to test the result before placing it.
 */
#include "AppFrame/JXBaseScene.h"

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/VWSpread.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"

namespace {
const char* const kBatteryPicture = "ui_battery_icon.png";
const char* const kPrivacyPicture = "common/privacy.png";
const char* const kGiftPicture = "common/ui_gift.png";

constexpr float kPulseStartScale = 0.1f;
constexpr float kPulseStepSeconds = 0.1f;
constexpr float kPulseBig = 1.2f;
constexpr float kPulseSmall = 0.8f;
constexpr float kPulseRestSeconds = 2.0f;

// The item alone in a menu whose origin is the node's origin.
void addInMenu(engine::Node* parent, engine::MenuItemImage* item, bool atZeroZ) {
    if (!parent || !item) return;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    if (atZeroZ) {
        parent->addChild(menu, 0);
    } else {
        parent->addChild(menu);
    }
}
}  // namespace

bool JXBaseScene::init() { return JXKeyPadScence::init(); }

void JXBaseScene::runPulse(engine::Node* item) {
    if (!item) return;
    // Set once, outside the loop: the first round grows from 0.1 to 1.2, later rounds start from
    // the 1.0 the last one ended on. The scales are absolute, so a scale the caller gave the item
    // is overwritten.
    item->setScale(kPulseStartScale);
    // One round lasts 4 x 0.1 s of scaling plus 2.0 s of rest, 2.4 s in all.
    auto* beat = engine::Sequence::create(
        engine::ScaleTo::create(kPulseStepSeconds, kPulseBig), engine::ScaleTo::create(kPulseStepSeconds, 1.0f),
        engine::ScaleTo::create(kPulseStepSeconds, kPulseSmall), engine::ScaleTo::create(kPulseStepSeconds, 1.0f),
        engine::DelayTime::create(kPulseRestSeconds));
    item->runAction(engine::RepeatForever::create(beat));
}

void JXBaseScene::showPrivacyPolicy() { VWSpread::showPrivacyPolicy(); }

engine::MenuItemImage* JXBaseScene::addPrivacyPolicyButton(engine::Node* node) {
    auto* item = engine::MenuItemImage::create(kPrivacyPicture, kPrivacyPicture,
                                               [this](engine::Ref*) { showPrivacyPolicy(); });
    addInMenu(node, item, true);
    return item;
}

engine::MenuItemImage* JXBaseScene::addMiniGameButton(engine::Layer* layer) {
    auto* item = engine::MenuItemImage::create(kGiftPicture, kGiftPicture, this, &JXBaseScene::showMiniGames);
    addInMenu(layer, item, true);
    runPulse(item);
    engine::AudioEngine::getInstance().stopAllEffects();
    return item;
}

void JXBaseScene::showMiniGames(engine::Ref*) {
    engine::AudioEngine::getInstance().stopAllEffects();
    // Without a hub the current screen simply stays; with one it waits beneath the hub on the
    // scene stack.
    if (engine::Scene* hub = AppFrameSeams::makeMiniGameHub(kMiniGameHubGames, false)) {
        engine::Director::getInstance()->pushScene(hub);
    }
}

engine::MenuItemImage* JXBaseScene::addBatteryButton(engine::Layer* layer) {
    auto* item = engine::MenuItemImage::create(kBatteryPicture, kBatteryPicture, this, &JXBaseScene::showBatteryAlert);
    addInMenu(layer, item, false);
    runPulse(item);
    return item;
}

void JXBaseScene::showBatteryAlert(engine::Ref*) { VWSpread::showVoltcapAlert(); }
