/*
 * Runs a stage in which six tools are used in turn on two twins. init builds the layers, the twins
 * and the tray and starts the first tool pulsing. A drag puts up prompts, the hit tests compare
 * the tool with them, and putOnTwin places it and marks the twin done; the callbacks at the end of
 * the moves send tools on or light the next. The towels are used twice, first wrapped and then
 * pulled up, after which balloons rise and the stage ends. _wrapPhase, _busy and the two done
 * flags decide what a drag may do.
 */
#include "Stages/TOV_BabyClinicScene.h"

#include <new>

#include "AppFrame/CentredSparkle.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VideoLockKit.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "StageKit/StagePopUpKit.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/BirthStageKit.h"
#include "Stages/TOV_PromptSp.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace BabyClinic;

namespace {

// Constructed during static initialisation, which hands the stage's id and its factory to
// StoryStageScenes.
const StoryStageScenes::Registrar kRegisterStage(TOV_BabyClinicScene::kStageId, &TOV_BabyClinicScene::createScene);

// Scene z-orders.
constexpr int kBackgroundZ = 0;
constexpr int kTwinsZ = 2;
// The tray lies above the twins, so a dragged tool passes in front of them until moveToLayer puts
// it into _contentLayer.
constexpr int kTrayZ = 3;
constexpr int kStageZ = 4;
constexpr int kTopZ = 6;
constexpr int kPopUpLayerZ = 10;
// Inside the layers.
constexpr int kContentZ = 12;
constexpr int kBackdropZ = 0;
// Inside _contentLayer this covers the bodies at 2 and the scale at 1, while a wrapped towel at 14
// lies over it.
constexpr int kFrontBackdropZ = 11;
constexpr int kBodyZ = 2;
constexpr int kSweepZ = 5;
constexpr int kTrayPictureZ = 0;
constexpr int kPromptZ = 32;
constexpr int kBadgeZ = 1;
constexpr int kDoneArrowZ = 5;
constexpr int kScaleOnTwinZ = 1;
constexpr int kTowelOnTwinZ = 14;

constexpr const char* kBackground = "hs_bg_2.jpg";
constexpr const char* kAdStrip = "common/ui_ad.png";
constexpr const char* kDoneNormal = "ui_done_3.png";
constexpr const char* kDonePressed = "ui_done_4.png";
constexpr const char* kDoneArrow = "jiantou 2.png";
constexpr const char* kBackdrop = "hs_bg_3.png";
constexpr const char* kFrontBackdrop = "hs_bg_2.png";
constexpr const char* kBoyBackPicture = "body_boy_2.png";
constexpr const char* kBoyFrontPicture = "body_boy_1.png";
constexpr const char* kGirlBackPicture = "body_girl_2.png";
constexpr const char* kGirlFrontPicture = "body_girl_1.png";
constexpr const char* kSweepPicture = "zgbb_tool_c_5.png";
constexpr const char* kTrayPicture = "ui_zz_4.png";
constexpr const char* kWrappedTowel1 = "hs_bz_1.png";
constexpr const char* kWrappedTowel2 = "hs_bz_2.png";
constexpr const char* kVideoBadge = "ui_video.png";
constexpr const char* kArrowPicture = "common/ui_jt.png";
constexpr const char* kFingerPicture = "ui_finger.png";
constexpr const char* kButtonSound = "sub_button.mp3";

const Vec2 kBackdropAt(348, 604);  // y measured down from the top
const Vec2 kFrontBackdropAt(384, 880);
const Vec2 kBoyAt(152.5f, 582.5f);
const Vec2 kGirlAt(481, 589);
constexpr float kSweepX = 250, kSweepDropFromTop = 73.5f;
const Color3B kGrey(50, 50, 50);
constexpr float kBadgeX = 0.8f, kBadgeY = 0.3f;
constexpr float kGiftButtonOfHeight = 0.7f;
constexpr float kDoneGapBelowStrip = 20;
constexpr float kDoneArrowBob = 15, kDoneArrowSeconds = 0.1f;
constexpr float kFaceX = 198, kFaceDrop = 157;
constexpr int kFaceZ = 2;

constexpr float kPulseSeconds = 0.3f, kPulseHold = 0.1f, kPulseLow = 0.7f;
// Side of the square around a prompt that the thermometer's tip must enter, so the tip may be up
// to 50 off in x and in y.
constexpr float kPromptBox = 100;
// A point in the thermometer's own picture; moveWenDuJi tests this point and not the whole box.
const Vec2 kThermometerTip(18, 68);
const Vec2 kThermometerOffset(54, 8);
constexpr float kThermometerDrop = 0.45f;
constexpr float kThermometerSeconds = 0.2f;
constexpr float kTapeX = 297, kTapeTop = 450;
constexpr float kPlaceSeconds = 0.3f;
constexpr float kScaleOnTwin = 0.8f, kScaleDragged = 0.3f, kScaleSettle = 0.5f;
const Vec2 kBottleOnTwin(194, 258);
constexpr float kBottleOnBoy = 1.0f, kBottleOnGirl = 0.8f;
constexpr float kTowelWrapSeconds = 1.5f;
constexpr float kTowel2ShowSeconds = 0.1f;
// Per twin: where the towel wraps, where the pull-up line lies and where a pulled-up towel rests,
// as (share of the front picture's width, points).
struct TowelPlaces {
    float xShare;
    float wrapY, lineY, upY;
    float wrapScale;
    const char* wrappedPicture;
};
// Indexed by twin number. On a front picture 400 wide, the boy's share of 0.485 puts the towel at
// x 194, and a wrapY of -30 lies below the picture's lower edge.
const TowelPlaces kTowelPlaces[2] = {{0.485f, -30, 30, 40, 1.0f, kWrappedTowel1},
                                     {0.51f, -10, 20, 35, 0.9f, kWrappedTowel2}};
const Vec2 kFingerTop(196, 272), kFingerBottom(196, 50);
constexpr float kFingerTilt = -15, kFingerTiltSeconds = 0.2f, kFingerRest = 0.1f, kFingerRiseSeconds = 0.6f,
                kFingerTopRest = 0.3f, kFingerBackSeconds = 0.05f, kFingerBottomRest = 0.2f, kFingerDrop = 0.35f;
// In window widths: at 640 it gives x -960, well beyond the left edge.
constexpr float kLeaveTheTray = -1.5f;

// Gives null for a null node or one of another class; toolIndex then answers -1, so callers can
// switch on the index without a separate check.
KLTouchableSprite* asTool(Node* node) { return dynamic_cast<KLTouchableSprite*>(node); }

// Returns null when the picture cannot be loaded, and nothing is added then; parent must not be
// null.
Sprite* addPicture(Node* parent, const char* picture, const Vec2& at, int z) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// ---- scene and set-up

Scene* TOV_BabyClinicScene::createScene() {
    Scene* scene = Scene::create();
    TOV_BabyClinicScene* stage = create();
    // init refuses a stage that could not be played to its end, and the player gets the map
    // instead.
    if (!stage) return StoryStageScenes::mapInstead("clinic stage");
    scene->addChild(stage, kStageZ);
    if (stage->_backgroundLayer) scene->addChild(stage->_backgroundLayer, kBackgroundZ);
    scene->addChild(stage->_topLayer, kTopZ);
    scene->addChild(stage->_twinsLayer, kTwinsZ);
    scene->addChild(stage->_trayLayer, kTrayZ);
    scene->addChild(stage->_popUpLayer, kPopUpLayerZ);
    // init keeps the layers in this list because they are siblings of the stage, not its children,
    // and have no parent until here. Clear it only after they have been added to the scene.
    stage->_heldLayers.clear();
    return scene;
}

// Draws the first targets for the readouts; the weight is drawn again each time the scale comes
// home.
TOV_BabyClinicScene::TOV_BabyClinicScene() {
    _temperatureTarget = static_cast<float>(Random::randomReal(kMinTemperature, kMaxTemperature));
    _weightTarget = static_cast<float>(Random::randomReal(kMinWeight, kMaxWeight));
}

// Drops the observer registered in init, so a notification cannot reach a destroyed stage.
TOV_BabyClinicScene::~TOV_BabyClinicScene() { NotificationCenter::getInstance()->removeAllObservers(this); }

// Builds the stage in dependent order: layers first, then the twins, then the tools that are
// placed on them. It returns false when a part is missing that the fixed sequence of tools cannot
// do without.
bool TOV_BabyClinicScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();

