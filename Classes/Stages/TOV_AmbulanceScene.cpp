/*
 * Runs the ambulance stage as a chain of callbacks: a tap leaves the road, drags drop tools on the
 * mother, and events in her skeleton animation move the care forward. _turnCount and _phase record
 * how far the current tool has come, _currentIndex says which tool it is, and _busy shuts out new
 * hits while a care step runs. One index serves kTray, _tools, _homes and _done, so their order is
 * the order of play. The layers are built in init, handed to the scene in createScene and filled
 * by the later steps.
 */
#include "Stages/TOV_AmbulanceScene.h"

#include <algorithm>

#include "AppFrame/CentredSparkle.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/VWAD.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Story/StoryKit.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

// Constructing this object during static initialization ties the stage number to createScene, so
// no registration call is needed.
const StoryStageScenes::Registrar kRegisterStage(TOV_AmbulanceScene::kStageId, &TOV_AmbulanceScene::createScene);

// The first five values order the layers within the scene; the rest order nodes within their own
// parent, so kFingerZ and kTrayPictureZ can both be 2 without competing. The pop-up layer must
// stay highest: the black covers are added to it and have to hide the tray and the buttons while
// the picture beneath is swapped.
constexpr int kStageLayerZ = 4;
constexpr int kContentLayerZ = 0;
constexpr int kUILayerZ = 6;
constexpr int kPopUpLayerZ = 7;
constexpr int kTrayLayerZ = 3;
constexpr int kFingerZ = 2;
constexpr int kInteriorZ = 2;
constexpr int kMotherZ = 3;
constexpr int kTrayPictureZ = 2;
constexpr int kToolZ = 3;
constexpr int kBadgeZ = 4;
constexpr int kArrowZ = 5;
constexpr int kDoneArrowZ = 5;

constexpr const char* kAdStrip = "common/ui_ad.png";
constexpr const char* kLowerStrip = "BJ0009.png";
constexpr const char* kUpperStrip = "BJ3_2.jpg";
constexpr const char* kCar = "qiche.png";
constexpr const char* kFrontWheel = "qiche1.png";
constexpr const char* kBackWheel = "qiche2.png";
constexpr const char* kFinger = "ui_finger.png";
constexpr const char* kInterior = "ui_bg_5.png";
constexpr const char* kTrayPicture = "jhc_tool_pz.png";
constexpr const char* kVideoBadge = "ui_video.png";
constexpr const char* kArrow = "ui_jt_1.png";
constexpr const char* kDoneNormal = "ui_done_3.png";
constexpr const char* kDonePressed = "ui_done_4.png";
constexpr const char* kDoneArrow = "jiantou 2.png";
constexpr const char* kMotherJson = "SkeletalAnimation/mama/mama.json";
constexpr const char* kMotherAtlas = "SkeletalAnimation/mama/mama.atlas";

constexpr const char* kIdle = "JHC_0_normal";
constexpr const char* kTurnEvent = "JHC_zhuanshen";
constexpr const char* kDripEvent = "JHC_diaozhen";
constexpr const char* kReadoutEvent = "JHC_wendu";
constexpr const char* kDripAnimation = "JHC_2_diaozhen_1";
constexpr const char* kReadoutAnimation = "JHC_4_wendu_1";
constexpr const char* kArrowStartBone = "shengchan_huxiqi";
constexpr const char* kArrowBone = "hushi_gongju";
constexpr const char* kThermometerSlot = "jhc_xzt_twj_1";
constexpr const char* kClothSlot = "jhc_xzt_sj";

// One row of the tray. homeXOfWidth is a fraction of the window's width: 0.3 in a window 1000
// points wide puts the tool's home at x = 300, while y is kTrayY for all rows.
struct TrayTool {
    int tag;
    const char* picture;
    float homeXOfWidth;
    const char* careAnimation;
    const char* restingLoop;  // null: the mother keeps the care animation's pose
    const char* slot;         // the slot that shows the tool on the mother, if any
};

// Row order is play order and has to match both the tags, which rise by one from row to row, and
// the index constants below. toolMoveBackDesk takes index + 1 as the next tool, so moving a row
// changes the order of care.
const TrayTool kTray[TOV_AmbulanceScene::kToolCount] = {
    {TOV_AmbulanceScene::kRespiratorTag, "jhc_xzt_hxj.png", 0.15f, "JHC_1_huxiji_1", "JHC_1_huxiji_2", nullptr},
    {TOV_AmbulanceScene::kDripTag, "jhc_xzt_zt.png", 0.3f, "JHC_2_diaozhen_1", "JHC_2_diaozhen_2", nullptr},
    {TOV_AmbulanceScene::kMonitorTag, "jhc_xzt_txkcy.png", 0.5f, "JHC_3_xindiantu_1", "JHC_3_xindiantu_2", nullptr},
    {TOV_AmbulanceScene::kThermometerTag, "jhc_xzt_twj.png", 0.65f, "JHC_4_wendu_1", "JHC_4_wendu_2", kThermometerSlot},
    {TOV_AmbulanceScene::kClothTag, "jhc_xzt_sj.png", 0.85f, "JHC_5_han_1", nullptr, kClothSlot},
};
// These split the tools into two groups. Up to kMonitorIndex a dropped tool slides back into the
// tray at once; from kThermometerIndex on it is hidden after a drop and a slot of the skeleton
// stands in for it.
constexpr int kRespiratorIndex = 0;
constexpr int kMonitorIndex = 2;
constexpr int kThermometerIndex = 3;
constexpr int kClothIndex = 4;

