/*
 * Runs the street stage as a chain in which the end of one step starts the next. Behind an open
 * gate the mother walks to a marker and falls; from then on the ends of her one-shot animations
 * bring up the tray, let the tissue be used twice, pass on to the phone and the dial pad, and send
 * for the ambulance. The lists _tools, _homes and _done share one index per tool and decide what
 * can be dragged, while _busy keeps drags out once a tool has hit its target. After the drive the
 * done button appears, and pressing it saves the pass and changes the scene.
 */
#include "Stages/TOV_PregnentAccidentsScene.h"

#include <string>

#include "AppFrame/GameSharedService.h"
#include "AppFrame/VWAD.h"
#include "StageKit/HomeCareKit.h"
#include "StageKit/SkeletonSlotKit.h"
#include "StageKit/StagePopUpKit.h"
#include "Stages/StackedMoveBy.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// A namespace-level constant, so its constructor runs at static initialisation and hands over the
// stage id with createScene before the game can ask for the stage.
const StoryStageScenes::Registrar kRegisterStage(TOV_PregnentAccidentsScene::kStageId,
                                                 &TOV_PregnentAccidentsScene::createScene);

// Drawing order under the scene: content 2, tray 3, this stage 4, done button 5, top bar 6,
// pop-ups 7. The pop-up layer has to stay highest so that the gate and the dial pad cover the
// tools and buttons.
constexpr int kStageLayerZ = 4;
constexpr int kTopLayerZ = 6;
constexpr int kDoneLayerZ = 5;
constexpr int kContentLayerZ = 2;
constexpr int kTrayLayerZ = 3;
constexpr int kPopUpLayerZ = 7;
// Below the street's 0 in the same layer: the scrolling pieces are there from the start but stay
// hidden until emergencyCarMoveOut hides the street.
constexpr int kScrollingZ = -1;
constexpr int kHolderZ = 4;
constexpr int kArrowZ = 5;
constexpr int kCarZ = 5;
constexpr int kDoneArrowZ = 5;
constexpr int kBalloonZ = 160;
// Must agree with gateOfStage(kStageId), because addMiniGameTipLayer tests this number while
// addIfGateClosed works the gate out from the stage. For stage 3, gateOfStage gives 3 - 2 = 1.
constexpr int kGate = 1;
constexpr int kTouchStateCheer = 4;

constexpr const char* kBackgroundPiece = "BJ3_2.jpg";
constexpr const char* kRoadPiece = "BJ0009.png";
constexpr const char* kAdStrip = "common/ui_ad.png";
constexpr const char* kStreet = "ui_bg_3.jpg";
constexpr const char* kStreetFront = "ui_bg_3_2.jpg";
constexpr const char* kMarker = "ssjm_sz_1.png";
constexpr const char* kArrow = "ui_jt_1.png";
constexpr const char* kDoneNormal = "ui_done_3.png";
constexpr const char* kDonePressed = "ui_done_4.png";
constexpr const char* kDoneArrow = "jiantou 2.png";
constexpr const char* kTray = "ui_zz_2.png";
constexpr const char* kTissueBox = "nose_ui_zj.png";
constexpr const char* kTissue = "shigu_zhijin.png";
constexpr const char* kPhone = "ssjm_xzt_sj.png";
constexpr const char* kCar = "qiche.png";
constexpr const char* kFrontWheel = "qiche1.png";
constexpr const char* kBackWheel = "qiche2.png";
constexpr const char* kMotherJson = "SkeletalAnimation/mama/mama.json";
constexpr const char* kMotherAtlas = "SkeletalAnimation/mama/mama.atlas";
constexpr const char* kPhoneSlot = "rw1_shigu_shouji";

constexpr const char* kWalk = "SG_0_walk";
constexpr const char* kZouLu = "YF_zoulu";
constexpr const char* kFall = "SG_1_shuaidao_1";
constexpr const char* kLying = "SG_1_shuaidao_2";
constexpr const char* kFirstWipe = "SG_2_hanshui_1";
constexpr const char* kAfterFirstWipe = "SG_2_hanshui_2";
constexpr const char* kSecondWipe = "SG_2_hanshui_3";
constexpr const char* kAfterSecondWipe = "SG_2_hanshui_4";
constexpr const char* kPhoneTaken = "SG_3_dianhua_1";
constexpr const char* kOnThePhone = "SG_3_dianhua_2";
constexpr const char* kCallMade = "SG_3_dianhua_3";
constexpr const char* kDieDao = "YF_diedao";
constexpr const char* kSitDown = "SG_daiji";
constexpr const char* kTreeStreet = "BJ000.jpg";
constexpr const char* kTree = "SM01.png";
// One-shots run on track 0 and the poses held between them on track 1. Higher tracks are applied
// over lower ones, so a pose left on track 1 would cover the next one-shot; that is why
// clearTracks comes before a wipe, the phone or the finished call.
constexpr int kActionTrack = 0;
constexpr int kPoseTrack = 1;
constexpr int kSpeakTrack = 2;
constexpr int kTouchStateAfterCall = 2;