    _topLayer = Layer::create();
    _trayLayer = Layer::create();
    _twinsLayer = Layer::create();
    _popUpLayer = Layer::create();
    _backgroundLayer = JXBgLayer::layerWithFile(kBackground);
    for (Node* layer : {static_cast<Node*>(_topLayer), static_cast<Node*>(_trayLayer), static_cast<Node*>(_twinsLayer),
                        static_cast<Node*>(_popUpLayer), static_cast<Node*>(_backgroundLayer)})
        if (layer) _heldLayers.pushBack(layer);
    miniGameUnlockState = kMiniGameUnlockNone;
    _winSize = Director::getInstance()->getWinSize();
    const float W = _winSize.width, H = _winSize.height;

    setTouchMode(TouchMode::OneByOne);
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    // onTouchBegan answers true to every touch, so swallowing would keep touches from the
    // listeners behind this one.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    if (Sprite* strip = Sprite::create(kAdStrip)) {
        strip->setAnchorPoint(Vec2(0, 1));
        strip->setPosition(Vec2(0, H));
        // Only the width is stretched: a strip of 320 in a window of 640 gets the factor 2. Its
        // height stays as it is, so _stripHeight can be used unscaled below.
        strip->setScaleX(W / strip->getContentSize().width);
        _topLayer->addChild(strip);
        _stripHeight = strip->getContentSize().height;
    }

    initBody();
    // Every tool is put on a twin, where an arrow shows it; without either the stage would stall.
    if (!_boyFront || !_girlFront) {
        logError("clinic: the twins' pictures are missing");
        return false;
    }
    // Loaded ahead as a test: the hit tests measure against the arrow, so without it a tool could
    // not be placed on a twin.
    if (!TextureCache::getInstance()->addImage(kArrowPicture)) {
        logError("clinic: the prompt arrow %s is missing", kArrowPicture);
        return false;
    }
    initTool();
    // The order of use runs through all six tools; without one of them the stage would stall.
    if (static_cast<int>(_tools.size()) != kToolCount) return false;

    startFace(kBoy, false);
    startFace(kGirl, false);
    playSweatSuitAnimation(getTool(kThermometer));

    _giftItem = addMiniGameButton(_topLayer);
    if (_giftItem && _giftItem->getParent()) {
        const Size s = _giftItem->getContentSize();
        // The item's parent is moved, not the item itself, so this sets where the whole menu
        // stands.
        _giftItem->getParent()->setPosition(Vec2(s.width / 2, s.height + kGiftButtonOfHeight * H));
    }

    _doneItem = MenuItemImage::create(kDoneNormal, kDonePressed, this, &TOV_BabyClinicScene::doneItemCallBack);
    if (_doneItem) {
        Menu* menu = Menu::createWithItem(_doneItem);
        menu->setPosition(Vec2::ZERO);
        _topLayer->addChild(menu);
        const Size s = _doneItem->getContentSize();
        // Right edge, under the strip: for a window of 640 by 960, a strip of 100 and a button of
        // 120 by 80, the centre is at 580 and 960 - 100 - 40 - 20 = 800.
        _doneItem->setPosition(Vec2(W - s.width / 2, H - _stripHeight - s.height / 2 - kDoneGapBelowStrip));
        _doneItem->setVisible(false);
        if (Sprite* arrow = Sprite::create(kDoneArrow)) {
            arrow->setAnchorPoint(Vec2(0.5f, 1));
            arrow->setPosition(Vec2(s.width / 2, 0));
            _doneItem->addChild(arrow, kDoneArrowZ);
            // Down 15, rest, up 15, rest: the two moves cancel out, so the arrow does not drift
            // however long it bobs.
            arrow->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(kDoneArrowSeconds, Vec2(0, -kDoneArrowBob)), DelayTime::create(kDoneArrowSeconds),
                MoveBy::create(kDoneArrowSeconds, Vec2(0, kDoneArrowBob)), DelayTime::create(kDoneArrowSeconds))));
        }
    }

    NotificationCenter::getInstance()->addObserver(this, &TOV_BabyClinicScene::afterPlayVideo,
                                                   kNotificationVideoCompleted);
    addMiniGameTipLayer();
    return true;
}