const Vec2 kCarPlace(0.5f, 550);  // x of the window's width, y in points
// Wheel places are in the car picture's own coordinates, because the wheels are its children; they
// shake with the car and are removed with it.
const Vec2 kFrontWheelPlace(308, 98);
const Vec2 kBackWheelPlace(853, 98);
constexpr float kWheelSeconds = 0.2f;
constexpr float kShakeRise = 3;
constexpr float kShakeSeconds = 0.5f;
constexpr float kFingerLow = 0.8f;
constexpr float kFingerSeconds = 0.2f;
constexpr float kFingerRest = 0.5f;
constexpr float kInteriorExtraHeight = 0.11f;
constexpr float kMotherY = 50;
constexpr float kArrowRise = 10;
constexpr uint8_t kArrowDim = 100;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kArrowTurn = -90;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseHold = 0.1f;
constexpr float kPulseDrop = 0.2f;
constexpr float kGiftX = 0.6f;   // of the item's width
constexpr float kGiftY = 0.83f;  // of the window's height
constexpr float kDoneDrop = 20;
constexpr float kDoneArrowBob = 15;
constexpr float kDoneArrowStep = 0.1f;
const Color3B kGrey(50, 50, 50);

}  // namespace

// The layers become children of the scene, not of the stage layer, so that their z values can fall
// on both sides of it: content 0 and tray 3 beneath the stage's 4, buttons 6 and pop-ups 7 above.
// _heldLayers keeps them alive from init until here and may be cleared only after the scene has
// taken them.
Scene* TOV_AmbulanceScene::createScene() {
    Scene* scene = Scene::create();
    TOV_AmbulanceScene* layer = create();
    if (!layer) return StoryStageScenes::mapInstead("ambulance stage");
    scene->addChild(layer, kStageLayerZ);
    scene->addChild(layer->_contentLayer, kContentLayerZ);
    scene->addChild(layer->_uiLayer, kUILayerZ);
    scene->addChild(layer->_popUpLayer, kPopUpLayerZ);
    scene->addChild(layer->_trayLayer, kTrayLayerZ);
    layer->_heldLayers.clear();
    return scene;
}

TOV_AmbulanceScene::~TOV_AmbulanceScene() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    // The mother may live on in the display screen; nothing of hers may call into this layer.
    if (_mother) _mother->clearListeners();
}

// The order matters: the layers and _winSize must exist before OnRoad, which fills _contentLayer
// and measures by the window. The mini-game tip needs _popUpLayer and _peopleIndex, so it comes
// after both.
bool TOV_AmbulanceScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();
    _contentLayer = Layer::create();
    _uiLayer = Layer::create();
    _trayLayer = Layer::create();
    _popUpLayer = Layer::create();
    for (Node* n : {static_cast<Node*>(_contentLayer), static_cast<Node*>(_uiLayer), static_cast<Node*>(_trayLayer),
                    static_cast<Node*>(_popUpLayer)})
        _heldLayers.pushBack(n);
    _winSize = Director::getInstance()->getWinSize();

    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);  // the tools beneath take their own drags
    setTouchEnabled(true);

    _adStrip = Sprite::create(kAdStrip);
    float stripHeight = 0;
    if (_adStrip) {
        _adStrip->setAnchorPoint(Vec2(0, 1));
        _adStrip->setPosition(0, _winSize.height);
        Size s = _adStrip->getContentSize();
        // Only the width is stretched, so the picture's own height is also its height on screen
        // and can be used below to place the done button. Without the picture stripHeight stays 0
        // and the button sits higher.
        if (s.width > 0) _adStrip->setScaleX(_winSize.width / s.width);
        stripHeight = s.height;
        _uiLayer->addChild(_adStrip);
    }
    _peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    OnRoad();

    _giftItem = addMiniGameButton(_uiLayer);
    if (_giftItem && _giftItem->getParent())
        _giftItem->getParent()->setPosition(kGiftX * _giftItem->getContentSize().width, kGiftY * _winSize.height);

    _doneItem = MenuItemImage::create(kDoneNormal, kDonePressed, this, &TOV_AmbulanceScene::doneItemCallBack);
    if (_doneItem) {
        _uiLayer->addChild(StoryKit::menuAtOrigin(_doneItem));
        Size d = _doneItem->getContentSize();
        // Puts the button in the right-hand corner under the strip. In a window 768 high, with a
        // strip of 100 and a button 80 high, y is 768 - 100 - 40 - 20 = 608.
        _doneItem->setPosition(_winSize.width - d.width / 2, _winSize.height - stripHeight - d.height / 2 - kDoneDrop);
        _doneItem->setVisible(false);
        if (Sprite* arrow = Sprite::create(kDoneArrow)) {
            arrow->setAnchorPoint(Vec2(0.5f, 1));
            arrow->setPosition(d.width / 2, 0);
            _doneItem->addChild(arrow, kDoneArrowZ);
            arrow->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(kDoneArrowStep, Vec2(0, -kDoneArrowBob)), DelayTime::create(kDoneArrowStep),
                MoveBy::create(kDoneArrowStep, Vec2(0, kDoneArrowBob)), DelayTime::create(kDoneArrowStep))));
        }
    }
    NotificationCenter::getInstance()->addObserver(this, &TOV_AmbulanceScene::videoUnlockSportTool,
                                                   kNotificationVideoCompleted);
    addMiniGameTipLayer();
    return true;
}