// Layout, in design units.
constexpr float kBackgroundY = 472;
constexpr float kBackgroundFreeHeight = 474;
constexpr float kStreetFrontX = 295, kStreetFrontFromTop = 371.5f;
const Vec2 kFirstMarkerAt(406, 298);
const Vec2 kSecondMarkerAt(532, 298);
constexpr float kMotherScale = 0.9f;
constexpr float kMotherXOfWidth = 0.3f;
constexpr float kMotherBelowMarker = 200;
const Vec2 kArrowAnchor(0.30612245f, 0.2f);
const Vec2 kArrowStart(110, 170);
constexpr uint8_t kArrowDim = 100, kArrowBright = 255;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kMiniGameButtonBelowTop = 100, kMiniGameButtonDrop = 0.6f;
constexpr float kDoneFromRight = 0.7f, kDoneBelowTop = 120;
constexpr float kDoneArrowDrop = 15, kDoneArrowStep = 0.1f;
constexpr float kTissueBoxXOfWidth = 0.3f, kToolY = 100;
const Vec2 kTissueInBox(104, 90);
constexpr float kPhoneXOfWidth = 0.62f;
const Color3B kGrey(50, 50, 50);
const Vec2 kCarAnchor(0.97669905f, 0);
const Vec2 kCarStart(-100, 80);
constexpr float kCarStopXOfWidth = 1.05f;
const Vec2 kFrontWheelAt(312, 92), kBackWheelAt(854, 92);
constexpr float kWheelTurnSeconds = 0.2f, kWheelTurn = 360;
constexpr float kBobSeconds = 0.5f, kBobHeight = 3;
constexpr float kMovingCarY = 550;

// Where the target mark goes for a tool: a bone of the mother plus an offset, in her space.
struct TargetPlace {
    int tag;
    bool firstWipe;  // only for the tissue: the first wipe goes to the other mother's hair
    const char* bone;
    Vec2 offset;
};
// A tool without a row gets no target mark. The firstWipe column is compared only for the tissue;
// the phone's row matches whatever the wipe count is.
const TargetPlace kTargetPlaces[] = {
    {TOV_PregnentAccidentsScene::kTissueTag, true, "rw2_toufa_2", {-20, 0}},
    {TOV_PregnentAccidentsScene::kTissueTag, false, "rw1_toufa_2", {-50, 30}},
    {TOV_PregnentAccidentsScene::kPhoneTag, false, "rw2_toufa_2", {-20, 20}},
};

// Returns the first row that fits, or null. With the tissue and a wipe count of 0 the first row
// matches; with a count of 1 that row is skipped and the second one is returned, so the mark moves
// to the other bone.
const TargetPlace* targetPlace(int tag, int wipeCount) {
    for (const TargetPlace& place : kTargetPlaces) {
        if (place.tag != tag) continue;
        if (tag == TOV_PregnentAccidentsScene::kTissueTag && place.firstWipe != (wipeCount == 0)) continue;
        return &place;
    }
    return nullptr;
}

// May return null, so callers test the result before they place the sprite. With a null parent the
// sprite is made but attached to nothing.
Sprite* addSprite(Node* parent, const char* picture, int z = 0) {
    Sprite* sprite = Sprite::create(picture);
    if (sprite && parent) parent->addChild(sprite, z);
    return sprite;  // a missing picture is logged by the texture cache
}

}  // namespace

// ---- scene and set-up

Scene* TOV_PregnentAccidentsScene::createScene() {
    Scene* scene = Scene::create();
    TOV_PregnentAccidentsScene* stage = create();
    // A failed init, for example without the mother's skeleton, ends here with the map in place of
    // the stage, so the layer pointers used below are never read from a null stage.
    if (!stage) return StoryStageScenes::mapInstead("street stage");
    scene->addChild(stage, kStageLayerZ);
    // The layers become children of the scene, not of the stage, so that their z values are
    // compared with the stage's own. Until this point only the stage's members hold them.
    scene->addChild(stage->_topLayer.get(), kTopLayerZ);
    scene->addChild(stage->_doneLayer.get(), kDoneLayerZ);
    scene->addChild(stage->_contentLayer.get(), kContentLayerZ);
    scene->addChild(stage->_trayLayer.get(), kTrayLayerZ);
    scene->addChild(stage->_popUpLayer.get(), kPopUpLayerZ);
    return scene;
}

TOV_PregnentAccidentsScene::~TOV_PregnentAccidentsScene() {
    // The mother may outlive this layer in the autorelease pool; she must not call back in here.
    if (_mother) _mother->clearListeners();
    for (const auto& tool : _tools)
        if (tool) tool->setDelegate(nullptr);
}

// Builds everything before the gate is tested at the end, because an open gate starts the walk at
// once, and the walk needs the street's marker, the holder and the mother.
bool TOV_PregnentAccidentsScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();
    _topLayer = Layer::create();
    _popUpLayer = Layer::create();
    _doneLayer = Layer::create();
    _trayLayer = Layer::create();
    _contentLayer = Layer::create();
    _roads.clear();
    _backgrounds.clear();
    _tools.clear();
    _winSize = Director::getInstance()->getWinSize();
    _peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    // Stays at -1 until initSweatSuit sets it to 0 and the wipes start to count.
    _wipeCount = -1;
    _busy = false;
    _car = nullptr;

    setTouchMode(TouchMode::OneByOne);
    // The stage lies above the tray layer and onTouchBegan returns true on all its paths. If it
    // swallowed touches as well, the tools beneath it could not be dragged.
    setSwallowsTouches(false);
    setTouchEnabled(true);

    buildScrollingPairs();
    if (Sprite* strip = addSprite(_topLayer.get(), kAdStrip)) {
        strip->setAnchorPoint(Vec2(0, 1));
        strip->setPosition(Vec2(0, _winSize.height));
        strip->setScaleX(_winSize.width / strip->getContentSize().width);
    }
    buildStreet();
    initBody();
    if (!_mother) return false;  // logged by the loader; the street's story is hers
    // This timer runs whether the gate is open or closed. It replaces the looping walk on track 0,
    // which is why startWalk checks that the walk entry is still current before touching it.
    scheduleOnce(&TOV_PregnentAccidentsScene::startZouLuSchedule, kZouLuDelay);
    buildButtons();
    addMiniGameTipLayer(0);
    return true;
}