void TOV_BabyClinicScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
}

// Puts the bodies, faces and sweeps under _contentLayer, so they share one space with the tools
// that moveToLayer brings in. Back and front picture of a twin have the same place and z; the
// front one is added later and so lies on top.
void TOV_BabyClinicScene::initBody() {
    const float H = _winSize.height;
    _person = GameSharedService::getGameInstance()->getPeopleIndex();
    _contentLayer = Layer::create();
    _contentLayer->setAnchorPoint(Vec2::ZERO);
    _contentLayer->setPosition(Vec2::ZERO);
    _twinsLayer->addChild(_contentLayer, kContentZ);

    addPicture(_contentLayer, kBackdrop, Vec2(kBackdropAt.x, H - kBackdropAt.y), kBackdropZ);
    addPicture(_contentLayer, kFrontBackdrop, Vec2(kFrontBackdropAt.x, H - kFrontBackdropAt.y), kFrontBackdropZ);
    _boyBack = addPicture(_contentLayer, kBoyBackPicture, Vec2(kBoyAt.x, H - kBoyAt.y), kBodyZ);
    _boyFront = addPicture(_contentLayer, kBoyFrontPicture, Vec2(kBoyAt.x, H - kBoyAt.y), kBodyZ);
    _girlBack = addPicture(_contentLayer, kGirlBackPicture, Vec2(kGirlAt.x, H - kGirlAt.y), kBodyZ);
    _girlFront = addPicture(_contentLayer, kGirlFrontPicture, Vec2(kGirlAt.x, H - kGirlAt.y), kBodyZ);
    // A missing back picture is stood in for by the front one; init refuses a missing front one.
    if (!_boyBack) _boyBack = _boyFront;
    if (!_girlBack) _girlBack = _girlFront;

    // Both faces stand at the same height, measured on the boy's picture.
    const float boyHeight = _boyFront ? _boyFront->getContentSize().height : 0;
    // Measured down from the picture's top: for a height of 600 the face stands at y 443. Both
    // faces are children of the front pictures, so this is in their space.
    const Vec2 faceAt(kFaceX, boyHeight - kFaceDrop);
    if (_boyFront) _boyFace = addPicture(_boyFront, kBoyDrink.frames[0], faceAt, kFaceZ);
    if (_girlFront) _girlFace = addPicture(_girlFront, kGirlBlink.frames[0], faceAt, kFaceZ);

    for (int twin : {kBoy, kGirl}) {
        Sprite* front = getFront(twin);
        Sprite* picture = front ? Sprite::create(kSweepPicture) : nullptr;
        // A missing sweep picture only leaves that twin without a sweep; the set-up goes on.
        if (!picture) continue;
        ProgressTimer* sweep = ProgressTimer::create(picture);
        sweep->setType(ProgressTimer::Type::Radial);
        sweep->setMidpoint(Vec2(0, 0.5f));
        sweep->setPercentage(0);
        sweep->setAnchorPoint(Vec2::ZERO);
        const Size s = sweep->getContentSize();
        // The anchor is the lower left corner, so half the size is taken off to centre the sweep.
        // With a sweep of 100 by 60 on a picture 600 high, it stands at 200 and 600 - 73.5 - 30 =
        // 496.5.
        sweep->setPosition(Vec2(kSweepX - s.width / 2, front->getContentSize().height - kSweepDropFromTop - s.height / 2));
        front->addChild(sweep, kSweepZ);
        (twin == kBoy ? _boySweep : _girlSweep) = sweep;
    }
}

