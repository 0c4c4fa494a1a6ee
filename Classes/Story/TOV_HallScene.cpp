/*
 * Builds the stage map: a background with one button per stage, a blinking arrow on the stage to
 * play next, a back button and a set of overlay layers. The highest stage passed is worked out
 * while the buttons are made and then decides where the arrow goes, so the buttons must come
 * first. A tap on a button turns its tag into a stage number and changes to that stage's scene.
 * While the doctor talks, the map's touch listener and the back button are off, and
 * closeLevelTipAlert either turns them on again or leaves for the start scene.
 */
#include "Story/TOV_HallScene.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/VWAD.h"
#include "Story/StoryKit.h"
#include "Story/StoryTables.h"
#include "Story/TOV_SelectLevelTipLayer.h"
#include "Story/TOV_StartScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

const char* const kMapPicture = "xuanGuan_bj.jpg";
const char* const kAdStripPicture = "common/ui_ad.png";
const char* const kArrowPictures[2] = {"ui_mapjt_1.png", "ui_mapjt_2.png"};
const char* const kBackPictures[2] = {"map_ui_1.png", "map_ui_2.png"};
const char* const kSavedPersonKey = "CURRENT_PERSON_INDEX";
const char* const kMapEvent = "TOV_HallScene";

// Overlay slots: the first holds the back button, the fourth the hidden advertisement strip.
constexpr int kBackOverlay = 0;
constexpr int kAdOverlay = 3;
constexpr int kOverlayZ[TOV_HallScene::kOverlayCount] = {10, 10, 10, 11, 11, 9, 9, 8};
constexpr int kAdStripZ = 1;

bool personPassed(int person, int stage) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    switch (stage) {
        case 1: return shared->getIsPassLevelFirst(person);
        case 2: return shared->getIsPassLevelSecond(person);
        case 3: return shared->getIsPassLevelThird(person);
        case 4: return shared->getIsPassLevelFourth(person);
        case 5: return shared->getIsPassLevelFifth(person);
        case 6: return shared->getIsPassLevelSixth(person);
        case 7: return shared->getIsPassLevelSeventh(person);
        default: return false;
    }
}

}  // namespace

// The overlays become siblings of the map layer, so each is ordered in the scene by its own z
// value. If the layer cannot be made, the caller gets an empty scene, not null.
Scene* TOV_HallScene::scene() {
    Scene* scene = Scene::create();
    TOV_HallScene* layer = TOV_HallScene::create();
    if (!layer) return scene;
    scene->addChild(layer, 0);
    for (int i = 0; i < kOverlayCount; ++i) scene->addChild(layer->_overlays[i], kOverlayZ[i]);
    // The scene holds the overlays from here on; letting go of them before they were added could
    // have freed them.
    layer->_heldLayers.clear();
    return scene;
}

bool TOV_HallScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showAD(false);
    VWAD::logFlurryEvent(kMapEvent);
    _designSize = kSizeDevice;
    for (Layer*& overlay : _overlays) {
        overlay = Layer::create();
        // A new layer without a parent would be freed with the autorelease pool, so it is held
        // until scene() adds it.
        _heldLayers.pushBack(overlay);
    }
    GameSharedService* shared = GameSharedService::getGameInstance();
    _savedPersonIndex = UserDefault::getInstance().getIntegerForKey(kSavedPersonKey, kDefaultPersonIndex);
    _personIndex = shared->getPeopleIndex();
    if (_savedPersonIndex >= _personIndex) shared->setPeopleIndex(_personIndex);
    // The count must be set before initMenu, whose loops run up to it, and the map must exist too,
    // as buttons and arrow are its children.
    _stageCount = StoryTables::kStageCount;
    addMap();
    addAdStrip();
    initMenu();
    claimTouches();
    return true;
}

void TOV_HallScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showAD(false);
}

void TOV_HallScene::addMap() {
    _map = Sprite::create(kMapPicture);
    if (!_map) return;
    StoryKit::stretchToWindow(_map, _designSize);
    _map->setPosition(Vec2(_designSize.width / 2, _designSize.height / 2));
    addChild(_map);
}