// Lays out two background and two road pieces side by side, anchored at their bottom right
// corners, so a piece's x is its right edge. A pair goes into its list only when both pictures
// loaded; otherwise the list stays empty and scroll leaves it alone.
void TOV_PregnentAccidentsScene::buildScrollingPairs() {
    const float W = _winSize.width, H = _winSize.height;
    Sprite* bgRight = addSprite(_contentLayer.get(), kBackgroundPiece, kScrollingZ);
    Sprite* bgLeft = addSprite(_contentLayer.get(), kBackgroundPiece, kScrollingZ);
    if (bgRight && bgLeft) {
        const Size s = bgRight->getContentSize();
        for (Sprite* piece : {bgRight, bgLeft}) {
            piece->setAnchorPoint(Vec2(1, 0));
            // The height is what remains after 474 units: a window 960 high gives a piece 486
            // high. The width is not scaled, so the neighbour sits exactly one picture width to
            // the left.
            piece->setScaleY((H - kBackgroundFreeHeight) / s.height);
        }
        bgRight->setPosition(Vec2(W, kBackgroundY));
        bgLeft->setPosition(Vec2(bgRight->getPositionX() - s.width, kBackgroundY));
        _backgrounds = {bgRight, bgLeft};
    }
    Sprite* roadRight = addSprite(_contentLayer.get(), kRoadPiece, kScrollingZ);
    Sprite* roadLeft = addSprite(_contentLayer.get(), kRoadPiece, kScrollingZ);
    if (roadRight && roadLeft) {
        const Size s = roadRight->getContentSize();
        for (Sprite* piece : {roadRight, roadLeft}) {
            piece->setAnchorPoint(Vec2(1, 0));
            // Each road piece is stretched to the window's width, so the pair is spaced by W here
            // and scroll has to wrap it by W, not by the picture's width.
            piece->setScaleX(W / s.width);
        }
        roadRight->setPosition(Vec2(W, 0));
        roadLeft->setPosition(Vec2(roadRight->getPositionX() - W, 0));
        // The order matters: scroll takes the first entry as the right piece and the second as the
        // left one.
        _roads = {roadRight, roadLeft};
    }
}

// The street is stretched to fill the window, and its children are placed in the picture's own
// units, so the scaling carries them along. Without the street picture there is no marker either,
// and markerInHolder falls back to a fixed point.
void TOV_PregnentAccidentsScene::buildStreet() {
    _street = addSprite(_contentLayer.get(), kStreet, 0);
    if (!_street) return;
    _street->setTag(kStreetTag);
    _street->setAnchorPoint(Vec2::ZERO);
    _street->setPosition(Vec2::ZERO);
    const Size s = _street->getContentSize();
    _street->setScaleX(_winSize.width / s.width);
    _street->setScaleY(_winSize.height / s.height);
    if (Sprite* front = addSprite(_street, kStreetFront))
        front->setPosition(Vec2(kStreetFrontX, s.height - kStreetFrontFromTop));
    _firstMarker = addSprite(_street, kMarker);
    if (_firstMarker) _firstMarker->setPosition(kFirstMarkerAt);
    if (Sprite* second = addSprite(_street, kMarker)) second->setPosition(kSecondMarkerAt);
}

void TOV_PregnentAccidentsScene::buildButtons() {
    const float W = _winSize.width, H = _winSize.height;
    _miniGameItem = addMiniGameButton(_topLayer.get());
    if (_miniGameItem && _miniGameItem->getParent()) {
        const Size s = _miniGameItem->getContentSize();
        // Moves the menu that holds the item, not the item itself. With H 960 and a button 100
        // high, y is 960 - 100 - 60 = 800.
        _miniGameItem->getParent()->setPosition(
            Vec2(s.width, (H - kMiniGameButtonBelowTop) - s.height * kMiniGameButtonDrop));
    }
    _doneItem = MenuItemImage::create(kDoneNormal, kDonePressed, this, &TOV_PregnentAccidentsScene::doneMenuItemCallback);
    if (!_doneItem) return;
    Menu* menu = Menu::createWithItem(_doneItem);
    menu->setPosition(Vec2::ZERO);
    menu->setAnchorPoint(Vec2::ZERO);
    _doneLayer->addChild(menu);
    const Size s = _doneItem->getContentSize();
    _doneItem->setPosition(Vec2(W - s.width * kDoneFromRight, (H - kDoneBelowTop) - s.height / 2));
    // Hidden until the story is over; suitMoveBackDesk or finishCallback shows it. The arrow is a
    // child of the button, so it appears and goes with it.
    _doneItem->setVisible(false);
    if (Sprite* arrow = addSprite(_doneItem, kDoneArrow, kDoneArrowZ)) {
        arrow->setAnchorPoint(Vec2(0.5f, 1));
        arrow->setPosition(Vec2(s.width * 0.5f, 0));
        // The two moves of 15 units cancel out, so the arrow returns to its place every 0.4 s and
        // does not drift however long it loops.
        arrow->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(kDoneArrowStep, Vec2(0, -kDoneArrowDrop)), DelayTime::create(kDoneArrowStep),
            MoveBy::create(kDoneArrowStep, Vec2(0, kDoneArrowDrop)), DelayTime::create(kDoneArrowStep))));
    }
}

// init runs once per stage object, but this runs whenever the scene becomes current, so the ad is
// requested again when the player returns from a scene pushed over this one.
void TOV_PregnentAccidentsScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
}