// Makes the tools in the order of kTools, so that one index serves _tools, _homeSpots, _toolDone
// and kTools alike. The place where a tool starts and its home spot are separate entries, since
// towel 2 is brought home only after the boy is wrapped.
void TOV_BabyClinicScene::initTool() {
    const float W = _winSize.width;
    if (Sprite* tray = Sprite::create(kTrayPicture)) {
        tray->setAnchorPoint(Vec2(0.5f, 0));
        tray->setPosition(Vec2(W / 2, 0));
        tray->setScaleX(W / tray->getContentSize().width);
        _trayLayer->addChild(tray, kTrayPictureZ);
    }
    _tools.clear();
    _homeSpots.clear();
    _toolDone.assign(kToolCount, false);
    for (int i = 0; i < kToolCount; ++i) {
        const ToolInfo& info = kTools[i];
        _homeSpots.push_back(Vec2(info.home.x * W, info.home.y));
        KLTouchableSprite* tool = KLTouchableSprite::create(info.picture);
        if (!tool) {
            logError("clinic: tool %d (%s) could not be made", i, info.picture);
            return;  // init refuses a tray that is not whole
        }
        tool->setDelegate(this);
        tool->setTouchEnabled(info.draggable);
        _trayLayer->addChild(tool, info.z);
        tool->setPosition(Vec2(info.start.x * W, info.start.y));
        tool->setScale(info.scale);
        // The tool in use first starts in full colour, as does towel 2; the others are whitened
        // when their turn comes, in setToolStatus or, for towel 1, in afterMoveTool.
        tool->setColor(i == kThermometer || i == kTowel2 ? Color3B::WHITE : kGrey);
        tool->setVisible(info.visible);
        if (i == kBottle) tool->setTag(kBottleTag);
        _tools.pushBack(tool);
    }
    addLock(getTool(kTowel1), kTowelUnlockKey);
}

// An index outside the list gives null, so suitMoveBackDesk can ask for i + 1 without testing for
// the last tool.
KLTouchableSprite* TOV_BabyClinicScene::getTool(int index) const {
    return index >= 0 && index < static_cast<int>(_tools.size()) ? _tools.at(index) : nullptr;
}

int TOV_BabyClinicScene::toolIndex(const Node* tool) const {
    for (int i = 0; i < static_cast<int>(_tools.size()); ++i)
        if (_tools.at(i) == tool) return i;
    return -1;
}

// ---- lighting

void TOV_BabyClinicScene::setToolStatus(KLTouchableSprite* tool) {
    if (!tool) return;
    // Towel 1 stays locked while it wears the video badge, although it is lit and pulses like the
    // others.
    tool->setTouchEnabled(!(toolIndex(tool) == kTowel1 && hasBadge(tool)));
    playSweatSuitAnimation(tool);
    tool->setColor(Color3B::WHITE);
}

void TOV_BabyClinicScene::playSweatSuitAnimation(KLTouchableSprite* tool) {
    if (!tool) return;
    // The pulse is relative to the scale found here: a tool at 1.0 swings between 1.0 and 0.7. It
    // runs until stopAllActions, so a tool must be still and at its proper scale when this is
    // called.
    const float s = tool->getScale();
    tool->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(kPulseSeconds, s), DelayTime::create(kPulseHold), ScaleTo::create(kPulseSeconds, kPulseLow * s))));
    CentredSparkle::addTo(tool);
}

// ---- the drag

void TOV_BabyClinicScene::didStartMovingSprite(KLTouchableSprite* tool) {
    if (!tool) return;
    // Old prompts go first, because showPrompt leaves a side alone that still has one.
    changePrompt();
    tool->stopAllActions();
    // Stopping the pulse can leave the tool at some scale between, so it is reset before the scale
    // tool gets its own 0.3.
    tool->setScale(1);
    showPrompt(tool);
    const int i = toolIndex(tool);
    if (i == kScale) tool->setScale(kScaleDragged);
    if (i < 0 || !kTools[i].draggedPicture) return;  // a tool without one keeps its tray picture
    // The thermometer takes the new texture alone; the others take its whole rectangle too.
    if (i == kThermometer) tool->setTexture(kTools[i].draggedPicture);
    else BirthStageKit::setPicture(tool, kTools[i].draggedPicture);
}

void TOV_BabyClinicScene::didMoveSprite(KLTouchableSprite* tool) {
    // Entries are picked by tool index and must stay in the order of kTools.
    static const HitTest kHitTests[kToolCount] = {
        &TOV_BabyClinicScene::moveWenDuJi,     &TOV_BabyClinicScene::moveJuanChi,
        &TOV_BabyClinicScene::moveWeight,      &TOV_BabyClinicScene::moveNaiPing,
        &TOV_BabyClinicScene::moveBathTowelSp, &TOV_BabyClinicScene::moveBathTowelSpR,
    };
    const int i = toolIndex(tool);
    if (i >= 0) (this->*kHitTests[i])(tool);
}

void TOV_BabyClinicScene::didEndMovingSprite(KLTouchableSprite* tool) {
    if (!tool) return;
    changePrompt();
    const int i = toolIndex(tool);
    if (i == kThermometer) tool->setTexture(kTools[kThermometer].picture);
    if (i == kScale) {
        tool->setScale(1);
        BirthStageKit::setPicture(tool, kTools[kScale].picture);
    }
    // When the towels are being pulled up, a released towel stays where it was dropped; the way
    // home is for the wrap phase and the other tools.
    if ((i == kTowel1 || i == kTowel2) && !_wrapPhase) return;
    if (i < 0) return;
    // The home spot is in tray coordinates, but the tool may hang in another layer at this moment,
    // so the target is converted to its parent's space.
    tool->runAction(Sequence::create(MoveTo::create(kReturnSeconds, trayToNode(_homeSpots[i], tool->getParent())),
                                     CallFuncN::create(this, &TOV_BabyClinicScene::spriteEndMoveChangeTexture)));
}

// ---- prompts

TOV_PromptSp* TOV_BabyClinicScene::makeArrow(int twin, const Vec2& bodyPoint) {
    if (!getFront(twin)) return nullptr;
    TOV_PromptSp* arrow = TOV_PromptSp::spriteWithFileName(kArrowPicture);
    if (!arrow) return nullptr;
    // With a zero anchor the arrow's position is its lower left corner; that corner lies on the
    // body point and is what the hit tests read.
    arrow->setAnchorPoint(Vec2::ZERO);
    arrow->setPosition(bodyToNode(twin, bodyPoint, _trayLayer));
    _trayLayer->addChild(arrow, kPromptZ);
    arrow->promptPlayBlinkAnimation();
    return arrow;
}