// On the first entry _inside is still false and nothing more happens. Later entries pick up an
// unlock that was stored while another screen was on top.
void TOV_AmbulanceScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
    if (!_inside || !UserDefault::getInstance().getBoolForKey(kClothUnlockKey, false)) return;
    if (_lockBadge) {
        _lockBadge->removeFromParentAndCleanup(true);
        _lockBadge = nullptr;
    }
    // Back from a screen over the stage (the hub, a video): the cloth is offered only when it is
    // due; while a tool is in use its own steps decide when it is touchable again.
    if (isToolDone(kThermometerTag) && !isToolDone(kClothTag) && !_busy && _currentIndex != kClothIndex) {
        KLTouchableSprite* cloth = getTool(kClothTag);
        if (cloth) {
            cloth->setTouchEnabled(true);
            setWhite(cloth, true);
        }
    }
}

void TOV_AmbulanceScene::onExit() { JXBaseScene::onExit(); }

// --- the road

void TOV_AmbulanceScene::OnRoad() {
    const float W = _winSize.width, H = _winSize.height;
    for (int i = 0; i < 2; ++i) {
        Sprite* strip = Sprite::create(kLowerStrip);
        if (!strip) continue;
        strip->setAnchorPoint(Vec2(0, 0));
        strip->setPosition(i == 0 ? 0 : W, 0);
        if (strip->getContentSize().width > 0) strip->setScaleX(W / strip->getContentSize().width);
        _contentLayer->addChild(strip);
        _lowerStrips[i] = strip;
    }
    // The upper strips keep their natural width and are stretched only in height, to fill the
    // window from kUpperStripY up: 294 points in a window 768 high. This pair is therefore laid
    // out and wrapped by the picture's width, the lower pair by the window's.
    for (int i = 0; i < 2; ++i) {
        Sprite* strip = Sprite::create(kUpperStrip);
        if (!strip) continue;
        strip->setAnchorPoint(Vec2(0, 0));
        float firstWidth = _upperStrips[0] ? _upperStrips[0]->getContentSize().width : strip->getContentSize().width;
        strip->setPosition(i == 0 ? 0 : firstWidth, kUpperStripY);
        if (strip->getContentSize().height > 0) strip->setScaleY((H - kUpperStripY) / strip->getContentSize().height);
        _contentLayer->addChild(strip);
        _upperStrips[i] = strip;
    }
    _car = Sprite::create(kCar);
    if (_car) {
        _car->setPosition(kCarPlace.x * W, kCarPlace.y);
        _contentLayer->addChild(_car);
        const std::pair<const char*, Vec2> wheels[] = {{kFrontWheel, kFrontWheelPlace}, {kBackWheel, kBackWheelPlace}};
        for (const auto& w : wheels) {
            Sprite* wheel = Sprite::create(w.first);
            if (!wheel) continue;
            wheel->setPosition(w.second);
            _car->addChild(wheel);
            // One whole turn takes 0.2 seconds, so five a second; it ends at the angle it began
            // with and the repeat shows no jump.
            wheel->runAction(RepeatForever::create(RotateBy::create(kWheelSeconds, 360)));
        }
        ShakeCar(_car);
    }
    // Scrolling is not stopped on the way inside. The strips stay in _contentLayer and keep moving
    // behind the interior, which has the higher z.
    scheduleUpdate();
    _finger = Sprite::create(kFinger);
    if (_finger) {
        _finger->setAnchorPoint(Vec2(0, 1));
        _finger->setPosition(_car ? _car->getPosition() : Vec2(kCarPlace.x * W, kCarPlace.y));
        _contentLayer->addChild(_finger, kFingerZ);
        _finger->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kFingerSeconds, kFingerLow),
                                                                  ScaleTo::create(kFingerSeconds, 1),
                                                                  DelayTime::create(kFingerRest))));
    }
    _onRoad = true;
}

// Lifts the node 3 points and lowers it again, one second for the round. The moves are relative
// and cancel out, so the node does not drift. The interior and the mother are started in the same
// call and so sway together.
void TOV_AmbulanceScene::ShakeCar(Node* node) {
    if (!node) return;
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(kShakeSeconds, Vec2(0, kShakeRise)),
                                                           MoveBy::create(kShakeSeconds, Vec2(0, -kShakeRise)))));
}