void TOV_PregnentAccidentsScene::addMiniGameTipLayer(float) {
    // With the gate open the walk starts here. With it closed the walk waits: the pop-up reports
    // to unlockStageSucceeded, which brings up the greeting, and closeLevelTipAlert then starts
    // the walk.
    if (TOV_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(_peopleIndex, kGate)) {
        startWalk();
        return;
    }
    // The open gate was handled above, so a null here means that the pop-up could not be made.
    if (!TOV_GoToMiniGameTipLayer::addIfGateClosed(_popUpLayer.get(), _peopleIndex, kStageId, this))
        logError("street: the gate pop-up could not be made; the stage waits behind its gate");
}

// Carries the marker's place from the stretched street into the holder's space, where the mother
// moves. With a street picture 800 wide in a window 640 wide, the marker's x of 406 becomes 324.8.
// Without a marker the fixed point is used, and without a street that point is taken as a world
// position.
Vec2 TOV_PregnentAccidentsScene::markerInHolder() const {
    const Node* space = _firstMarker ? _firstMarker->getParent() : _street;
    const Vec2 at = _firstMarker ? _firstMarker->getPosition() : kFirstMarkerAt;
    const Vec2 world = space ? space->convertToWorldSpace(at) : at;
    return _holder ? _holder->convertToNodeSpace(world) : world;
}

// Needs buildStreet to have run, since the mother's height is taken from the marker: her origin
// lies 200 units below it. If her skeleton does not load, _mother stays null and init gives up.
void TOV_PregnentAccidentsScene::initBody() {
    _holder = Node::create();
    _holder->setAnchorPoint(Vec2::ZERO);
    _holder->setPosition(Vec2::ZERO);
    _contentLayer->addChild(_holder, kHolderZ);
    const Vec2 p = markerInHolder();

    _mother = SkeletonAnimation::createWithFile(kMotherJson, kMotherAtlas, kMotherScale);
    if (_mother) {
        _mother->setPosition(Vec2(_winSize.width * kMotherXOfWidth, p.y - kMotherBelowMarker));
        _mother->setScaleX(-kMotherScale);  // she walks to the right
        _holder->addChild(_mother.get());
        _mother->setStartListener([](int track) { log("street: mother starts on track %d", track); });
        _mother->setEndListener([this](int track) { ManSkeletonAnEndListener(track); });
        _mother->setCompleteListener(
            [](int track, int loops) { log("street: mother completes track %d (%d)", track, loops); });
        _mother->setEventListener(
            [](int track, const skeleton::Event&) { log("street: mother event on track %d", track); });
        // Kept for two uses in startWalk: to set the time scale back to 1, and to tell by
        // comparison whether the walk is still what track 0 is playing.
        _walkEntry = _mother->setAnimation(kActionTrack, kWalk, true);
        _mother->update(0);
        _mother->scheduleUpdate();
        if (_walkEntry) _walkEntry->timeScale = 0;  // she stands in the walk's first pose
    }

    // The arrow marks the spot a tool must reach. It pulses between opacity 100 and 255 even while
    // hidden, and showClothingTip moves it before showing it, so the start position is only a
    // placeholder.
    _arrow = addSprite(_holder, kArrow, kArrowZ);
    if (_arrow) {
        _arrow->setAnchorPoint(kArrowAnchor);
        _arrow->setPosition(kArrowStart);
        _arrow->setOpacity(kArrowDim);
        _arrow->setScale(1);
        _arrow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(kArrowFadeSeconds, kArrowBright),
                                                                 FadeTo::create(kArrowFadeSeconds, kArrowDim))));
        _arrow->setVisible(false);
    }
}

// ---- waiting, walking, falling

void TOV_PregnentAccidentsScene::startZouLuSchedule(float) {
    if (_mother) _mother->setAnimation(kActionTrack, kZouLu, false);
}

void TOV_PregnentAccidentsScene::unlockStageSucceeded() {
    TOV_WelcomePeopleTalk::greetAfterUnlock(_popUpLayer.get(), _peopleIndex, this);
}

void TOV_PregnentAccidentsScene::closeLevelTipAlert() { startWalk(); }

void TOV_PregnentAccidentsScene::startWalk() {
    if (!_mother) {
        logError("street: no mother to walk; the stage cannot go on");
        return;
    }
    const Vec2 q = markerInHolder();
    // Once another animation has taken track 0, the walk is over and stays so.
    if (_walkEntry && _mother->getCurrent(kActionTrack) == _walkEntry.get()) _walkEntry->timeScale = 1;
    // Only x changes on the way to the marker. The fall is chained to the end of the move, not to
    // an animation, so she falls at the marker whichever walk is playing.
    _mother->runAction(Sequence::create(MoveTo::create(kWalkSeconds, Vec2(q.x, _mother->getPositionY())),
                                        CallFunc::create(this, &TOV_PregnentAccidentsScene::shuaiDaoCallBack)));
}

void TOV_PregnentAccidentsScene::shuaiDaoCallBack() {
    if (_mother) _mother->setAnimation(kActionTrack, kFall, false);
}

// ---- the story, driven by the ends of the mother's one-shots