// Shows the upward drag in a loop of 1.45 seconds: tilt, rest, rise, rest, back, rest. The way
// back turns to an absolute 0, so the relative tilt of -15 does not add up from round to round.
TOV_PromptSp* TOV_BabyClinicScene::makeFinger(int twin) {
    if (!getFront(twin)) return nullptr;
    TOV_PromptSp* finger = TOV_PromptSp::spriteWithFileName(kFingerPicture);
    if (!finger) return nullptr;
    finger->setRotation(0);
    _trayLayer->addChild(finger, kPromptZ);
    const Size s = finger->getContentSize();
    // Offsets the finger by half its width and 0.35 of its height: a picture of 80 by 100 is
    // shifted by 40 and -35.
    const Vec2 shift(s.width / 2, -kFingerDrop * s.height);
    const Vec2 top = bodyToNode(twin, kFingerTop, _trayLayer) + shift;
    const Vec2 bottom = bodyToNode(twin, kFingerBottom, _trayLayer) + shift;
    finger->setPosition(bottom);
    finger->runAction(RepeatForever::create(Sequence::create(
        RotateBy::create(kFingerTiltSeconds, kFingerTilt), DelayTime::create(kFingerRest),
        MoveTo::create(kFingerRiseSeconds, top), DelayTime::create(kFingerTopRest),
        Spawn::create(RotateTo::create(kFingerBackSeconds, 0), MoveTo::create(kFingerBackSeconds, bottom)),
        DelayTime::create(kFingerBottomRest))));
    return finger;
}

// Chooses what guides the drag. A towel belongs to one twin and gets a finger for pulling up or an
// arrow for wrapping; another tool gets an arrow on each twin not yet done. The hit tests need a
// prompt, so a twin without one cannot receive the tool.
void TOV_BabyClinicScene::showPrompt(KLTouchableSprite* tool) {
    const int i = toolIndex(tool);
    if (i < 0) return;
    if (i == kTowel1 || i == kTowel2) {
        const int twin = i == kTowel1 ? kBoy : kGirl;
        TOV_PromptSp*& prompt = twin == kBoy ? _leftPrompt : _rightPrompt;
        if (prompt) return;
        if (!_wrapPhase) {
            // A towel that is already up gets no finger. In the wrap phase the girl's arrow also
            // waits for _busy, which putOnTwin sets when the boy is wrapped.
            if (!isTowelUp(twin)) prompt = makeFinger(twin);
        } else if (!isTwinDone(twin) && (twin == kBoy || _busy)) {
            prompt = makeArrow(twin, kPromptPoints[i]);
        }
        return;
    }
    if (!_leftPrompt && !_boyDone) _leftPrompt = makeArrow(kBoy, kPromptPoints[i]);
    if (!_rightPrompt && !_girlDone) _rightPrompt = makeArrow(kGirl, kPromptPoints[i]);
}

void TOV_BabyClinicScene::changePrompt() {
    // Goes through the addresses of the two members, so the members themselves become null and
    // showPrompt can fill them again.
    for (TOV_PromptSp** prompt : {&_leftPrompt, &_rightPrompt}) {
        if (!*prompt) continue;
        (*prompt)->stopAllActions();
        (*prompt)->removeFromParentAndCleanup(true);
        *prompt = nullptr;
    }
}

// ---- hit tests

bool TOV_BabyClinicScene::boxHits(KLTouchableSprite* tool, TOV_PromptSp* prompt) const {
    if (!tool || !prompt || !tool->getParent() || !prompt->getParent()) return false;
    // getBoundingBox is in the space of the tool's parent, while the prompt hangs in the tray
    // layer, so the prompt's point is brought over before the test.
    const Vec2 target = tool->getParent()->convertToNodeSpace(
        prompt->getParent()->convertToWorldSpace(prompt->getPosition()));
    return tool->getBoundingBox().containsPoint(target);
}

// Tests the tip against a square around each prompt, in the body's coordinates: a prompt at (200,
// 300) accepts 150 to 250 across and 250 to 350 up. The return after a hit keeps one move from
// serving both twins.
void TOV_BabyClinicScene::moveWenDuJi(KLTouchableSprite* tool) {
    if (!tool || _busy) return;
    const Vec2 tipWorld = tool->convertToWorldSpace(kThermometerTip);
    for (int twin : {kBoy, kGirl}) {
        TOV_PromptSp* prompt = getPrompt(twin);
        if (!prompt) continue;
        // For the boy the tip is read on his back picture; the pictures of a twin share one size.
        const Vec2 centre = getFront(twin)->convertToNodeSpace(_trayLayer->convertToWorldSpace(prompt->getPosition()));
        const Vec2 tip = (twin == kBoy ? getBack(twin) : getFront(twin))->convertToNodeSpace(tipWorld);
        const Rect box(centre.x - kPromptBox / 2, centre.y - kPromptBox / 2, kPromptBox, kPromptBox);
        if (box.containsPoint(tip)) {
            putOnTwin(tool, twin);
            return;
        }
    }
}

// Shared test for the tape, the scale and the bottle. The boy is tried first, and returning at
// once means that one move places the tool on one twin.
void TOV_BabyClinicScene::testBoxOnBothTwins(KLTouchableSprite* tool) {
    if (!tool) return;
    if (!_boyDone && _leftPrompt && !_busy && boxHits(tool, _leftPrompt)) {
        putOnTwin(tool, kBoy);
        return;
    }
    if (_rightPrompt && !_girlDone && boxHits(tool, _rightPrompt)) putOnTwin(tool, kGirl);
}

