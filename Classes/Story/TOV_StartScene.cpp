/*
 * Assembles the start screen from a main layer and a set of sub-layers that are its siblings in
 * the scene. init() creates the sub-layers and fills them with the title, buttons and music
 * switch, while the shell widgets go straight onto the main layer. scene() then adds the
 * background and stacks the sub-layers by z, and until it has done so _heldLayers keeps them
 * alive. The play and mini-games buttons lead to other scenes; the music switch changes the shared
 * setting and its own pictures in place.
 */
#include "Story/TOV_StartScene.h"

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAddShortcut.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXMoreAppsSprite.h"
#include "AppFrame/JXzantoSprite.h"
#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "Story/StoryKit.h"
#include "Story/TOV_HallScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

const char* const kBackground = "ui_bg_0.jpg";
const char* const kTitlePicture = "ui_kjjm_zt.png";
const char* const kMiniGamePictures[2] = {"common/pt_play4.png", "common/pt_play5.png"};
const char* const kPlayPictures[2] = {"ui_start_1.png", "ui_start_2.png"};
const char* const kMusicOnPictures[2] = {"ui_music_1.png", "ui_music_2.png"};
const char* const kMusicOffPictures[2] = {"ui_music_3.png", "ui_music_4.png"};
const char* const kGameMusic = "game.mp3";
const char* const kMiniGamesFromStartEvent = "MiniGamesFromStart";
const char* const kMiniGamesTimedEvent = "MiniGames";

constexpr int kMiniGameMenuZ = 3;
constexpr int kPlayMenuZ = 2;
constexpr int kMusicMenuZ = 3;

// The launch's first scene comes from here.
struct StartSceneRegistrar {
    // Runs during static initialisation, as a side effect of constructing registerStartScene, so
    // the slot is filled without any explicit call. Nothing else needs the object.
    StartSceneRegistrar() { AppFrameSeams::get().startScene = &TOV_StartScene::scene; }
} registerStartScene;

}  // namespace

// Without a layer the caller gets an empty scene, not null.
Scene* TOV_StartScene::scene() {
    Scene* scene = Scene::create();
    TOV_StartScene* layer = TOV_StartScene::create();
    if (!layer) return scene;
    // The screen's own layer goes in first, so the scene is known by it; the background is alone
    // at z 0, so it still draws beneath everything.
    scene->addChild(layer, 1);
    layer->_bgLayer = JXBgLayer::layerWithFile(kBackground);
    if (layer->_bgLayer) scene->addChild(layer->_bgLayer, 0);
    Layer** spare = layer->_spareLayers;
    // Must list every layer that makeLayer() has produced, eight in all: clearing _heldLayers
    // below drops the other reference, so a layer left out would be freed while its member pointer
    // still named it. The z values here rank whole layers; the z values of the menus count only
    // inside their own layer.
    const std::pair<Layer*, int> order[] = {
        {spare[0], 1}, {spare[1], 1}, {layer->_musicLayer, 2}, {layer->_buttonLayer, 1},
        {spare[2], 2}, {spare[3], 3}, {layer->_titleLayer, 3}, {layer->_playLayer, 3},
    };
    for (const auto& entry : order) scene->addChild(entry.first, entry.second);
    layer->_heldLayers.clear();
    return scene;
}

// Gives back a plain pointer for a member to keep. The reference in _heldLayers is what lets the
// layer outlive init(), as it has no parent before scene() adds it.
Layer* TOV_StartScene::makeLayer() {
    Layer* layer = Layer::create();
    _heldLayers.pushBack(layer);
    return layer;
}

// Several steps depend on earlier ones. The button layer must exist before addBattery() fills it,
// the title and play layers before their sprites are added, and addHubButton() must precede
// addShellWidgets(), which reads the mini-games button's height.
bool TOV_StartScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showAD(false);
    _musicLayer = makeLayer();
    _buttonLayer = makeLayer();
    addBattery();
    for (Layer*& spare : _spareLayers) spare = makeLayer();
    _titleLayer = makeLayer();
    _playLayer = makeLayer();
    addTitle();
    addHubButton();
    addPlayButton();
    addMusicSwitch();
    addShellWidgets();
    addPrivacyButton();
    return true;
}

void TOV_StartScene::addBattery() {
    MenuItemImage* battery = addBatteryButton(_buttonLayer);
    if (!battery) return;
    const Size size = battery->getContentSize();
    battery->setPosition(Vec2(0.5f * kSizeDevice.width, kSizeDevice.height - size.height / 2));
}

void TOV_StartScene::addTitle() {
    _title = Sprite::create(kTitlePicture);
    if (!_title) return;
    // The anchor is the middle of the top edge, so the title grows downwards from a fixed line: in
    // a window 640 high its top stays at 601.6 while it scales up.
    _title->setAnchorPoint(Vec2(0.5f, 1.0f));
    _title->setPosition(Vec2(0.5f * kSizeDevice.width, kTitleTop * kSizeDevice.height));
    _title->setScale(kTitleStartScale);
    _title->setOpacity(0);
    _titleLayer->addChild(_title);
    // Spawn runs both actions together, so the title reaches full opacity and full size at the
    // same moment, after one second.
    _title->runAction(Spawn::create(FadeIn::create(kTitleSeconds), ScaleTo::create(kTitleSeconds, 1.0f)));
}

void TOV_StartScene::addHubButton() {
    _miniGameItem = MenuItemImage::create(kMiniGamePictures[0], kMiniGamePictures[1], this, &TOV_StartScene::toMini);
    if (!_miniGameItem) return;
    const Size size = _miniGameItem->getContentSize();
    _miniGameItem->setPosition(Vec2(size.width / 2, size.height / 2));
    _buttonLayer->addChild(StoryKit::menuAtOrigin(_miniGameItem), kMiniGameMenuZ);
}