void TOV_HallScene::addAdStrip() {
    _adStrip = Sprite::create(kAdStripPicture);
    if (!_adStrip) return;
    _adStrip->setAnchorPoint(Vec2(0, 1));
    _adStrip->setPosition(Vec2(0, _designSize.height));
    const float width = _adStrip->getContentSize().width;
    // Stretches the strip to the full width; a picture of zero width keeps its scale.
    if (width > 0) _adStrip->setScaleX(_designSize.width / width);
    _overlays[kAdOverlay]->addChild(_adStrip, kAdStripZ);
    _adStrip->setVisible(false);
}

void TOV_HallScene::initMenu() {
    addStageButtons();
    addArrow();
    addBackButton();
}

int TOV_HallScene::getMaxLevelPassed() const {
    const int person = _personIndex;
    return StoryTables::highestStagePassed([person](int stage) { return personPassed(person, stage); });
}

// Tells whether the arrow belongs on this stage; the first argument is ignored. An arrowStage
// result of 0 means no arrow, and once the last stage is passed the answer is false for every
// stage. It reads _highestPassed, so it is valid only after addStageButtons has run.
bool TOV_HallScene::bMaxStagePlayed(int, int stage) const {
    const int saved = UserDefault::getInstance().getIntegerForKey(kSavedPersonKey, kDefaultPersonIndex);
    const int next = StoryTables::arrowStage(_highestPassed, _personIndex, saved);
    return next != 0 && next == stage && _highestPassed < _stageCount;
}

void TOV_HallScene::addStageButtons() {
    if (!_map) return;
    _highestPassed = getMaxLevelPassed();
    Menu* menu = StoryKit::menuAtOrigin(nullptr);
    const Size mapSize = _map->getContentSize();
    for (int stage = 1; stage <= _stageCount; ++stage) {
        // The open picture serves for both normal and pressed, and the other one shows while the
        // item is disabled.
        const std::string open = StoryTables::mapButtonPicture(stage, false);
        MenuItemImage* item = MenuItemImage::create(open, open, StoryTables::mapButtonPicture(stage, true),
                                                    [this](Ref* sender) { selectedLevel(sender); });
        if (!item) continue;
        // Tags count from 0 above the base: stage 3 gets base + 2, selectedLevel takes 2 from it,
        // and goToLevelScene adds 1 to open stage 3.
        item->setTag(kStageTagBase + stage - 1);
        item->setEnabled(StoryTables::isStageOpen(stage, _highestPassed));
        const StoryTables::MapButtonPlace place = StoryTables::mapButtonPlace(stage, mapSize);
        item->setAnchorPoint(place.anchor);
        item->setPosition(place.position);
        menu->addChild(item);
        _stageItems[stage - 1] = item;
    }
    _map->addChild(menu, kMenuZ);
}

// Puts up one arrow at most, since a single stage can match and the loop returns after it. The
// buttons must already be in the map, as the arrow's place is worked out from theirs.
void TOV_HallScene::addArrow() {
    if (!_map) return;
    for (int stage = 1; stage <= _stageCount; ++stage) {
        if (!bMaxStagePlayed(0, stage)) continue;
        MenuItemImage* button = getStageItem(stage);
        _arrow = Sprite::create(kArrowPictures[0]);
        if (!button || !_arrow) return;
        _arrow->setAnchorPoint(Vec2::ZERO);
        _arrow->setRotation(0);
        _arrow->setOpacity(kArrowOpacity);
        const Size size = button->getContentSize();
        // Going through world space takes in the button's own anchor and position. With its anchor
        // at zero, the arrow has its lower left corner on the button's centre.
        const Vec2 centre = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        _arrow->setPosition(_map->convertToNodeSpace(centre));
        _map->addChild(_arrow, kArrowZ);
        Animation* blink = Animation::create();
        for (const char* picture : kArrowPictures) blink->addSpriteFrameWithFile(picture);
        blink->setDelayPerUnit(kArrowFrameSeconds);
        _arrow->runAction(RepeatForever::create(Animate::create(blink)));
        return;
    }
}

void TOV_HallScene::addBackButton() {
    _backItem = MenuItemImage::create(kBackPictures[0], kBackPictures[1], this, &TOV_HallScene::leftMenuCallBack);
    if (!_backItem) return;
    // Mirrors the picture, so that it points the other way.
    _backItem->setScaleX(-1);
    Menu* menu = Menu::createWithItem(_backItem);
    const Size size = _backItem->getContentSize();
    // The item sits at the menu's origin, so moving the menu places it; half a height below the
    // top edge puts the button flush with it.
    menu->setPosition(Vec2(kBackItemX * size.width, _designSize.height - 0.5f * size.height));
    _overlays[kBackOverlay]->addChild(menu);
}