void TOV_BabyClinicScene::moveJuanChi(KLTouchableSprite* tool) { testBoxOnBothTwins(tool); }
void TOV_BabyClinicScene::moveWeight(KLTouchableSprite* tool) { testBoxOnBothTwins(tool); }
void TOV_BabyClinicScene::moveNaiPing(KLTouchableSprite* tool) { testBoxOnBothTwins(tool); }

// Towel 1 is the boy's: the same drag wraps him in the wrap phase and pulls the towel up
// afterwards.
void TOV_BabyClinicScene::moveBathTowelSp(KLTouchableSprite* tool) {
    if (!tool) return;
    if (!_wrapPhase) {
        pullUpTowel(tool, kBoy);
        return;
    }
    if (!_boyDone && _leftPrompt && !_busy && boxHits(tool, _leftPrompt)) putOnTwin(tool, kBoy);
}

// Counterpart for the girl; her prompt appears only once her turn has come, and without it no
// wrapping happens.
void TOV_BabyClinicScene::moveBathTowelSpR(KLTouchableSprite* tool) {
    if (!tool) return;
    if (!_wrapPhase) {
        pullUpTowel(tool, kGirl);
        return;
    }
    if (!_girlDone && _rightPrompt && boxHits(tool, _rightPrompt)) putOnTwin(tool, kGirl);
}

// ---- putting a tool on a twin

void TOV_BabyClinicScene::putOnTwin(KLTouchableSprite* tool, int twin) {
    const int i = toolIndex(tool);
    Sprite* front = getFront(twin);
    if (i < 0 || !front) return;
    TOV_PromptSp* prompt = getPrompt(twin);
    // Must be read before changePrompt below, which removes the prompt; the thermometer's target
    // is worked out from it.
    const Vec2 promptWorld = prompt ? _trayLayer->convertToWorldSpace(prompt->getPosition()) : Vec2();
    // The twin is marked done as the placing starts, not as it ends, so later moves of the same
    // drag find the twin already served.
    _currentTwin = twin;
    (twin == kBoy ? _boyDone : _girlDone) = true;
    if (i != kTowel2) _busy = true;
    changePrompt();
    tool->setTouchEnabled(false);
    const Size frontSize = front->getContentSize();
    const float h = tool->getContentSize().height;
    // Every placing ends in this callback, so afterMoveTool is where the stage continues once the
    // tool has arrived.
    auto arrive = [this]() { return CallFuncN::create(this, &TOV_BabyClinicScene::afterMoveTool); };

    switch (i) {
        case kThermometer: {
            Sprite* body = twin == kBoy ? getBack(twin) : front;
            // Shifts the sprite so that its tip, not its centre, comes near the prompt: at a
            // height of 200 the offset is 54 across and 8 - 90 = -82 up.
            const Vec2 at = body->convertToNodeSpace(promptWorld) + kThermometerOffset - Vec2(0, kThermometerDrop * h);
            const Vec2 to = tool->getParent()->convertToNodeSpace(body->convertToWorldSpace(at));
            tool->runAction(Sequence::create(MoveTo::create(kThermometerSeconds, to), arrive()));
            break;
        }
        case kTape: {
            // h / 2 is taken off so that the top edge lies at 450: a tape 100 high has its centre
            // at 400.
            const Vec2 to = bodyToNode(twin, Vec2(kTapeX, kTapeTop - h / 2), tool->getParent());
            tool->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, to), arrive()));
            break;
        }
        case kScale: {
            // Goes into _contentLayer at z 1, beneath the bodies at 2, so the twin lies on the
            // scale. It returns to the tray in spriteEndMoveChangeTexture.
            moveToLayer(tool, _contentLayer, kScaleOnTwinZ);
            const Vec2 to = bodyToNode(twin, Vec2(frontSize.width / 2, frontSize.height / 2), _contentLayer);
            tool->runAction(Sequence::create(
                Spawn::create(MoveTo::create(kPlaceSeconds, to), ScaleTo::create(kPlaceSeconds, kScaleOnTwin)),
                DelayTime::create(kScaleSettle), arrive()));
            break;
        }
        case kBottle: {
            BirthStageKit::setPicture(tool, kTools[kBottle].draggedPicture);
            const Vec2 to = bodyToNode(twin, kBottleOnTwin, tool->getParent());
            const float scale = twin == kBoy ? kBottleOnBoy : kBottleOnGirl;
            tool->runAction(Sequence::create(
                Spawn::create(MoveTo::create(kPlaceSeconds, to), ScaleTo::create(kPlaceSeconds, scale)), arrive()));
            break;
        }
        case kTowel1:
        case kTowel2: {
            const TowelPlaces& place = kTowelPlaces[twin];
            // The wrapped picture replaces the towel before it flies, and the callback comes 0.3 +
            // 1.5 = 1.8 seconds later, which leaves the wrapped twin in view for a while.
            BirthStageKit::setPicture(tool, place.wrappedPicture);
            moveToLayer(tool, _contentLayer, kTowelOnTwinZ);
            const Vec2 to = bodyToNode(twin, Vec2(place.xShare * frontSize.width, place.wrapY), _contentLayer);
            tool->runAction(Sequence::create(
                Spawn::create(MoveTo::create(kPlaceSeconds, to), ScaleTo::create(kPlaceSeconds, place.wrapScale)),
                DelayTime::create(kTowelWrapSeconds), arrive()));
            break;
        }
        default: break;
    }
}

// ---- back at the home spot