// A wrapped strip goes back to the right; it never lands beyond the other strip's right edge, so
// whatever the picture's width no seam opens between the two.
static void scrollPair(Sprite* const (&strips)[2], float step, float wrapAt, float wrapTo) {
    for (int i = 0; i < 2; ++i) {
        Sprite* strip = strips[i];
        if (!strip) continue;
        strip->setPositionX(strip->getPositionX() - step);
        // Reaching wrapAt exactly already counts as gone: at minus its own width no part of the
        // strip is in view.
        if (strip->getPositionX() > wrapAt) continue;
        float x = wrapTo;
        if (const Sprite* other = strips[1 - i]) {
            const float otherMove = i == 0 ? step : 0;  // the second strip moves after the first
            // Worked case for the lower pair in a window 1024 wide with a step of 16: on the 64th
            // frame strip 0 reaches -1024. Strip 1 has not moved yet and stands at 16, so its edge
            // after this frame will be 16 - 16 + 1024 = 1024. Strip 0 goes to min(1008, 1024) =
            // 1008, overlapping by one step instead of leaving a gap.
            x = std::min(x, other->getPositionX() - otherMove + other->getContentSize().width * other->getScaleX());
        }
        strip->setPositionX(x);
    }
}

// The frame time is ignored: the strips move by fixed steps, so their speed follows the frame
// rate. The different steps, 16 below and 6 above, make the upper landscape look farther away.
void TOV_AmbulanceScene::update(float) {
    const float W = _winSize.width;
    scrollPair(_lowerStrips, kLowerStripStep, -W, W - kLowerStripStep);
    if (_upperStrips[0]) {
        const float w = _upperStrips[0]->getContentSize().width;
        scrollPair(_upperStrips, kUpperStripStep, -w, w - kUpperStripStep);
    }
}

// --- the tap

bool TOV_AmbulanceScene::onTouchBegan(Touch* touch, Event*) {
    if (_onRoad) {
        // Cleared before the fade starts, so a second tap cannot raise another cover. Until
        // removPassLayer sets _inside, further taps are claimed but do nothing.
        _onRoad = false;
        if (_finger) {
            _finger->setVisible(false);
            _finger->stopAllActions();
            _finger->removeFromParentAndCleanup(true);
            _finger = nullptr;
        }
        _cover = blackLayer();
        _popUpLayer->addChild(_cover);
        // The interior is built between the two fades, when the cover is fully black, so the
        // change from road to inside is not seen.
        _cover->runAction(Sequence::create(
            FadeTo::create(kFadeSeconds, 255), CallFunc::create(this, &TOV_AmbulanceScene::OnDressingBoyAndGirl),
            FadeTo::create(kFadeSeconds, 0), CallFuncN::create(this, &TOV_AmbulanceScene::removPassLayer)));
        return true;
    }
    if (!_inside || _popUpOpen || !_lockBadge) return true;
    KLTouchableSprite* cloth = getTool(kClothTag);
    if (!cloth) return true;
    // The cloth's bounding box is in the tray layer's coordinates, so the touch is converted to
    // the same ones. There is no test for the thermometer: the video can be asked for as soon as
    // the stage is inside and the badge is there.
    Vec2 point = JXUtilities::getPointInParentNode(touch, _trayLayer);
    if (cloth->getBoundingBox().containsPoint(point) &&
        !UserDefault::getInstance().getBoolForKey(kClothUnlockKey, false)) {
        StoryKit::playClick(StoryKit::kSubButtonSound);
        VWAD::showRewardedVideo();
    }
    return true;
}

// Starts fully transparent, so adding it shows nothing yet. The caller adds it to a layer, fades
// it and arranges for its removal.
LayerColor* TOV_AmbulanceScene::blackLayer() const {
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 0), _winSize.width, _winSize.height);
    layer->setAnchorPoint(Vec2(0, 0));
    layer->setPosition(0, 0);
    return layer;
}

// Ends the opening fade. _inside is set here and not when the interior is built, so the lock and
// the video handler stay inactive until the cover is gone.
void TOV_AmbulanceScene::removPassLayer(Node* cover) {
    cover->stopAllActions();
    cover->removeFromParentAndCleanup(true);
    if (cover == _cover) _cover = nullptr;
    _inside = true;
}