void TOV_PregnentAccidentsScene::ManSkeletonAnEndListener(int track) {
    // The name is read from the track that reports its end. Looping poses and the walks have no
    // branch below, so their ending, as when tracks are cleared or replaced, does not push the
    // story on.
    skeleton::TrackEntry* entry = _mother ? _mother->getCurrent(track) : nullptr;
    if (!entry) return;
    const std::string ended = entry->animationName();
    if (ended == kFall) {
        // The pose goes on track 1, leaving alone the track whose end is being reported.
        _mother->setAnimation(kPoseTrack, kLying, true);
        initSweatSuit();
    } else if (ended == kFirstWipe) {
        _mother->setAnimation(kPoseTrack, kAfterFirstWipe, true);
        // The tissue is needed a second time, so the drag lock is lifted and the tissue, hidden
        // when it hit the target, goes back to its home. It is made visible again but with opacity
        // 0, ready to be picked up out of the box.
        _busy = false;
        if (KLTouchableSprite* tissue = getTool(kTissueIndex)) {
            tissue->setTouchEnabled(true);
            tissue->setPosition(getHome(kTissueIndex));
            tissue->setVisible(true);
            tissue->setOpacity(0);
        }
        playSweatSuitAnimation(_tissueBox);
    } else if (ended == kSecondWipe) {
        _mother->setAnimation(kPoseTrack, kAfterSecondWipe, true);
        // Has to be set before suitMoveBackDesk, which reads it: with the flag set the phone is
        // unlocked, without it the tissue would be handed out for another wipe.
        if (_done.size() > kTissueIndex) _done[kTissueIndex] = true;
        suitMoveBackDesk(getTool(kTissueIndex));
    } else if (ended == kPhoneTaken) {
        _mother->setAnimation(kPoseTrack, kOnThePhone, true);
        // The pad gets this stage as its listener, and dialNumberFinish carries the story on from
        // there.
        if (TOV_DialNumberLayer* pad = TOV_DialNumberLayer::create(this))
            _popUpLayer->addChild(pad, StagePopUpKit::kPopUpZ);
        else logError("street: the dial pad could not be made; the stage waits for a call");
    } else if (ended == kCallMade) {
        _mother->setAnimation(kPoseTrack, kAfterSecondWipe, true);
        _mother->setAttachment(kPhoneSlot, "");
        changeToEmergencyCarMoveIn();
    }
}

// Ends the phone pose and plays the end of the call; the end of that one-shot then brings the
// ambulance.
void TOV_PregnentAccidentsScene::dialNumberFinish() {
    if (!_mother) return;
    _mother->clearTracks();
    _mother->setAnimation(kActionTrack, kCallMade, false);
}

// ---- the tray

void TOV_PregnentAccidentsScene::initSweatSuit() {
    const float W = _winSize.width;
    _wipeCount = 0;
    if (Sprite* tray = addSprite(_trayLayer.get(), kTray)) {
        tray->setAnchorPoint(Vec2(0.5f, 0));
        tray->setPosition(Vec2(W * 0.5f, 0));
        tray->setScaleX(W / tray->getContentSize().width);
    }
    _tissueBox = addSprite(_trayLayer.get(), kTissueBox);
    if (_tissueBox) _tissueBox->setPosition(Vec2(W * kTissueBoxXOfWidth, kToolY));

    // The three lists are filled in step: tissue first, phone second, with an entry for a tool
    // even when its picture is missing.
    _tools.clear();
    _homes.clear();
    if (KLTouchableSprite* tissue = KLTouchableSprite::create(kTissue)) {
        tissue->setDelegate(this);
        tissue->setTag(kTissueTag);
        tissue->setTouchEnabled(true);
        // The tissue is a child of the tray layer, not of the box, so the spot inside the box is
        // converted to the tray's space. This is also where a missed drag returns it to.
        const Vec2 home = _tissueBox ? _trayLayer->convertToNodeSpace(_tissueBox->convertToWorldSpace(kTissueInBox))
                                     : Vec2(W * kTissueBoxXOfWidth, kToolY);
        tissue->setPosition(home);
        _trayLayer->addChild(tissue);
        _tools.emplace_back(tissue);
        _homes.push_back(home);
        tissue->setOpacity(0);  // it waits, unseen, in the box
        const Size box = _tissueBox ? _tissueBox->getContentSize() : tissue->getContentSize();
        // The touch area takes the size of the box, because the tissue itself cannot be seen while
        // it waits. A box of 200 by 120 gives a rectangle starting at (-100, -60).
        tissue->setRect(Rect(-box.width / 2, -box.height / 2, box.width, box.height));
    } else {
        // A null entry keeps the phone at its own index, so readers of the list have to test for
        // null.
        _tools.emplace_back(nullptr);
        _homes.push_back(Vec2::ZERO);
    }
    if (KLTouchableSprite* phone = KLTouchableSprite::create(kPhone)) {
        phone->setDelegate(this);
        phone->setTag(kPhoneTag);
        // Locked and grey until the second wipe is done; suitMoveBackDesk then gives it back its
        // colour and its touch.
        phone->setTouchEnabled(false);
        const Vec2 home(W * kPhoneXOfWidth, kToolY);
        phone->setPosition(home);
        _trayLayer->addChild(phone);
        _tools.emplace_back(phone);
        _homes.push_back(home);
        phone->setColor(kGrey);
    } else {
        _tools.emplace_back(nullptr);
        _homes.push_back(Vec2::ZERO);
    }
    _done.assign(_tools.size(), false);
    playSweatSuitAnimation(_tissueBox);
}

void TOV_PregnentAccidentsScene::playSweatSuitAnimation(Node* sprite) { HomeCareKit::markDue(sprite); }

// Sets the arrow on a bone of the mother for the tool being dragged. The arrow's position is also
// the point didMoveSprite tests the tool against, so this has to run before the first move is
// judged.
void TOV_PregnentAccidentsScene::showClothingTip(int tag) {
    const TargetPlace* place = targetPlace(tag, _wipeCount);
    if (!place || !_mother || !_arrow || !_holder) return;
    skeleton::Bone* bone = _mother->findBone(place->bone);
    if (!bone) {
        logError("street: the mother has no bone %s", place->bone);
        return;
    }
    // The offset is added in her own space, before her mirrored scale of -0.9 applies: an offset
    // of -20 in x lands 18 units to the right on screen.
    const Vec2 world = _mother->convertToWorldSpace(Vec2(bone->worldX, bone->worldY) + place->offset);
    _arrow->setPosition(_holder->convertToNodeSpace(world));
    _arrow->setVisible(true);
    _arrow->setRotation(0);
}