void TOV_BabyClinicScene::spriteEndMoveChangeTexture(Node* node) {
    // Finishes a tool's way home: it gets its tray look back and can be dragged again for the
    // other twin. Once both twins are done it is locked instead, the next step is started and the
    // done flags are cleared for the next tool.
    KLTouchableSprite* tool = asTool(node);
    switch (toolIndex(tool)) {
        case kTape:
            tool->setVisible(true);
            tool->setTouchEnabled(true);
            break;
        case kScale:
            BirthStageKit::setPicture(tool, kTools[kScale].picture);
            // The counter and the target start afresh, so the second twin gets a weight of its
            // own.
            _weightCounter = 0;
            _weightTarget = static_cast<float>(Random::randomReal(kMinWeight, kMaxWeight));
            moveToLayer(tool, _trayLayer, kTools[kScale].z);
            tool->setTouchEnabled(true);
            tool->removeAllChildrenWithCleanup(true);
            // The label was a child of the scale and has just been removed with the others, so the
            // pointer must not be kept.
            _weightLabel = nullptr;
            if (bothDone()) {
                tool->setTouchEnabled(false);
                _currentTwin = kNoTwin;
                suitMoveBackDesk(tool);
                clearTwins();
            }
            break;
        case kBottle:
            tool->setTouchEnabled(true);
            BirthStageKit::setPicture(tool, kTools[kBottle].picture);
            if (bothDone()) {
                _currentTwin = kNoTwin;
                // The bottle ends the tray tools: instead of lighting its neighbour it has the
                // tray cleared and towel 1 brought in. moveTool's callback runs only after the
                // towel's move, by which time clearTwins below has reset the flags it tests.
                moveTool();
                clearTwins();
                tool->setTouchEnabled(false);
            }
            break;
        case kThermometer:
            tool->setTouchEnabled(true);
            tool->setTexture(kTools[kThermometer].picture);
            if (bothDone()) {
                _currentTwin = kNoTwin;
                clearTwins();
                tool->setTouchEnabled(false);
                suitMoveBackDesk(tool);
            }
            break;
        default: break;
    }
}

void TOV_BabyClinicScene::clearTwins() {
    _boyDone = false;
    _girlDone = false;
}

void TOV_BabyClinicScene::suitMoveBackDesk(Node* node) {
    const int i = toolIndex(node);
    // _toolDone lets each tool light its successor only once, however often it comes home.
    if (i < 0 || _toolDone[i]) return;
    _toolDone[i] = true;
    setToolStatus(getTool(i + 1));
}

void TOV_BabyClinicScene::moveTool() {
    for (int i : {kThermometer, kTape, kScale, kBottle}) {
        KLTouchableSprite* tool = getTool(i);
        // Keeps the tool's own height and changes only x, so the four tools leave in straight
        // lines.
        const Vec2 away(kLeaveTheTray * _winSize.width, _homeSpots[i].y);
        tool->runAction(MoveTo::create(kReturnSeconds, trayToNode(away, tool->getParent())));
    }
    KLTouchableSprite* towel = getTool(kTowel1);
    towel->runAction(Sequence::create(MoveTo::create(kReturnSeconds, trayToNode(_homeSpots[kTowel1], towel->getParent())),
                                      CallFuncN::create(this, &TOV_BabyClinicScene::afterMoveTool)));
    // With towel 1 still locked, the Done button offers a way to end the stage without it.
    if (hasBadge(towel) && _doneItem) _doneItem->setVisible(true);
}

// ---- the towels

void TOV_BabyClinicScene::afterMoveTool(Node* node) {
    KLTouchableSprite* tool = asTool(node);
    const int i = toolIndex(tool);
    if (i < kTowel1) {
        readoutToolArrived(tool, i);
        return;
    }
    if (i == kTowel1) {
        // Towel 1 arrives here on three occasions. With no twin done in the wrap phase it has just
        // come to the tray and is lit; with _boyTowelUp set its pull-up is over; otherwise it has
        // been wrapped round the boy, and towel 2 is brought to its home spot.
        if (!_boyDone && !_girlDone && _wrapPhase) {
            playSweatSuitAnimation(tool);
            tool->setColor(Color3B::WHITE);
            tool->setTouchEnabled(!hasBadge(tool));
        } else if (_boyTowelUp) {
            tool->setTouchEnabled(false);
            balloonCheck();
        } else if (_currentTwin == kBoy) {
            KLTouchableSprite* towel2 = getTool(kTowel2);
            towel2->setVisible(true);
            towel2->runAction(MoveTo::create(kTowel2ShowSeconds, trayToNode(_homeSpots[kTowel2], towel2->getParent())));
        }
        return;
    }
    if (i == kTowel2) {
        // Only towel 2's wrapping ends the wrap phase; its pull-up must not light a towel already up.
        if (_wrapPhase && bothDone()) {
            // Must be cleared before the calls below, because showPrompt reads it to choose
            // fingers instead of arrows, and the towels' drags read it to pull up instead of wrap.
            _wrapPhase = false;
            showPrompt(getTool(kTowel1));
            showPrompt(getTool(kTowel2));
            getTool(kTowel1)->setTouchEnabled(true);
            getTool(kTowel2)->setTouchEnabled(true);
        }
        balloonCheck();
        if (_girlTowelUp) tool->setTouchEnabled(false);
    }
}