void TOV_AmbulanceScene::OnDressingBoyAndGirl() {
    const float W = _winSize.width, H = _winSize.height;
    if (_car) {
        _car->stopAllActions();
        _car->removeFromParentAndCleanup(true);
        _car = nullptr;
    }
    _interior = Sprite::create(kInterior);
    if (_interior) {
        _interior->setAnchorPoint(Vec2(0, 0.5f));
        Size s = _interior->getContentSize();
        if (s.width > 0 && s.height > 0) {
            _interior->setScaleX(W / s.width);
            // The extra makes the picture taller than the window, so the shake cannot uncover an
            // edge. With H = 768 and a picture 640 high the scale is 1.2 + 0.11 = 1.31, giving
            // 838.4 points: 35.2 spare at the top and bottom against a shake of 3.
            _interior->setScaleY(H / s.height + kInteriorExtraHeight);
        }
        _interior->setPosition(0, H / 2);
        _contentLayer->addChild(_interior, kInteriorZ);
        ShakeCar(_interior);
    }
    _mother = SkeletonAnimation::createWithFile(kMotherJson, kMotherAtlas, 1);
    if (!_mother) {
        // Every tool of the ride is used on her: without her the tray would wait for ever.
        StoryStageScenes::leaveForMap("ambulance stage");
        return;
    }
    _contentLayer->addChild(_mother, kMotherZ);
    _mother->setPosition(W / 2, kMotherY);
    _mother->setStartListener([this](int track) { SkeletonAnimationStartListener(track); });
    _mother->setEndListener([this](int track) { SkeletonAnimationEndListener(track); });
    _mother->setCompleteListener([this](int track, int loops) { SkeletonAnimationCompleteListener(track, loops); });
    _mother->setEventListener([this](int track, const skeleton::Event& e) { SkeletonAnimationEventListener(track, e); });
    _mother->setAnimation(0, kIdle, true);
    _mother->scheduleUpdate();
    // Advances by no time, so that the idle pose is applied before intTools reads a bone's
    // position for the arrow.
    _mother->advance(0);
    ShakeCar(_mother);
    intTools();
}

// --- the tray

void TOV_AmbulanceScene::intTools() {
    const float W = _winSize.width;
    if (Sprite* tray = Sprite::create(kTrayPicture)) {
        tray->setAnchorPoint(Vec2(0.5f, 0));
        tray->setPosition(W / 2, 0);
        if (tray->getContentSize().width > 0) tray->setScaleX(W / tray->getContentSize().width);
        _trayLayer->addChild(tray, kTrayPictureZ);
    }
    // _homes and _tools are appended together, so one index fits both; it also fits the kTray row
    // provided that all the pictures load.
    for (const TrayTool& t : kTray) {
        KLTouchableSprite* tool = KLTouchableSprite::create(t.picture);
        if (!tool) {
            engine::logError("ambulance: no tool picture %s; the stage cannot go on past it", t.picture);
            continue;
        }
        tool->setDelegate(this);
        _trayLayer->addChild(tool, kToolZ);
        tool->setTag(t.tag);
        tool->setTouchEnabled(t.tag == kRespiratorTag);
        Vec2 home(t.homeXOfWidth * W, kTrayY);
        tool->setPosition(home);
        _homes.push_back(home);
        _tools.pushBack(tool);
    }
    if (KLTouchableSprite* cloth = getTool(kClothTag)) {
        _lockBadge = Sprite::create(kVideoBadge);
        if (_lockBadge) {
            _lockBadge->setPosition(cloth->getPosition());
            _trayLayer->addChild(_lockBadge, kBadgeZ);
            // From here on a non-null _lockBadge is the sign that the cloth is locked;
            // onTouchBegan, toolMoveBackDesk and videoUnlockSportTool all test it. Removing the
            // badge and clearing the pointer therefore belong together.
            if (UserDefault::getInstance().getBoolForKey(kClothUnlockKey, false)) {
                _lockBadge->removeFromParentAndCleanup(true);
                _lockBadge = nullptr;
            }
        }
    }
    for (KLTouchableSprite* tool : _tools)
        if (tool->getTag() != kRespiratorTag) setWhite(tool, false);
    _done.assign(_tools.size(), false);
    if (KLTouchableSprite* respirator = getTool(kRespiratorTag)) playToolAnimation(respirator);

    if (!_mother) return;
    _targetArrow = Sprite::create(kArrow);
    if (!_targetArrow) return;
    // As a child of the mother the arrow shares the coordinates in which her bone positions are
    // used, and it sways with her. It blinks from the start but stays hidden until a drag begins.
    _mother->addChild(_targetArrow, kArrowZ);
    _targetArrow->setAnchorPoint(Vec2(0, 0));
    if (skeleton::Bone* bone = _mother->findBone(kArrowStartBone))
        _targetArrow->setPosition(bone->worldX, bone->worldY + kArrowRise);
    _targetArrow->setOpacity(kArrowDim);
    _targetArrow->setScale(1);
    _targetArrow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(kArrowFadeSeconds, 255), FadeTo::create(kArrowFadeSeconds, kArrowDim))));
    _targetArrow->setVisible(false);
}

// Pulses between the present scale and 0.2 less, so a sprite at 1 moves between 1 and 0.8. The
// scale is read at the call: a sprite caught in mid-pulse would get a smaller range, which is why
// its actions are stopped and its scale reset to 1 before a new pulse.
void TOV_AmbulanceScene::playToolAnimation(Node* sprite) {
    if (!sprite) return;
    float s = sprite->getScale();
    sprite->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(kPulseSeconds, s), DelayTime::create(kPulseHold),
                                               ScaleTo::create(kPulseSeconds, s - kPulseDrop))));
    CentredSparkle::addTo(sprite);
}

void TOV_AmbulanceScene::setWhite(Node* tool, bool white) { tool->setColor(white ? Color3B::WHITE : kGrey); }

KLTouchableSprite* TOV_AmbulanceScene::getTool(int tag) const {
    for (KLTouchableSprite* t : _tools)
        if (t->getTag() == tag) return t;
    return nullptr;
}