KLTouchableSprite* TOV_PregnentAccidentsScene::getTool(int index) const {
    return index >= 0 && index < static_cast<int>(_tools.size()) ? _tools[index].get() : nullptr;
}

Vec2 TOV_PregnentAccidentsScene::getHome(int index) const {
    return index >= 0 && index < static_cast<int>(_homes.size()) ? _homes[index] : Vec2::ZERO;
}

bool TOV_PregnentAccidentsScene::isToolDone(int index) const {
    return index >= 0 && index < static_cast<int>(_done.size()) && _done[index];
}

// Returns -1 for null and for a node that is not in the list; the null test keeps a missing tool's
// empty entry from matching a null argument.
int TOV_PregnentAccidentsScene::toolIndex(const Node* tool) const {
    for (size_t i = 0; i < _tools.size(); ++i)
        if (tool && _tools[i].get() == tool) return static_cast<int>(i);
    return -1;
}

// ---- the drags

void TOV_PregnentAccidentsScene::didStartMovingSprite(KLTouchableSprite* sprite) {
    if (_busy || !sprite) return;
    // Ends whatever still runs on the tool, such as the hint that it is due. An action stopped
    // midway may leave an odd size, hence the return to scale 1 further down.
    sprite->stopAllActions();
    if (sprite->getTag() == kTissueTag) {
        if (_tissueBox) {
            _tissueBox->stopAllActions();
            _tissueBox->setScale(1);
        }
        sprite->setOpacity(255);
    }
    sprite->setScale(1);
    showClothingTip(sprite->getTag());
}

// Runs on every move of the drag and acts once the tool reaches the arrow. From then on _busy is
// set and the tool's touch is off, so one drag cannot start the same one-shot twice.
void TOV_PregnentAccidentsScene::didMoveSprite(KLTouchableSprite* sprite) {
    if (_busy || !sprite || !_arrow || !_mother) return;
    if (!HomeCareKit::isOnTarget(sprite, _holder->convertToWorldSpace(_arrow->getPosition()))) return;
    if (sprite->getTag() == kTissueTag) {
        _busy = true;
        // Hidden here because didEndMovingSprite, which otherwise hides it, is not called for a
        // drag cut off this way.
        _arrow->setVisible(false);
        // Chosen before the count goes up: at 0 the first wipe plays and the count becomes 1,
        // which makes the next drag aim at the other bone and play the second wipe.
        const char* wipe = _wipeCount == 0 ? kFirstWipe : kSecondWipe;
        _mother->clearTracks();
        _mother->setAnimation(kActionTrack, wipe, false);
        ++_wipeCount;
        sprite->setTouchEnabled(false);  // ends the drag; no end is reported
        sprite->setVisible(false);
    } else if (sprite->getTag() == kPhoneTag) {
        // Stays set through the call and the ambulance's drive; suitMoveBackDesk clears it when
        // finishCallback reports the phone as done.
        _busy = true;
        sprite->setTouchEnabled(false);
        sprite->setVisible(false);
        _arrow->setVisible(false);
        _mother->clearTracks();
        _mother->setAnimation(kActionTrack, kPhoneTaken, false);
    }
}

void TOV_PregnentAccidentsScene::didEndMovingSprite(KLTouchableSprite* sprite) {
    if (_arrow) _arrow->setVisible(false);
    if (!sprite) return;
    // No touches on the way home, so the tool cannot be caught in mid-flight. suitMoveBackDesk
    // gives the touch back on arrival if the tool is still needed.
    sprite->setTouchEnabled(false);
    const int i = toolIndex(sprite);
    if (i < 0) return;
    sprite->runAction(Sequence::create(MoveTo::create(kToolHomeSeconds, _homes[i]),
                                       CallFuncN::create(this, &TOV_PregnentAccidentsScene::suitMoveBackDesk)));
}

// The one place where a tool's turn is settled. A tool not yet done becomes draggable again; a
// finished one is locked and unlocks the next in the list, and after the last one the done button
// appears.
void TOV_PregnentAccidentsScene::suitMoveBackDesk(Node* node) {
    _busy = false;
    const int i = toolIndex(node);
    if (i < 0) return;
    KLTouchableSprite* tool = _tools[i].get();
    if (!_done[i]) {
        tool->setTouchEnabled(true);
        // Back in its box the tissue must be unseen again, since didStartMovingSprite had made it
        // opaque.
        if (KLTouchableSprite* tissue = getTool(kTissueIndex)) tissue->setOpacity(0);
        return;
    }
    tool->setTouchEnabled(false);
    if (i + 1 < static_cast<int>(_tools.size())) {
        if (KLTouchableSprite* next = _tools[i + 1].get()) {
            playSweatSuitAnimation(next);
            next->setColor(Color3B::WHITE);
            next->setTouchEnabled(true);
        }
    } else if (_doneItem) {
        _doneItem->setVisible(true);
    }
}

// ---- the ambulance

