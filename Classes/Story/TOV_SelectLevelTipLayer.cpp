/*
 * Builds the card shown between the stage map and a stage, with its content split between the card
 * layer and separate overlay layers. initWithStage makes the overlays first and then fills them
 * with pictures and buttons; scene() hangs the card and the overlays side by side in one scene.
 * Until then the overlays have no parent, so _heldLayers keeps them alive. The stage number picks
 * the picture, the name and, after a press on start, the scene that replaces this one.
 */
#include "Story/TOV_SelectLevelTipLayer.h"

#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VWSpread.h"
#include "Story/StoryKit.h"
#include "Story/StoryStageScenes.h"
#include "Story/StoryTables.h"
#include "Story/TOV_HallScene.h"
#include "engine/core/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

const char* const kBackground = "ui_smt_1.jpg";
const char* const kBasePicture = "ui_smtr_1.png";
const char* const kTopStrip = "ui_smt_18.png";
const char* const kStartPictures[2] = {"ui_tsjm_button_3.png", "ui_tsjm_button_4.png"};
const char* const kBackPictures[2] = {"ui_tsjm_button_1.png", "ui_tsjm_button_2.png"};

// The first overlay holds the back button and the pictures, the second the start button.
constexpr int kPictureOverlay = 0;
constexpr int kStartOverlay = 1;
// These z values compare only among children of one parent. kBaseZ and kStagePictureZ order the
// picture overlay, the rest order the card layer, so the strip at 5 still lies beneath the stage
// picture at 2: the whole overlay is above the card.
constexpr int kBackgroundZ = -1;
constexpr int kBaseZ = 1;
constexpr int kStagePictureZ = 2;
constexpr int kTopStripZ = 5;
constexpr int kStageNameZ = 6;

}  // namespace

// When the card can't be made the caller still gets a scene, just an empty one.
Scene* TOV_SelectLevelTipLayer::scene(int stage) {
    Scene* scene = Scene::create();
    TOV_SelectLevelTipLayer* card = TOV_SelectLevelTipLayer::create(stage);
    if (!card) return scene;
    scene->addChild(card, 1);
    scene->addChild(card->_overlays[0], 2);
    scene->addChild(card->_overlays[1], 2);
    scene->addChild(card->_overlays[3], 2);
    scene->addChild(card->_overlays[2], 5);
    // The scene owns the overlays from here on. Clearing before the addChild calls would give up
    // the reference that keeps them alive, while _overlays holds only plain pointers.
    card->_heldLayers.clear();
    return scene;
}