int TOV_AmbulanceScene::indexOf(const Vector<KLTouchableSprite*>& tools, const Node* tool) const {
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools.at(i) == tool) return int(i);
    return -1;
}

// A tag that no tool has yields null, which indexOf answers with -1, so the result is false. The
// same holds before the tray is built.
bool TOV_AmbulanceScene::isToolDone(int tag) const {
    int i = indexOf(_tools, getTool(tag));
    return i >= 0 && size_t(i) < _done.size() && _done[i];
}

void TOV_AmbulanceScene::showToolTip(int tag) {
    if (tag < kRespiratorTag || tag > kClothTag || !_mother || !_targetArrow) return;
    // The bone is read once, at the start of a drag; the arrow does not follow it while the drag
    // goes on. The arrow is turned by -90 degrees for the first drop and stands upright for the
    // second.
    if (skeleton::Bone* bone = _mother->findBone(kArrowBone)) _targetArrow->setPosition(bone->worldX, bone->worldY);
    _targetArrow->setVisible(true);
    _targetArrow->setRotation(_phase == 2 ? 0 : kArrowTurn);
}

// --- the drags

void TOV_AmbulanceScene::didStartMovingSprite(KLTouchableSprite* sprite) {
    // The tray and the drip pop-up report to the same delegate. _popUpOpen decides which set of
    // tools, homes and arrow applies, here and in the two methods below.
    if (_popUpOpen) {
        if (_popUpBusy) return;
        sprite->stopAllActions();
        sprite->setScale(1);
        if (_popUpArrow) _popUpArrow->setVisible(true);
        return;
    }
    if (_busy) return;
    sprite->stopAllActions();
    sprite->setScale(1);
    showToolTip(sprite->getTag());
}

void TOV_AmbulanceScene::didMoveSprite(KLTouchableSprite* sprite) {
    if (_popUpOpen) {
        int index = indexOf(_popUpTools, sprite);
        if (_popUpBusy || index < 0 || !_popUpArrow || !_popUpArrow->getParent()) return;
        Vec2 world = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
        if (_popUpArrow->getBoundingBox().containsPoint(_popUpArrow->getParent()->convertToNodeSpace(world)))
            popUpHit(sprite, index);
        return;
    }
    int index = indexOf(_tools, sprite);
    if (_busy || index < 0 || !_mother || !_targetArrow) return;
    Vec2 world = _trayLayer->convertToWorldSpace(sprite->getPosition());
    // The arrow's box is in the mother's coordinates and the tool's position in the tray layer's,
    // so the point goes through world space before the test. It is the tool's position that must
    // enter the box, not the finger.
    if (!_targetArrow->getBoundingBox().containsPoint(_mother->convertToNodeSpace(world))) return;

    // A hit counts during the move, without waiting for the finger to lift. _busy is set first so
    // that later moves of the same drag cannot hit again.
    _busy = true;
    sprite->setTouchEnabled(false);
    _targetArrow->setVisible(false);
    _currentIndex = index;
    const TrayTool& t = kTray[index];
    // _phase 1 is the first drop and starts the care animation. In _phase 2 that animation is
    // already halted at its second turn, so it is only resumed; restarting it would bring the
    // turns round again.
    if (_phase == 1) {
        startCareAnimation(index);
        if (index == kThermometerIndex || index == kClothIndex) sprite->setVisible(false);
        _mother->resume();
    } else {
        _mother->resume();
        if (t.slot) {
            setSlotAlpha(t.slot, true);
            sprite->setVisible(false);
        }
    }
    if (index <= kMonitorIndex) {
        // The tool jumps to the mirror of its home below the window's bottom edge and slides up:
        // with kTrayY = 90 it starts at y = -90 and travels 180 points in 0.2 seconds.
        Vec2 home = _homes[index];
        sprite->setPosition(home.x, -home.y);
        sprite->runAction(Sequence::create(MoveTo::create(kHomeSeconds, home),
                                           CallFuncN::create(this, &TOV_AmbulanceScene::ShowNewHuXijiTool)));
    }
}

void TOV_AmbulanceScene::startCareAnimation(int index) {
    // The respirator starts straight from the idle pose; later tools start from the setup pose.
    if (index != kRespiratorIndex) {
        _mother->clearTracks();
        _mother->setToSetupPose();
    }
    // Not looped: the turn events of a single run carry the tool through both drops, with pauses
    // in between.
    _mother->setAnimation(0, kTray[index].careAnimation, false);
    _mother->advance(0);
}

void TOV_AmbulanceScene::didEndMovingSprite(KLTouchableSprite* sprite) {
    if (_popUpOpen) {
        int index = indexOf(_popUpTools, sprite);
        if (index < 0) return;
        if (_popUpArrow) _popUpArrow->setVisible(false);
        sprite->setTouchEnabled(false);
        sprite->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _popUpHomes[index]),
                                           CallFuncN::create(this, &TOV_AmbulanceScene::tx_toolMoveBackDesk)));
        return;
    }
    int index = indexOf(_tools, sprite);
    if (index < 0) return;
    if (_targetArrow) _targetArrow->setVisible(false);
    // Touch stays off during the flight home, so the tool cannot be caught halfway;
    // toolMoveBackDesk turns it on again if the tool is not done.
    sprite->setTouchEnabled(false);
    sprite->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _homes[index]),
                                       CallFuncN::create(this, &TOV_AmbulanceScene::toolMoveBackDesk)));
}