void TOV_PregnentAccidentsScene::changeToEmergencyCarMoveIn() {
    // Takes the tools off the screen, but _tools still holds them, so finishCallback can pass the
    // phone on later. The box is held only by a plain pointer and has to be cleared here.
    _trayLayer->removeAllChildrenWithCleanup(true);
    _tissueBox = nullptr;
    _car = addSprite(_contentLayer.get(), kCar, kCarZ);
    if (!_car) {
        logError("street: no ambulance picture; the stage ends without the drive");
        // Without a car the drive is skipped, but the timer for the done button is still set, so
        // the stage can be finished.
        emergencyCarMoveOut();
        return;
    }
    _car->setAnchorPoint(kCarAnchor);
    _car->setPosition(kCarStart);
    _wheel1 = addSprite(_car, kFrontWheel);
    if (_wheel1) _wheel1->setPosition(kFrontWheelAt);
    _wheel2 = addSprite(_car, kBackWheel);
    if (_wheel2) _wheel2->setPosition(kBackWheelAt);
    const float W = _winSize.width;
    // The car is anchored near its right end, so it has to go a full width past the edge. With W
    // 640 and a car 1000 wide it drives to x 1640, which puts its left end at about 663, out of
    // sight.
    const float away = W + _car->getContentSize().width * _car->getScale();
    _car->runAction(Sequence::create(
        DelayTime::create(kCarWait), CallFunc::create(this, &TOV_PregnentAccidentsScene::startCheLunZhuan),
        MoveTo::create(kCarInSeconds, Vec2(W * kCarStopXOfWidth, kCarStart.y)),
        CallFunc::create(this, &TOV_PregnentAccidentsScene::stopCheLunZhuan), DelayTime::create(kCarStopSeconds),
        CallFunc::create(this, &TOV_PregnentAccidentsScene::pickUpPepoleCallBack),
        MoveTo::create(kCarOutSeconds, Vec2(away, kCarStart.y)),
        CallFunc::create(this, &TOV_PregnentAccidentsScene::emergencyCarMoveOut)));
}

void TOV_PregnentAccidentsScene::startCheLunZhuan() {
    for (Sprite* wheel : {_wheel1, _wheel2})
        if (wheel) wheel->runAction(RepeatForever::create(RotateBy::create(kWheelTurnSeconds, kWheelTurn)));
    if (!_car) return;
    // The bob adds to the drive and to the later re-placement instead of pinning the car.
    _carBob = RepeatForever::create(Sequence::create(StackedMoveBy::create(kBobSeconds, Vec2(0, kBobHeight)),
                                                     StackedMoveBy::create(kBobSeconds, Vec2(0, -kBobHeight))));
    _car->runAction(_carBob.get());
}

void TOV_PregnentAccidentsScene::stopCheLunZhuan() {
    // Stops the bob alone. The car's drive sequence is what calls this method, and stopping all of
    // the car's actions would end that sequence before the pick-up.
    if (_car && _carBob) _car->stopAction(_carBob.get());
    for (Sprite* wheel : {_wheel1, _wheel2})
        if (wheel) wheel->stopAllActions();
}

void TOV_PregnentAccidentsScene::pickUpPepoleCallBack() {
    if (_mother) {
        _mother->clearListeners();  // she is gone; nothing of hers drives the stage any more
        _mother->removeFromParentAndCleanup(true);
    }
    // The wheels and the bob were stopped for the halt and start again for the drive away. No
    // later step stops them, so they go on while the road scrolls.
    startCheLunZhuan();
}

// Changes from a car crossing a still street to a car standing mid-screen before moving scenery.
// It runs once the car is out of sight, so neither the hidden street nor the jump to the middle is
// seen as part of the drive.
void TOV_PregnentAccidentsScene::emergencyCarMoveOut() {
    if (_street) _street->setVisible(false);
    if (_car) {
        _car->setAnchorPoint(Vec2(0.5f, 0.5f));
        _car->setPosition(Vec2(_winSize.width / 2, kMovingCarY));
    }
    schedule(&TOV_PregnentAccidentsScene::moveRoad);
    schedule(&TOV_PregnentAccidentsScene::moveBg);
    scheduleOnce(&TOV_PregnentAccidentsScene::finishCallback, kDoneAfterOut);
}

void TOV_PregnentAccidentsScene::scroll(std::vector<Sprite*>& pair, float step, bool road) {
    if (pair.size() != 2) return;
    Sprite* right = pair[0];
    Sprite* left = pair[1];
    // Both pieces move by the same step, so their spacing holds. With W 640 and a step of 4, road
    // pieces at 640 and 0 go to 636 and -4; 636 falls short of the window's edge, so the left one
    // moves to 636 + 640 = 1276.
    right->setPositionX(right->getPositionX() - step);
    left->setPositionX(left->getPositionX() - step);
    // The drawn width of a piece: the road was stretched to the window, while the background keeps
    // its picture's width.
    const float width = road ? _winSize.width : left->getContentSize().width;
    // The pieces are anchored at their right edges. The left one goes round once it is past the
    // mark, or earlier when the right one no longer reaches the screen's right edge, so that no
    // gap opens whatever the window's width.
    if (left->getPositionX() <= kWrapAt || right->getPositionX() < _winSize.width) {
        left->setPositionX(right->getPositionX() + width);
        // The piece just moved is now the right one, so the entries are swapped to keep the order
        // the next call relies on.
        pair[0] = left;
        pair[1] = right;
    }
}

void TOV_PregnentAccidentsScene::moveRoad(float) {
    if (_car) scroll(_roads, kRoadStep, true);
}

void TOV_PregnentAccidentsScene::moveBg(float) {
    if (_car) scroll(_backgrounds, kBgStep, false);
}

void TOV_PregnentAccidentsScene::finishCallback(float) {
    // The phone counts as done only now, after the drive, not when it was dropped on the target.
    // As the last entry in the list it makes suitMoveBackDesk show the done button.
    if (_done.size() > kPhoneIndex) _done[kPhoneIndex] = true;
    KLTouchableSprite* phone = getTool(kPhoneIndex);
    if (phone) {
        suitMoveBackDesk(phone);
    } else if (_doneItem) {
        _doneItem->setVisible(true);  // no phone picture: the end must still be reachable
    }
}