// A card made here without scene() has its overlays filled but attached to nothing.
TOV_SelectLevelTipLayer* TOV_SelectLevelTipLayer::create(int stage) {
    auto* card = new (std::nothrow) TOV_SelectLevelTipLayer();
    if (card && card->initWithStage(stage)) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

// The order matters: _stage selects the pictures, the overlays must exist before anything is added
// to them, and addButtons places the name sprite that addPictures creates.
bool TOV_SelectLevelTipLayer::initWithStage(int stage) {
    if (!JXBaseScene::init()) return false;
    VWAD::showAD(false);
    _stage = stage;
    scheduleOnce(&TOV_SelectLevelTipLayer::loadCB, kPreloadDelay);
    for (Layer*& overlay : _overlays) {
        overlay = Layer::create();
        _heldLayers.pushBack(overlay);
    }
    addPictures();
    addButtons();
    return true;
}

void TOV_SelectLevelTipLayer::addPictures() {
    const Size window = kSizeDevice;
    if (Sprite* background = Sprite::create(kBackground)) {
        background->setAnchorPoint(Vec2::ZERO);
        background->setPosition(Vec2::ZERO);
        StoryKit::stretchToWindow(background, window);
        addChild(background, kBackgroundZ);
    }
    _basePicture = Sprite::create(kBasePicture);
    // Stays 0 without the base picture; the stage picture then starts 10 below the window's bottom
    // edge.
    const float baseHeight = _basePicture ? _basePicture->getContentSize().height : 0;
    if (_basePicture) {
        _basePicture->setAnchorPoint(Vec2(0.5f, 0));
        _basePicture->setPosition(Vec2(window.width / 2, 0));
        _overlays[kPictureOverlay]->addChild(_basePicture, kBaseZ);
    }
    if (Sprite* strip = Sprite::create(kTopStrip)) {
        strip->setAnchorPoint(Vec2(0.5f, 1));
        strip->setPosition(Vec2(window.width / 2, window.height));
        const float width = strip->getContentSize().width;
        // Only the width is stretched, so the strip keeps its height: a strip 640 wide in a window
        // of 960 gets a scale of 1.5. The check avoids dividing by zero.
        if (width > 0) strip->setScaleX(window.width / width);
        addChild(strip, kTopStripZ);
    }
    _stagePicture = Sprite::create(StoryTables::introStagePicture(_stage));
    if (_stagePicture) {
        _stagePicture->setAnchorPoint(Vec2(0.5f, 0));
        // With a base 300 high the stage picture's bottom edge is at 290, and its higher z hides
        // the base's top 10.
        _stagePicture->setPosition(Vec2(window.width / 2, baseHeight - kStagePictureDrop));
        _overlays[kPictureOverlay]->addChild(_stagePicture, kStagePictureZ);
    }
    _stageName = Sprite::create(StoryTables::introStageName(_stage));
    if (_stageName) {
        _stageName->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(_stageName, kStageNameZ);
    }
}

void TOV_SelectLevelTipLayer::addButtons() {
    const Size window = kSizeDevice;
    _startItem = MenuItemImage::create(kStartPictures[0], kStartPictures[1], this, &TOV_SelectLevelTipLayer::clickStart);
    // Also sets the height of the stage name: with a start button 100 high in a window of 640 the
    // name is centred at 590. Without the button it stays 0 and the name is centred on the top
    // edge.
    float startHeight = 0;
    if (_startItem) {
        const Size size = _startItem->getContentSize();
        startHeight = size.height;
        _startItem->setAnchorPoint(Vec2(0.5f, 0.5f));
        _startItem->setPosition(Vec2(window.width - size.width / 2, window.height - size.height / 2));
        _overlays[kStartOverlay]->addChild(StoryKit::menuAtOrigin(_startItem));
    }
    _backItem = MenuItemImage::create(kBackPictures[0], kBackPictures[1], this, &TOV_SelectLevelTipLayer::goBack);
    if (_backItem) {
        const Size size = _backItem->getContentSize();
        _backItem->setAnchorPoint(Vec2(0.5f, 0.5f));
        _backItem->setPosition(Vec2(size.width / 2, window.height - size.height / 2));
        _overlays[kPictureOverlay]->addChild(StoryKit::menuAtOrigin(_backItem));
    }
    // Centred between the two buttons.
    if (_stageName) _stageName->setPosition(Vec2(window.width / 2, window.height - startHeight / 2));
}

void TOV_SelectLevelTipLayer::loadCB(float) { VWSpread::loadChartBoost(false); }

void TOV_SelectLevelTipLayer::clickStart(Ref* item) {
    // Disabling the item keeps a second tap from asking for the start again during the delay. A
    // sender that isn't a menu item skips this but still starts the stage.
    if (auto* pressed = dynamic_cast<MenuItem*>(item)) pressed->setEnabled(false);
    scheduleOnce(&TOV_SelectLevelTipLayer::goStart, kStartDelay);
    StoryKit::playClick(StoryKit::kSubButtonSound);
}

void TOV_SelectLevelTipLayer::goStart(float) { Director::getInstance()->replaceScene(StoryStageScenes::make(_stage)); }

void TOV_SelectLevelTipLayer::goBack(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    Director::getInstance()->replaceScene(TOV_HallScene::scene());
}