void TOV_StartScene::addPlayButton() {
    _playItem = MenuItemImage::create(kPlayPictures[0], kPlayPictures[1], this, &TOV_StartScene::toStart);
    if (!_playItem) return;
    _playItem->setPosition(Vec2(kPlayStartX * kSizeDevice.width, kPlayStartY));
    _playLayer->addChild(StoryKit::menuAtOrigin(_playItem), kPlayMenuZ);
    // In a window 960 wide the button waits 0.3 s at x 1152, then slides to x 624 while rising
    // from y 360 to 390. It comes to rest after 0.8 s, shortly before the title is fully shown.
    _playItem->runAction(Sequence::create(
        DelayTime::create(kPlayDelay), MoveTo::create(kPlaySlideSeconds, Vec2(kPlayEndX * kSizeDevice.width, kPlayEndY))));
}

void TOV_StartScene::addMusicSwitch() {
    // Only the pictures are chosen from the setting here; the music itself is not started or
    // stopped.
    const char* const* pictures = GameSharedService::getGameInstance()->getIsPlayMusic() ? kMusicOnPictures
                                                                                         : kMusicOffPictures;
    _musicItem = MenuItemImage::create(pictures[0], pictures[1], this, &TOV_StartScene::toMusic);
    if (!_musicItem) return;
    _musicLayer->addChild(StoryKit::menuAtOrigin(_musicItem), kMusicMenuZ);
    const Size size = _musicItem->getContentSize();
    // Measured to the switch's centre: one 100 wide is centred 70 from the right edge, which
    // leaves a gap of 20.
    _musicItem->setPosition(
        Vec2(kSizeDevice.width - kMusicInset * size.width, kSizeDevice.height - kMusicInset * size.height));
}

// More apps in the top-left corner; the portal badge in the bottom-right corner, level with the
// mini-games button; the shortcut button left of the badge.
void TOV_StartScene::addShellWidgets() {
    _moreApps = JXMoreAppsSprite::create();
    const Size more = _moreApps->getContentSize();
    // A button 80 high is centred 120 below the top edge, so one full button height stays free
    // above it.
    _moreApps->setPosition(Vec2(0.5f * more.width, kSizeDevice.height - kMoreAppsDrop * more.height));
    addChild(_moreApps);

    _portalBadge = JXzantoSprite::create();
    if (_portalBadge) {
        addChild(_portalBadge);
        // Half this height is also the y of the mini-games button's centre, which puts both on one
        // line. Without that button the badge is centred on the bottom edge.
        const float miniGameHeight = _miniGameItem ? _miniGameItem->getContentSize().height : 0.0f;
        _portalBadge->setPosition(Vec2(kSizeDevice.width - _portalBadge->getContentSize().width / 2, miniGameHeight / 2));
    }
    // Without a badge the bottom-right corner stands in for its position. In a window 960 wide
    // with a badge 100 wide, the badge is at x 910 and the shortcut button at 770; with no badge
    // the button is at 820, y 0.
    const Vec2 badgeAt = _portalBadge ? _portalBadge->getPosition() : Vec2(kSizeDevice.width, 0);
    _shortcutButton = JXAddShortcutSprite::create();
    _shortcutButton->setPosition(Vec2(badgeAt.x - kShortcutLeftOfBadge, badgeAt.y));
    addChild(_shortcutButton);
}

void TOV_StartScene::addPrivacyButton() {
    MenuItemImage* privacy = addPrivacyPolicyButton(this);
    if (!privacy) return;
    const Size size = privacy->getContentSize();
    // The centre is two button heights down: for a height of 60 that is 120, with 90 left free
    // above the button.
    privacy->setPosition(Vec2(size.width / 2, kSizeDevice.height - 2 * size.height));
}

// Replaces this scene, so coming back from the stage map means building a new start screen.
void TOV_StartScene::toStart(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    Director::getInstance()->replaceScene(TOV_HallScene::scene());
}

// Pushes the hub on top, so this screen stays on the director's stack and is shown again when the
// hub is popped. If no hub scene can be made the screen simply stays, but both events are logged
// all the same.
void TOV_StartScene::toMini(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    if (Scene* hub = MiniGameMainPage::scene(kHubGameCount, true)) Director::getInstance()->pushScene(hub);
    VWAD::logFlurryEvent(kMiniGamesFromStartEvent);
    VWAD::logFlurryTimedEvent(kMiniGamesTimedEvent);
}

void TOV_StartScene::toMusic(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    GameSharedService* shared = GameSharedService::getGameInstance();
    AudioEngine& audio = AudioEngine::getInstance();
    // The new state is worked out once, before anything changes, so the sound, the pictures and
    // the stored setting agree. With music on this gives false: the music stops, the off pictures
    // appear and false is stored.
    const bool turnOn = !shared->getIsPlayMusic();
    if (turnOn) {
        audio.playBackgroundMusic(kGameMusic, true);
    } else {
        audio.stopBackgroundMusic(false);
    }
    const char* const* pictures = turnOn ? kMusicOnPictures : kMusicOffPictures;
    if (_musicItem) {
        // Swapping the images keeps the same menu item, and with it its position and callback.
        _musicItem->setNormalImage(Sprite::create(pictures[0]));
        _musicItem->setSelectedImage(Sprite::create(pictures[1]));
    }
    // The stored value is what addMusicSwitch() reads to pick the pictures the next time the
    // screen is built.
    shared->setIsPlayMusic(turnOn);
}