// Runs when a tool is back in the tray, after a miss as well as after finished care. An unfinished
// tool just becomes touchable again, and _phase is left alone, so a miss on the second drop does
// not lose the first. A finished one hands over to the next index, or brings up the done button
// after the last.
void TOV_AmbulanceScene::toolMoveBackDesk(Node* node) {
    _busy = false;
    _currentIndex = -1;
    int i = indexOf(_tools, node);
    if (i < 0) return;
    KLTouchableSprite* tool = _tools.at(i);
    if (!_done[i]) {
        tool->setTouchEnabled(true);
        return;
    }
    tool->setTouchEnabled(false);
    if (size_t(i) + 1 >= _tools.size()) {
        showDoneButton(true);
        return;
    }
    KLTouchableSprite* next = _tools.at(i + 1);
    playToolAnimation(next);
    next->setTouchEnabled(true);
    setWhite(next, true);
    // With the badge still there the cloth is lit but takes no drags; the tap on it goes to the
    // video in onTouchBegan. The done button appears now so that the stage can end without the
    // cloth.
    if (tool->getTag() == kThermometerTag && _lockBadge &&
        !UserDefault::getInstance().getBoolForKey(kClothUnlockKey, false)) {
        next->setTouchEnabled(false);
        showDoneButton(true);
        playToolAnimation(_lockBadge);
    }
}

// --- the mother's care

void TOV_AmbulanceScene::setSlotAlpha(const char* slot, bool shown) {
    // Changes only the alpha and keeps the slot's tint. An absent mother or slot is passed over.
    skeleton::Slot* s = _mother ? _mother->findSlot(slot) : nullptr;
    if (!s) return;
    Color4F c = s->color();
    c.a = shown ? 1.0f : 0.0f;
    s->setColor(c);
}

// Counts the turn events of one care animation. For the thermometer: the first drop starts
// JHC_4_wendu_1; turn 1 pauses her and fades to black, and TurnPeopleCallback sets _phase to 2 and
// resumes. Turn 2 pauses her again, lifts the black and gives the tool back. The second drop
// resumes her, and turn 3 fades to black and back while TurnPeopleCallback marks the tool done and
// resets the count. Events that arrive while _busy is false are dropped, so they cannot upset the
// count.
void TOV_AmbulanceScene::SkeletonAnimationEventListener(int track, const skeleton::Event& event) {
    if (!_busy || !_mother) return;
    const std::string& e = event.name();
    skeleton::TrackEntry* entry = _mother->getCurrent(track);
    const std::string a = entry ? entry->animationName() : std::string();
    if (e == kTurnEvent) {
        ++_turnCount;
        if (_turnCount == 1 && _phase == 1) {
            // Kept in _flash because it must stay black until turn 2, which arrives in a later
            // event. The cover made at turn 3 needs no member: its own sequence fades it out and
            // removes it.
            _flash = blackLayer();
            _popUpLayer->addChild(_flash);
            _flash->runAction(Sequence::create(FadeTo::create(kCutSeconds, 255),
                                               CallFuncN::create(this, &TOV_AmbulanceScene::TurnPeopleCallback)));
            if (_currentIndex == kMonitorIndex) ShowXinTiao_01();
            // These two were hidden at the drop while their slot showed them on the mother. Now
            // the slot goes clear and the sprite returns to the tray for the second drop.
            if (_currentIndex == kThermometerIndex || _currentIndex == kClothIndex) {
                setSlotAlpha(kTray[_currentIndex].slot, false);
                KLTouchableSprite* tool = _tools.at(_currentIndex);
                tool->setVisible(true);
                tool->runAction(MoveTo::create(kCutSeconds, _homes[_currentIndex]));
            }
            _mother->pause();
        } else if (_turnCount == 2 && _phase == 2) {
            _mother->pause();
            if (_flash) {
                _flash->runAction(Sequence::create(FadeTo::create(kCutSeconds, 0),
                                                   CallFuncN::create(this, &TOV_AmbulanceScene::removLightLayer)));
            }
            // Must be false before the second drop, since didStartMovingSprite and didMoveSprite
            // turn a drag away while it is set.
            _busy = false;
            if (_currentIndex >= 0 && size_t(_currentIndex) < _tools.size()) {
                if (_currentIndex == kThermometerIndex || _currentIndex == kClothIndex)
                    setSlotAlpha(kTray[_currentIndex].slot, false);
                KLTouchableSprite* tool = _tools.at(_currentIndex);
                tool->setTouchEnabled(true);
                playToolAnimation(tool);
            }
        } else if (_turnCount == 3 && _phase == 2) {
            _mother->pause();
            LayerColor* flash = blackLayer();
            _popUpLayer->addChild(flash);
            flash->runAction(Sequence::create(
                FadeTo::create(kCutSeconds, 255), CallFuncN::create(this, &TOV_AmbulanceScene::TurnPeopleCallback),
                FadeTo::create(kCutSeconds, 0), CallFuncN::create(this, &TOV_AmbulanceScene::removLightLayer)));
            if (_currentIndex == kMonitorIndex) ShowXinTiao_02();
        }
    }
    // Tested apart from the turns: the animation name is checked as well as the event, so another
    // care animation cannot open these screens. She is paused first and so holds still as the
    // screen opens.
    if (a == kDripAnimation && e == kDripEvent) {
        _mother->pause();
        ShowDiaoZhengPop();
    } else if (a == kReadoutAnimation && e == kReadoutEvent) {
        _mother->pause();
        ShowTiwenji();
    }
}

