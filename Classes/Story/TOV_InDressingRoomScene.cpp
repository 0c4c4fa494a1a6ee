/*
 * Plays the walk-in as a chain of timed actions: the end of the mother's walk calls WalkEnd(),
 * which starts a short wait on the layer, and the end of that wait replaces the scene. init()
 * builds everything into three sub-layers that are not children of the layer, so it retains them;
 * createScene() then adds them to the scene beside the layer and gives those references up.
 * Without the mother nothing would start the chain, so init() fails when she cannot be loaded.
 */
#include "Story/TOV_InDressingRoomScene.h"

#include "AppFrame/VWAD.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DressingRoomScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;

namespace {
constexpr const char* kBackground = "ui_bg_3.jpg";
constexpr const char* kAdStrip = "common/ui_ad.png";
constexpr const char* kMotherJson = "SkeletalAnimation/mama/mama.json";
constexpr const char* kMotherAtlas = "SkeletalAnimation/mama/mama.atlas";
constexpr const char* kWalkAnimation = "photo_2_walk";
constexpr float kMiniGameButtonOfWidth = 0.88f;
constexpr float kMiniGameButtonY = 220;
constexpr int kBackgroundZ = 1;
constexpr int kWalkerZ = 1;
constexpr int kStage = 2;

// Constructed during static initialisation, so stage 2 is tied to createScene() before any screen
// asks for it.
const StoryStageScenes::Registrar registrar(kStage, &TOV_InDressingRoomScene::createScene);
}  // namespace

Scene* TOV_InDressingRoomScene::createScene() {
    Scene* scene = Scene::create();
    TOV_InDressingRoomScene* layer = create();
    // Checked before the sub-layers are read, since they are reached through the layer.
    if (!layer) return StoryStageScenes::mapInstead("dressing stage");
    scene->addChild(layer, 0);
    // Background and walker share z 0, so the order of these calls decides which is in front; the
    // background has to go in first.
    scene->addChild(layer->_backgroundLayer, 0);
    scene->addChild(layer->_walkerLayer, 0);
    scene->addChild(layer->_overlayLayer, kOverlayZ);
    // The scene holds its own references now, so the ones taken in init() are dropped. Nulling the
    // pointers keeps the destructor from releasing them again.
    for (Layer** sub : {&layer->_backgroundLayer, &layer->_walkerLayer, &layer->_overlayLayer}) {
        (*sub)->release();
        *sub = nullptr;
    }
    return scene;
}

TOV_InDressingRoomScene::~TOV_InDressingRoomScene() {
    // The mother may outlive this layer for a frame; her listeners must not reach it.
    if (_mother) _mother->clearListeners();
    // Still set only if createScene() never took them over, for example when init() failed after
    // retaining them.
    for (Layer* sub : {_backgroundLayer, _walkerLayer, _overlayLayer})
        if (sub) sub->release();
}

bool TOV_InDressingRoomScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();
    _backgroundLayer = Layer::create();
    _walkerLayer = Layer::create();
    _overlayLayer = Layer::create();
    for (Layer* sub : {_backgroundLayer, _walkerLayer, _overlayLayer}) sub->retain();
    _winSize = Director::getInstance()->getWinSize();

    _adStrip = Sprite::create(kAdStrip);
    if (_adStrip) {
        _adStrip->setAnchorPoint(Vec2(0, 1));
        _adStrip->setPosition(Vec2(0, _winSize.height));
        // Only the width is stretched, the height stays: a strip 640 wide in a window 960 wide
        // gets a scale of 1.5.
        _adStrip->setScaleX(_winSize.width / _adStrip->getContentSize().width);
        _overlayLayer->addChild(_adStrip);
    }
    InitWalk();
    if (!_mother) return false;  // logged by the loader; she alone leads on to the room
    if (MenuItemImage* gift = addMiniGameButton(_overlayLayer)) {
        gift->getParent()->setPosition(Vec2(_winSize.width * kMiniGameButtonOfWidth, kMiniGameButtonY));
    }
    return true;
}

void TOV_InDressingRoomScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
}

// Fills the background and walker layers and sets the mother walking. It needs _winSize and the
// sub-layers, so init() calls it after both are ready; a missing background is skipped, while a
// missing mother leaves _mother null for init() to test.
void TOV_InDressingRoomScene::InitWalk() {
    _walker = Node::create();
    _walker->setAnchorPoint(Vec2::ZERO);
    _walker->setPosition(Vec2::ZERO);
    _walkerLayer->addChild(_walker, kWalkerZ);

    if (Sprite* background = Sprite::create(kBackground)) {
        background->setPosition(Vec2(_winSize.width / 2, _winSize.height / 2));
        // Stretched, not cropped: the room fills the window whatever its shape.
        background->setScaleX(_winSize.width / background->getContentSize().width);
        background->setScaleY(_winSize.height / background->getContentSize().height);
        _backgroundLayer->addChild(background, kBackgroundZ);
    }

    _mother = SkeletonAnimation::createWithFile(kMotherJson, kMotherAtlas, kMotherScale);
    if (!_mother) return;
    _mother->setPosition(Vec2(_winSize.width * kStartOfWidth, kWalkHeight));
    _walker->addChild(_mother.get());
    _mother->setStartListener([this](int track) { SkeletonAnimationStartListener(track); });
    _mother->setEndListener([this](int track) { SkeletonAnimationEndListener(track); });
    _mother->setCompleteListener([this](int track, int loops) { SkeletonAnimationCompleteListener(track, loops); });
    _mother->setEventListener(
        [this](int track, const skeleton::Event& event) { SkeletonAnimationEventListener(track, event); });
    _mother->setAnimation(0, kWalkAnimation, true);
    _mother->scheduleUpdate();
    // Applies the first pose at once, so she is not drawn unposed before the first scheduled
    // update.
    _mother->update(0);
    // In a window 1000 wide she goes from x 700 to x 500 in 1.8 s, and WalkEnd() runs on arrival.
    _mother->runAction(Sequence::create(MoveTo::create(kWalkSeconds, Vec2(_winSize.width * kStopOfWidth, kWalkHeight)),
                                        CallFunc::create(this, &TOV_InDressingRoomScene::WalkEnd)));
}

void TOV_InDressingRoomScene::WalkEnd() {
    if (_mother) {
        _mother->stopAllActions();
        _mother->pause();
    }
    // The wait runs on the layer and not on the mother: she has just been paused, and an action of
    // hers would not advance.
    runAction(Sequence::create(DelayTime::create(kStandSeconds),
                               CallFunc::create(this, &TOV_InDressingRoomScene::WalkEndCallback)));
}

void TOV_InDressingRoomScene::WalkEndCallback() {
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, TOV_DressingRoomScene::createScene()));
}

// The four listeners stay empty because the move action, not the looping walk animation, times the
// scene change.
void TOV_InDressingRoomScene::SkeletonAnimationStartListener(int) {}
void TOV_InDressingRoomScene::SkeletonAnimationEndListener(int) {}
void TOV_InDressingRoomScene::SkeletonAnimationCompleteListener(int, int) {}
void TOV_InDressingRoomScene::SkeletonAnimationEventListener(int, const skeleton::Event&) {}