// The map takes every touch that reaches it, without hiding it from anything else.
void TOV_HallScene::claimTouches() {
    // Kept in a member so that the doctor's talk can switch it off and on.
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(false);
    _listener->onTouchBegan = [](Touch*, Event*) { return true; };
    _listener->onTouchMoved = [](Touch*, Event*) {};
    _listener->onTouchEnded = [](Touch*, Event*) {};
    _listener->onTouchCancelled = [](Touch*, Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

MenuItemImage* TOV_HallScene::getStageItem(int stage) const {
    return stage >= 1 && stage <= StoryTables::kStageCount ? _stageItems[stage - 1] : nullptr;
}

void TOV_HallScene::selectedLevel(Ref* item) {
    auto* node = dynamic_cast<Node*>(item);
    // A sender that is not a node has no tag, so the tap is dropped.
    if (!node) return;
    _selectedLevel = node->getTag() - kStageTagBase;
    goToLevelScene();
}

void TOV_HallScene::goToLevelScene() {
    Director::getInstance()->replaceScene(TOV_SelectLevelTipLayer::scene(_selectedLevel + 1));
}

void TOV_HallScene::leftMenuCallBack(Ref*) {
    StoryKit::playClick(StoryKit::kBackButtonSound);
    Director::getInstance()->replaceScene(TOV_StartScene::scene());
}

// Brings in the doctor when the saved person index is behind the current one, or when the current
// person's level index is still 0. With saved 1 and current 2 she is created with false as second
// argument; with both at 2 and the level index at 0, with true. The flag keeps a second call from
// adding another doctor.
void TOV_HallScene::initWelcomePeopleSp() {
    if (_doctorShown) return;
    GameSharedService* shared = GameSharedService::getGameInstance();
    const bool newMother = _savedPersonIndex < _personIndex;
    if (!newMother && shared->getlevelIndexCarIn(_personIndex) != 0) return;
    TOV_WelcomePeopleTalk* doctor = TOV_WelcomePeopleTalk::create(_personIndex, !newMother, false);
    if (!doctor) return;
    _doctorShown = true;
    if (_listener) _listener->setEnabled(false);
    if (_backItem) _backItem->setEnabled(false);
    _doctor = doctor;
    _overlays[kDoctorOverlay]->addChild(doctor, kDoctorZ);
    doctor->setWelcomePlepleTalkDelegate(this);
}

void TOV_HallScene::closeLevelTipAlert() {
    _doctorShown = false;
    _doctor = nullptr;
    // For a new mother the whole scene is replaced, so nothing on this map needs switching on
    // again.
    if (_savedPersonIndex < _personIndex) {
        Director::getInstance()->replaceScene(TOV_StartScene::scene());
        return;
    }
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Moves the index off 0, the value on which initWelcomePeopleSp brings in the doctor for a
    // mother already saved.
    if (shared->getlevelIndexCarIn(_personIndex) == 0) shared->setLevelIndexCarIn(1, _personIndex);
    // The map stays: what the doctor switched off while she spoke works again.
    if (_listener) _listener->setEnabled(true);
    if (_backItem) _backItem->setEnabled(true);
}

int TOV_HallScene::createRandomInt(int a, int b) {
    // The draw never goes below 0; a range it cannot reach would never end the loop.
    const int low = a > 0 ? a : 0;
    // An empty range is logged and answered with its low end, cut off at 0: (5, 2) gives 5 and
    // (-3, -1) gives 0.
    if (b < low) {
        logError("stage map: createRandomInt with the empty range [%d, %d]", a, b);
        return low;
    }
    const long span = static_cast<long>(b) + 1;
    for (;;) {
        // Draws from 0 to b and throws away what lies below a: for 3 to 5 it draws 0 to 5 and
        // tries again on 0, 1 or 2. A narrow range far above 0 therefore takes many rounds.
        const long v = Random::random() % span;
        if (v >= a && v <= b) return static_cast<int>(v);
    }
}