// Called when a cover has become fully black. _turnCount tells the two cuts apart: at 1 she plays
// on unseen to turn 2; at 3 the tool is finished and the counters return to their starting values
// for the next one.
void TOV_AmbulanceScene::TurnPeopleCallback(Node*) {
    if (!_mother) return;
    if (_turnCount == 1) {
        _phase = 2;
        _mother->resume();
        return;
    }
    if (_turnCount != 3) return;
    _turnCount = 0;
    _phase = 1;
    int i = _currentIndex;
    if (i < 0 || size_t(i) >= _tools.size()) return;
    KLTouchableSprite* tool = _tools.at(i);
    _done[i] = true;
    // The change of pose happens under the black. The cloth has no resting loop, so this step is
    // skipped for it.
    if (const char* resting = kTray[i].restingLoop) {
        _mother->setToSetupPose();
        _mother->setAnimation(0, resting, true);
        _mother->advance(0);
    }
    // The first three tools already slid home at the drop, so the handover can follow at once. The
    // thermometer and the cloth are still hidden and must be shown and sent home before it.
    if (i < kThermometerIndex) {
        toolMoveBackDesk(tool);
        return;
    }
    tool->setVisible(true);
    tool->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _homes[i]),
                                     CallFuncN::create(this, &TOV_AmbulanceScene::toolMoveBackDesk)));
}

// Serves both the cover kept in _flash and the local one of turn 3; the pointer is cleared only
// when it is the one removed.
void TOV_AmbulanceScene::removLightLayer(Node* node) {
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
    if (node == _flash) _flash = nullptr;
}

// --- the end

void TOV_AmbulanceScene::showDoneButton(bool on) {
    if (_doneItem) _doneItem->setVisible(on);
}

void TOV_AmbulanceScene::doneItemCallBack(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    UI_CheerfulBalloon* balloons = UI_CheerfulBalloon::create();
    Scene* running = Director::getInstance()->getRunningScene();
    if (!balloons || !running) return;
    balloons->setCheerfulBalloonDelegate(this);
    running->addChild(balloons, UI_CheerfulBalloon::kZOrder);
}

// Reached when the balloons finish, and the point where the stage counts as passed. The scene id
// and the flag are set before the display screen is created. The listeners are cleared because the
// mother goes there inside _contentLayer, and they capture this layer.
void TOV_AmbulanceScene::CheerfulBalloonActionEnd() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageId);
    shared->setIsPassLevelFourth(true, _peopleIndex);
    if (_mother) _mother->clearListeners();
    Director::getInstance()->replaceScene(TOV_DisplayScene::scene(_contentLayer, nullptr, nullptr));
}

void TOV_AmbulanceScene::loadCB(float) { VWAD::showInterstritial(); }

// --- the lock

void TOV_AmbulanceScene::videoUnlockSportTool(Ref*) {
    // A completion from any other offer, or after the cloth was unlocked, must not disturb the tray.
    if (!_inside || !_lockBadge) return;
    UserDefault& settings = UserDefault::getInstance();
    settings.setBoolForKey(kClothUnlockKey, true);
    settings.flush();
    _lockBadge->removeFromParentAndCleanup(true);
    _lockBadge = nullptr;
    KLTouchableSprite* cloth = getTool(kClothTag);
    // If the video is watched before the thermometer is done, only the lock goes; toolMoveBackDesk
    // later finds no badge and enables the cloth in its turn. If the cloth is already due, it is
    // made ready here, with its scale reset before the new pulse.
    if (cloth && isToolDone(kThermometerTag) && !isToolDone(kClothTag)) {
        cloth->setTouchEnabled(true);
        setWhite(cloth, true);
        cloth->stopAllActions();
        cloth->setScale(1);
        playToolAnimation(cloth);
    }
    // Takes back the early way out that the locked cloth had opened; the button returns when the
    // cloth is done.
    showDoneButton(false);
}

// --- the gate

void TOV_AmbulanceScene::addMiniGameTipLayer() {
    TOV_GoToMiniGameTipLayer::addIfGateClosed(_popUpLayer, _peopleIndex, kStageId, this);
}

void TOV_AmbulanceScene::unlockStageSucceeded() {
    TOV_WelcomePeopleTalk::greetAfterUnlock(_popUpLayer, _peopleIndex, nullptr);
}