// ---- the end

void TOV_PregnentAccidentsScene::doneMenuItemCallback(Ref*) {
    // The button is hidden before the stage ends, so a second press finds it hidden and cannot
    // save and replace the scene again.
    if (!_doneItem || !_doneItem->isVisible()) return;
    _doneItem->setVisible(false);
    endStage();
}

// Shared by the done button and the end of the balloons. The scene id and the pass for this mother
// are stored first, then the display scene is made with the content layer, which holds the car and
// the scenery.
void TOV_PregnentAccidentsScene::endStage() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageId);
    shared->setIsPassLevelThird(true, _peopleIndex);
    Director::getInstance()->replaceScene(TOV_DisplayScene::scene(_contentLayer.get(), nullptr, nullptr));
}

bool TOV_PregnentAccidentsScene::onTouchBegan(Touch* touch, Event*) {
    if (_touchState != kTouchStateCheer || !touch || !_car || !_car->getParent()) return true;
    if (!_car->getBoundingBox().containsPoint(_car->getParent()->convertToNodeSpace(touch->getLocation()))) return true;
    if (UI_CheerfulBalloon* balloons = UI_CheerfulBalloon::create()) {
        balloons->setCheerfulBalloonDelegate(this);
        _topLayer->addChild(balloons, kBalloonZ);
    }
    return true;
}

// The balloons end the stage without a press, so the button is hidden first to keep a late tap
// from ending it a second time.
void TOV_PregnentAccidentsScene::CheerfulBalloonActionEnd() {
    if (_doneItem) _doneItem->setVisible(false);
    endStage();
}

// ---- reached by no path of the story

// A black layer over the stage fades in, does the change beneath it, holds, and fades away.
void TOV_PregnentAccidentsScene::blackFlash(FiniteTimeAction* middle) {
    LayerColor* black = LayerColor::create(Color4B(0, 0, 0, 255), _winSize.width, _winSize.height);
    black->setOpacity(0);
    _doneLayer->addChild(black);
    black->runAction(Sequence::create(FadeTo::create(kBlackFadeSeconds, 255), middle,
                                      DelayTime::create(kBlackHoldSeconds), FadeTo::create(kBlackFadeSeconds, 0),
                                      CallFuncN::create(this, &TOV_PregnentAccidentsScene::removPhotoLightLayer)));
}

void TOV_PregnentAccidentsScene::jingYaAnimationEndCallback() {
    unschedule(&TOV_PregnentAccidentsScene::moveRoad);
    unschedule(&TOV_PregnentAccidentsScene::moveBg);
    blackFlash(CallFunc::create(this, &TOV_PregnentAccidentsScene::changeToTreeSceneCallback));
}

void TOV_PregnentAccidentsScene::changeToTreeSceneCallback() {
    if (Sprite* street = Sprite::create(kTreeStreet)) {
        street->setAnchorPoint(Vec2::ZERO);
        street->setPosition(Vec2::ZERO);
        _contentLayer->addChild(street, 0, kTreeStreetTag);
    }
    if (Sprite* tree = Sprite::create(kTree)) {
        tree->setAnchorPoint(Vec2(1, 0));
        tree->setPosition(Vec2(616, _winSize.height - 704));
        _contentLayer->addChild(tree, 1, kTreeTag);
    }
    if (!_mother) return;
    _mother->setPositionX(_winSize.width + 240);
    _mother->runAction(Sequence::create(DelayTime::create(kTreeWalkWait),
                                        MoveTo::create(kTreeWalkSeconds, Vec2(303, _winSize.height - 745)),
                                        CallFunc::create(this, &TOV_PregnentAccidentsScene::accidentCallback)));
}

void TOV_PregnentAccidentsScene::accidentCallback() {
    blackFlash(CallFunc::create(this, &TOV_PregnentAccidentsScene::changeToTrafficSceneCallback));
}

void TOV_PregnentAccidentsScene::changeToTrafficSceneCallback() { initSweatSuit(); }

void TOV_PregnentAccidentsScene::removPhotoLightLayer(Node* layer) {
    if (layer) layer->removeFromParentAndCleanup(true);
}

void TOV_PregnentAccidentsScene::dieDaoSchedule(float) {
    if (_mother) _mother->setAnimation(kActionTrack, kDieDao, false);
}

void TOV_PregnentAccidentsScene::changeToWomanSiteDownGroud() {
    if (_mother) _mother->setAnimation(kActionTrack, kSitDown, true);
    if (KLTouchableSprite* tissue = getTool(kTissueIndex)) suitMoveBackDesk(tissue);
}

void TOV_PregnentAccidentsScene::dialNumberSpeakFinish() {
    if (_mother) _mother->clearTrack(kSpeakTrack);
    if (_walkEntry) _walkEntry->timeScale = 1;
    _touchState = kTouchStateAfterCall;
}

void TOV_PregnentAccidentsScene::waitForEmergencyCar() { changeToEmergencyCarMoveIn(); }

void TOV_PregnentAccidentsScene::HomeChangePrompt() {
    if (!_prompts[0]) return;
    _prompts[0]->removeFromParentAndCleanup(true);
    _prompts[0] = nullptr;
}

Rect TOV_PregnentAccidentsScene::getSlotBoxRectByParentNode(const std::string& slotName, const Node* node) const {
    return SkeletonSlotKit::slotBoxInNode(_mother.get(), slotName, node);
}