// Holds the towel to a vertical track: x is fixed on the twin and y cannot fall below the line.
// Above the line the towel is taken from the finger and glides to its resting height; for the boy
// the line is 30 and the rest 40, in body coordinates.
void TOV_BabyClinicScene::pullUpTowel(KLTouchableSprite* towel, int twin) {
    Sprite* front = getFront(twin);
    Node* parent = towel->getParent();
    if (!front || !parent) return;
    const TowelPlaces& place = kTowelPlaces[twin];
    const float x = place.xShare * front->getContentSize().width;
    const Vec2 line = bodyToNode(twin, Vec2(x, place.lineY), parent);
    Vec2 at(line.x, towel->getPosition().y);
    // A towel held exactly on the line does not count as up, since the test below asks for
    // strictly more.
    if (at.y <= line.y) at.y = line.y;
    towel->setPosition(at);
    if (at.y > line.y) {
        (twin == kBoy ? _boyTowelUp : _girlTowelUp) = true;
        towel->setTouchEnabled(false);
        towel->runAction(Sequence::create(MoveTo::create(kPlaceSeconds, bodyToNode(twin, Vec2(x, place.upY), parent)),
                                          CallFuncN::create(this, &TOV_BabyClinicScene::afterMoveTool)));
    }
    changePrompt();
}

void TOV_BabyClinicScene::balloonCheck() {
    // Called as each towel arrives; it passes only when both are up, and _balloonsStarted keeps a
    // second set from rising.
    if (!_boyTowelUp || !_girlTowelUp || _balloonsStarted) return;
    Scene* running = Director::getInstance()->getRunningScene();
    UI_CheerfulBalloon* balloons = running ? UI_CheerfulBalloon::create() : nullptr;
    if (!balloons) {
        logError("clinic: no balloons could rise; the stage ends without them");
        // Nothing else would end the stage without balloons, so it is ended directly.
        CheerfulBalloonActionEnd();
        return;
    }
    _balloonsStarted = true;
    balloons->setCheerfulBalloonDelegate(this);
    running->addChild(balloons, kBalloonZ);
}

// ---- the video lock

bool TOV_BabyClinicScene::hasBadge(const Node* tool) { return tool && tool->getChildByTag(kVideoBadgeTag); }

void TOV_BabyClinicScene::addLock(KLTouchableSprite* tool, const char* key) {
    // The saved key decides: once it is true, no badge is added when the stage is built again.
    if (!tool || UserDefault::getInstance().getBoolForKey(key, false)) return;
    Sprite* badge = Sprite::create(kVideoBadge);
    if (!badge) return;
    const Size s = tool->getContentSize();
    badge->setPosition(Vec2(kBadgeX * s.width, kBadgeY * s.height));
    tool->addChild(badge, kBadgeZ, kVideoBadgeTag);
}

bool TOV_BabyClinicScene::onTouchBegan(Touch* touch, Event*) {
    KLTouchableSprite* towel = getTool(kTowel1);
    // A towel with a badge has its own touch turned off, so the tap on it is caught here and
    // starts the video. The true returned on each path does not claim the touch for this stage
    // alone.
    if (!touch || !towel || !towel->getParent() || !hasBadge(towel)) return true;
    const Vec2 p = JXUtilities::getPointInParentNode(touch, towel->getParent());
    if (towel->getBoundingBox().containsPoint(p)) unlockFuncCallBack();
    return true;
}

void TOV_BabyClinicScene::unlockFuncCallBack() { VWAD::showRewardedVideo(); }

void TOV_BabyClinicScene::afterPlayVideo(Ref*) {
    VideoLockKit::afterPlayVideo(getTool(kTowel1), kVideoBadgeTag, _toolDone[kBottle], kTowelUnlockKey, _doneItem);
}

// ---- the end and the gate

void TOV_BabyClinicScene::doneItemCallBack(Ref*) {
    AudioEngine::getInstance().playEffect(kButtonSound);
    CheerfulBalloonActionEnd();
}

void TOV_BabyClinicScene::CheerfulBalloonActionEnd() {
    // The Done button, the balloons and the fallback in balloonCheck all end here; the flag makes
    // sure the scene is replaced only once.
    if (_ended) return;
    _ended = true;
    changePrompt();
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageId);
    shared->setIsPassLevelSixth(true, _person);
    // _twinsLayer is handed to the next scene with the wrapped towels in it, because putOnTwin
    // moved them into _contentLayer below it.
    Director::getInstance()->replaceScene(TOV_DisplayScene::scene(_twinsLayer, nullptr, nullptr));
}

void TOV_BabyClinicScene::addMiniGameTipLayer() {
    TOV_GoToMiniGameTipLayer::addIfGateClosed(_popUpLayer, _person, kStageId, this);
}

void TOV_BabyClinicScene::unlockStageSucceeded() {
    // The doctor only greets; nothing waits for her to leave.
    TOV_WelcomePeopleTalk::greetAfterUnlock(_popUpLayer, _person, nullptr);
}

// ---- helpers

void TOV_BabyClinicScene::moveToLayer(Node* tool, Node* layer, int z) {
    if (tool && tool->getParent() != layer)
        BirthStageKit::moveKeepingPlace(tool, layer, z);  // already there: keep its order
}

// Converts through world space, so the result holds whichever layer the target node hangs in. If
// the body or the node is missing, the point comes back unconverted.
Vec2 TOV_BabyClinicScene::bodyToNode(int twin, const Vec2& bodyPoint, const Node* space, bool back) const {
    const Sprite* body = back ? getBack(twin) : getFront(twin);
    if (!body || !space) return bodyPoint;
    return space->convertToNodeSpace(body->convertToWorldSpace(bodyPoint));
}

// Needed because home spots are kept in tray coordinates, while the scale and the towels may be
// children of _contentLayer when they are sent back.
Vec2 TOV_BabyClinicScene::trayToNode(const Vec2& trayPoint, const Node* space) const {
    if (!space) return trayPoint;
    return space->convertToNodeSpace(_trayLayer->convertToWorldSpace(trayPoint));
}
