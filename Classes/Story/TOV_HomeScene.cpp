/*
 * Runs the home stage from title card to balloons, with the mother's animations setting the pace.
 * A touch or a timer brings her on, and the end of her speech asks for the tray. A drag that
 * reaches the prompt arrow plays a care animation, whose end comes back through
 * TOV_HomeCareSequence as requests to bring a tool back, mark it done or advance. suitMoveBackDesk
 * is where the turn passes from one tool to the next. _tools, _toolHomes and _toolDone share one
 * index, and _isBusy holds off drags while a hit plays out.
 */
#include "Story/TOV_HomeScene.h"

#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VideoLockKit.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "StageKit/HomeCareKit.h"
#include "StageKit/SkeletonSlotKit.h"
#include "Story/StoryKit.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using namespace HomeCare;

namespace {

// The constructor of this static object ties the stage id to createScene at program start, so
// nothing in this file calls createScene.
const StoryStageScenes::Registrar kRegisterStage(TOV_HomeScene::kStageId, &TOV_HomeScene::createScene);

// From back to front the scene holds the background at 0, stage 2, tools 3, this layer 4, done
// button 5, overlay 6 and pop-ups 7. The remaining values order children inside those layers; the
// table at 10, for instance, covers the mother at 0.
constexpr int kLayerZ = 4;
constexpr int kOverlayZ = 6;
constexpr int kDoneLayerZ = 5;
constexpr int kStageLayerZ = 2;
constexpr int kToolsLayerZ = 3;
constexpr int kPopupLayerZ = 7;
constexpr int kPopupZ = 20;
constexpr int kTableZ = 10;
constexpr int kPearZ = 5;
constexpr int kFingerZ = 10;
constexpr int kArrowZ = 5;
constexpr int kDoneArrowZ = 5;
constexpr int kBadgeZ = 1;

constexpr const char* kBackground = "ui_bg_1.jpg";
constexpr const char* kAdStrip = "common/ui_ad.png";
constexpr const char* kTable = "ui_zz.png";
constexpr const char* kTitleCard = "ui_wz_4.png";
constexpr const char* kDoneNormal = "ui_done_3.png";
constexpr const char* kDonePressed = "ui_done_4.png";
constexpr const char* kDoneArrow = "jiantou 2.png";
constexpr const char* kArrow = "ui_jt_1.png";
constexpr const char* kVideoBadge = "ui_video.png";
constexpr const char* kMotherJson = "SkeletalAnimation/mama/mama.json";
constexpr const char* kMotherAtlas = "SkeletalAnimation/mama/mama.atlas";
constexpr float kMotherScale = 0.85f;
constexpr float kMotherY = 50;

constexpr float kIntroWait = 1.0f;
constexpr float kIntroRest = 0.3f;
constexpr float kIdleDelay = 0.01f;
constexpr float kHomeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kOilAdvanceWait = 0.3f;
// Below the window's bottom edge, so a returning tool rises into view.
constexpr float kBroughtBackY = -100;
// Shares above 1 lie beyond the right edge: in a window 1000 wide the bottle waits at x 1300 and
// the fan at 1500.
constexpr float kOilParkX = 1.3f;  // of the window's width
constexpr float kFanParkX = 1.5f;
constexpr float kMiniGameTop = 100;
constexpr float kMiniGameDrop = 0.6f;
constexpr float kDoneTop = 120;
constexpr float kDoneInset = 0.7f;
constexpr float kDoneArrowBob = 15;
constexpr float kDoneArrowStep = 0.1f;
const Vec2 kArrowPlace(110, 170);
constexpr uint8_t kArrowDim = 100;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kArrowTurn = -160;
const Vec2 kBadgePlace(0.8f, 0.3f);  // of the tool's size
const Color3B kGrey(50, 50, 50);

}  // namespace

Scene* TOV_HomeScene::createScene() {
    Scene* scene = Scene::create();
    TOV_HomeScene* layer = TOV_HomeScene::create();
    if (!layer) return StoryStageScenes::mapInstead("home stage");
    // The other layers become siblings of this one, not children, so hiding or ordering one leaves
    // the rest alone.
    scene->addChild(layer, kLayerZ);
    scene->addChild(layer->_backgroundLayer);
    scene->addChild(layer->_overlayLayer, kOverlayZ);
    scene->addChild(layer->_doneLayer, kDoneLayerZ);
    scene->addChild(layer->_stageLayer, kStageLayerZ);
    scene->addChild(layer->_toolsLayer, kToolsLayerZ);
    scene->addChild(layer->_popupLayer, kPopupLayerZ);
    // The scene now keeps the layers alive, so the references taken in init can go. Clearing
    // earlier could free a layer that has no parent yet.
    layer->_heldLayers.clear();
    return scene;
}

// Without this a video that completes later would notify a destroyed layer.
TOV_HomeScene::~TOV_HomeScene() { NotificationCenter::getInstance()->removeAllObservers(this); }

bool TOV_HomeScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();
    _doneLayer = Layer::create();
    _overlayLayer = Layer::create();
    _toolsLayer = Layer::create();
    _stageLayer = Layer::create();
    _popupLayer = Layer::create();
    _peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    _backgroundLayer = JXBgLayer::layerWithFile(kBackground);
    if (!_backgroundLayer) return false;
    _backgroundLayer->setVisible(false);
    // None of these layers has a parent until createScene adds it, so the list keeps them from
    // being released in between.
    for (Node* n :
         {static_cast<Node*>(_doneLayer), static_cast<Node*>(_overlayLayer), static_cast<Node*>(_toolsLayer),
          static_cast<Node*>(_stageLayer), static_cast<Node*>(_popupLayer), static_cast<Node*>(_backgroundLayer)})
        _heldLayers.pushBack(n);
    _winSize = Director::getInstance()->getWinSize();

    setTouchMode(TouchMode::OneByOne);
    // onTouchBegan claims each touch it gets, so with swallowing on, the tools and buttons beneath
    // would receive none.
    setSwallowsTouches(false);
    setTouchEnabled(true);

    if (Sprite* strip = Sprite::create(kAdStrip)) {
        strip->setAnchorPoint(Vec2(0, 1));
        strip->setPosition(0, _winSize.height);
        // The width check avoids a division by zero. A strip 320 wide in a window 640 wide is
        // scaled by 2.
        if (strip->getContentSize().width > 0) strip->setScaleX(_winSize.width / strip->getContentSize().width);
        _overlayLayer->addChild(strip);
    }
    _tableSprite = Sprite::create(kTable);
    if (_tableSprite) {
        Size t = _tableSprite->getContentSize();
        _tableSprite->setPosition(0.5f * _winSize.width, t.height / 2);
        // Only a table narrower than the window is stretched; a wider one keeps its size and runs
        // over both sides.
        if (t.width > 0 && t.width < _winSize.width) _tableSprite->setScaleX(_winSize.width / t.width);
        _tableSprite->setVisible(false);
        _stageLayer->addChild(_tableSprite, kTableZ);
    }
    _titleCard = Sprite::create(kTitleCard);
    if (_titleCard) {
        _titleCard->setPosition(0.5f * _winSize.width, 0.5f * _winSize.height);
        _stageLayer->addChild(_titleCard);
    }
    // Left alone, the title card gives way after 1.0 + 0.3 seconds. A touch before that shows the
    // main scene first, and the last call then finds nothing to do.
    runAction(Sequence::create(
        DelayTime::create(kIntroWait), CallFunc::create(this, &TOV_HomeScene::DonnotTouchBlackInfoLayer),
        DelayTime::create(kIntroRest), CallFunc::create(this, &TOV_HomeScene::showAfterPressAction)));
    NotificationCenter::getInstance()->addObserver(this, &TOV_HomeScene::afterPlayVideo, kNotificationVideoCompleted);
    return true;
}

void TOV_HomeScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
}

void TOV_HomeScene::onExit() { JXBaseScene::onExit(); }

void TOV_HomeScene::showAfterPressAction() {
    // The touch and the timer can both get here; a second run would add another mother and another
    // set of buttons.
    if (!_mainSceneShown) showMainScene();
}

void TOV_HomeScene::showMainScene() {
    // Set before anything is built, so the pending timer cannot start the scene again, even when
    // the mother fails to load.
    _mainSceneShown = true;
    if (_titleCard) {
        _titleCard->removeFromParentAndCleanup(true);
        _titleCard = nullptr;
    }
    _backgroundLayer->setVisible(true);
    if (_tableSprite) _tableSprite->setVisible(true);

    _mother = SkeletonAnimation::createWithFile(kMotherJson, kMotherAtlas, kMotherScale);
    if (!_mother) {
        // Without her no tool has a target: the tray would wait for ever.
        StoryStageScenes::leaveForMap("home stage");
        return;
    }
    _stageLayer->addChild(_mother, 0);
    _mother->setPosition(0.5f * _winSize.width, kMotherY);
    // Must exist before the speech ends, because the end listener drops its call while _care is
    // null.
    _care = std::make_unique<TOV_HomeCareSequence>(_mother, this);
    _mother->setStartListener([](int) {});
    _mother->setEndListener([this](int track) { SkeletonAnimationEndListener(track); });
    _mother->setCompleteListener([](int, int) {});
    _mother->setEventListener([](int, const skeleton::Event&) {});
    // The end of this speech is what leads to the idle loop and the BuildTray step.
    _mother->setAnimation(0, kSpeechAnimation, false);
    _mother->scheduleUpdate();
    _miniGameItem = addMiniGameButton(_overlayLayer);
    if (_miniGameItem && _miniGameItem->getParent()) {
        Size m = _miniGameItem->getContentSize();
        // The parent is moved, not the item. With a window 960 high and an item 100 high, y is 960
        // - 100 - 60 = 800.
        _miniGameItem->getParent()->setPosition(m.width, _winSize.height - kMiniGameTop - kMiniGameDrop * m.height);
    }
    addDoneButton();
    addPromptArrow();
}

void TOV_HomeScene::addDoneButton() {
    _doneItem = MenuItemImage::create(kDoneNormal, kDonePressed, this, &TOV_HomeScene::doneMenuItemCallback);
    if (!_doneItem) return;
    _doneLayer->addChild(StoryKit::menuAtOrigin(_doneItem));
    Size d = _doneItem->getContentSize();
    _doneItem->setPosition(_winSize.width - kDoneInset * d.width, _winSize.height - kDoneTop - 0.5f * d.height);
    // Shown when the fan's turn comes while it is still locked, which gives a way to finish the
    // stage without the video.
    _doneItem->setVisible(false);
    if (Sprite* arrow = Sprite::create(kDoneArrow)) {
        arrow->setAnchorPoint(Vec2(0.5f, 1));
        arrow->setPosition(0.5f * d.width, 0);
        _doneItem->addChild(arrow, kDoneArrowZ);
        // Down 15, rest, up 15, rest: the moves cancel out, so the arrow does not drift over its
        // 0.4 second cycle.
        arrow->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(kDoneArrowStep, Vec2(0, -kDoneArrowBob)), DelayTime::create(kDoneArrowStep),
            MoveBy::create(kDoneArrowStep, Vec2(0, kDoneArrowBob)), DelayTime::create(kDoneArrowStep))));
    }
}

void TOV_HomeScene::addPromptArrow() {
    if (!_mother) return;
    _promptArrow = Sprite::create(kArrow);
    if (!_promptArrow) return;
    _promptArrow->setAnchorPoint(Vec2(0, 0));
    _promptArrow->setPosition(kArrowPlace);
    _promptArrow->setOpacity(kArrowDim);
    _promptArrow->setScale(1);
    _promptArrow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(kArrowFadeSeconds, 255), FadeTo::create(kArrowFadeSeconds, kArrowDim))));
    _promptArrow->setVisible(false);
    // As a child of the mother the arrow can take the points from targetOf unchanged, since both
    // are in her space.
    _mother->addChild(_promptArrow, kArrowZ);
}

bool TOV_HomeScene::onTouchBegan(Touch* touch, Event*) {
    // The first touch only skips the title card; it does not reach the fan check below.
    if (!_mainSceneShown) {
        _mainSceneShown = true;
        showMainScene();
        return true;
    }
    // A locked fan has its own touch switched off when its turn comes, so a tap on it is caught
    // here. The badge is the sign of the lock: once it is gone, the tap starts no video.
    if (_fan && _fan->getParent() && fanShownOnScreen()) {
        // getBoundingBox is given in the parent's space, so the touch has to be converted to that
        // space too.
        Vec2 point = JXUtilities::getPointInParentNode(touch, _fan->getParent());
        if (_fan->getBoundingBox().containsPoint(point) && _fan->getChildByTag(kVideoBadgeTag)) unlockFuncCallBack();
    }
    return true;
}

// A fan hidden with its tray (after the done button) must not open a video.
bool TOV_HomeScene::fanShownOnScreen() const {
    // isVisible speaks for one node alone. The done button hides _toolsLayer and not the fan
    // itself, so the parents have to be asked as well.
    for (const Node* n = _fan; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The outcome does not come back from this call but through the notification that runs
// afterPlayVideo.
void TOV_HomeScene::unlockFuncCallBack() { VWAD::showRewardedVideo(); }

// --- the tray

void TOV_HomeScene::initSweatSuit() {
    for (int i = 0; i < kToolCount; ++i) {
        const TrayTool& t = kTray[i];
        KLTouchableSprite* tool = KLTouchableSprite::create(t.picture);
        // A tool whose picture fails to load is left out of all three lists, so an index is not
        // always the tool's place in kTray.
        if (!tool) continue;
        tool->setDelegate(this);
        _toolsLayer->addChild(tool, t.tag == kPearTag ? kPearZ : 0);
        tool->setTag(t.tag);
        tool->setTouchEnabled(t.tag == kPearTag);
        Vec2 home(t.homeXOfWidth * _winSize.width, kTrayY);
        tool->setPosition(home);
        // Home and tool are pushed together to keep their indexes equal. The home is stored before
        // any parking below, so a parked tool still knows where it belongs.
        _toolHomes.push_back(home);
        _tools.pushBack(tool);
        float h = tool->getContentSize().height;
        switch (t.tag) {
            case kFirstCupTag:
            case kSecondCupTag:
                tool->setVisible(false);
                // The cups wait hidden under the edge until makeFinish lifts them; in a window
                // 1000 wide the first goes from (200, -h) to (200, 150).
                tool->setPosition(home.x, -h);
                break;
            case kOilBottleTag: tool->setPosition(kOilParkX * _winSize.width, kTrayY); break;
            case kFanTag:
                _fan = tool;
                tool->setPosition(kFanParkX * _winSize.width, kTrayY);
                break;
            default: break;
        }
        if (t.tag != kPearTag) setGrey(tool, true);
    }
    if (_fan) addLock(_fan, kFanUnlockKey);
    // Sized by the tools really created, which keeps the flags in step with _tools.
    _toolDone.assign(_tools.size(), false);
    if (KLTouchableSprite* pear = getTool(kPearTag)) playSweatSuitAnimation(pear);
}

void TOV_HomeScene::setGrey(Node* tool, bool grey) { tool->setColor(grey ? kGrey : Color3B::WHITE); }

void TOV_HomeScene::playSweatSuitAnimation(Node* tool) { HomeCareKit::markDue(tool); }

KLTouchableSprite* TOV_HomeScene::getTool(int tag) const {
    for (KLTouchableSprite* t : _tools)
        if (t->getTag() == tag) return t;
    return nullptr;
}

int TOV_HomeScene::indexOf(Node* tool) const {
    // A null pointer gives -1 because null is never stored, so callers can pass the result of
    // getTool without checking it first.
    for (size_t i = 0; i < _tools.size(); ++i)
        if (_tools.at(i) == tool) return int(i);
    return -1;
}

bool TOV_HomeScene::isToolDone(int tag) const {
    int i = indexOf(getTool(tag));
    return i >= 0 && size_t(i) < _toolDone.size() && _toolDone[i];
}

// Reached from two sides: a dragged tool that has come home, and a request to advance. The done
// flag tells them apart, so a tool must be marked before it is advanced.
void TOV_HomeScene::suitMoveBackDesk(Node* node) {
    _isBusy = false;
    int i = indexOf(node);
    if (i < 0) return;
    KLTouchableSprite* tool = _tools.at(i);
    // Not finished yet: the same tool may be dragged again and the turn stays with it.
    if (!_toolDone[i]) {
        tool->setTouchEnabled(true);
        return;
    }
    tool->setTouchEnabled(false);
    // The last tool has no successor. With all seven loaded that is the fan at index 6, and the
    // balloons then lead on to CheerfulBalloonActionEnd.
    if (size_t(i) + 1 >= _tools.size()) {
        UI_CheerfulBalloon* balloons = UI_CheerfulBalloon::create();
        if (!balloons) return;
        balloons->setCheerfulBalloonDelegate(this);
        _overlayLayer->addChild(balloons, UI_CheerfulBalloon::kZOrder);
        return;
    }
    KLTouchableSprite* next = _tools.at(i + 1);
    playSweatSuitAnimation(next);
    setGrey(next, false);
    next->setTouchEnabled(true);
    // The juicer is tapped and not dragged, so it gets a finger in place of a drop arrow.
    if (next->getTag() == kJuicerTag) HomeShowPrompt(next);
    if (next == _fan) {
        if (_mother) _mother->setAnimation(0, kFanDueAnimation, false);
        // Both signs of the lock must agree before the fan is held back. Its touch goes off so
        // that it cannot be dragged, while onTouchBegan still offers the video.
        if (_fan->getChildByTag(kVideoBadgeTag) && !UserDefault::getInstance().getBoolForKey(kFanUnlockKey, false)) {
            _fan->setTouchEnabled(false);
            if (_doneItem) _doneItem->setVisible(true);
        }
    }
}

void TOV_HomeScene::toolMoveToDeskCallback(Node* node) {
    int tag = node->getTag();
    // Only the tools used twice are made ready again here; for another tag _isBusy is left as it
    // was.
    if (tag != kPearTag && tag != kHeadphonesTag && tag != kOilBottleTag) return;
    _isBusy = false;
    static_cast<KLTouchableSprite*>(node)->setTouchEnabled(true);
    playSweatSuitAnimation(node);
}

// One capital letter apart from toolMoveToDeskCallback, but it serves the first cup alone. The
// second cup stays grey until suitMoveBackDesk passes the turn to it.
void TOV_HomeScene::toolMoveToDeskCallBack() {
    KLTouchableSprite* cup = getTool(kFirstCupTag);
    if (!cup) return;
    setGrey(cup, false);
    playSweatSuitAnimation(cup);
    cup->setTouchEnabled(true);
}

void TOV_HomeScene::HomeShowPrompt(Node* tool) {
    // A finger already on screen is kept, so repeated calls do not stack up sprites.
    if (!tool || tool->getTag() != kJuicerTag || _finger) return;
    Size s = tool->getContentSize();
    // The finger lives in _toolsLayer, so the tool's centre goes through world space into that
    // layer's space.
    Vec2 p = _toolsLayer->convertToNodeSpace(tool->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)));
    _finger = Sprite::create(HomeCareKit::kFinger);
    if (!_finger) return;
    _toolsLayer->addChild(_finger, kFingerZ);
    _finger->setRotation(0);
    _finger->setPosition(HomeCareKit::fingerPoint(_finger, p));
    _finger->runAction(HomeCareKit::tapHint());
}

void TOV_HomeScene::HomeChangePrompt() {
    if (!_finger) return;
    _finger->removeFromParentAndCleanup(true);
    _finger = nullptr;
}

// --- the fan's video lock

void TOV_HomeScene::addLock(Node* tool, const char* key) {
    // A stored unlock means no badge, and without the badge the other methods treat the fan as
    // free.
    if (UserDefault::getInstance().getBoolForKey(key, false)) return;
    Sprite* badge = Sprite::create(kVideoBadge);
    if (!badge) return;
    Size s = tool->getContentSize();
    // A tool of 200 by 100 gets its badge at (160, 30).
    badge->setPosition(kBadgePlace.x * s.width, kBadgePlace.y * s.height);
    tool->addChild(badge, kBadgeZ, kVideoBadgeTag);
}

void TOV_HomeScene::afterPlayVideo(Ref*) {
    // The oil bottle stands just before the fan in the tray, so its done flag tells whether the
    // fan's turn has come.
    VideoLockKit::afterPlayVideo(_fan, kVideoBadgeTag, isToolDone(kOilBottleTag), kFanUnlockKey, _doneItem);
}

void TOV_HomeScene::doneMenuItemCallback(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    _doneItem->setVisible(false);
    _toolsLayer->setVisible(false);
    if (!_mother) return;
    _mother->setToSetupPose();
    // The end of this speech marks the fan done and advances from it, so the stage reaches the
    // balloons without the fan being used.
    _mother->setAnimation(0, kClosingSpeech, false);
}

// --- drags

void TOV_HomeScene::didStartMovingSprite(KLTouchableSprite* sprite) {
    if (_isBusy) return;
    // Ends the action that marks the tool as due and restores the size it may have been left at
    // halfway.
    sprite->stopAllActions();
    sprite->setScale(1);
    // A touch on the juicer opens the pop-up at once and starts no drag; makeFinish takes the
    // result.
    if (sprite->getTag() == kJuicerTag) {
        HomeChangePrompt();
        sprite->setTouchEnabled(false);
        sprite->setVisible(false);
        if (TOV_MakeOrageLayer* juice = TOV_MakeOrageLayer::create(this)) _popupLayer->addChild(juice, kPopupZ);
        return;
    }
    showClothingTip(sprite->getTag());
}

void TOV_HomeScene::showClothingTip(int tag) {
    Vec2 target;
    if (!_care || !_promptArrow || !_care->targetOf(tag, target)) return;
    // The arrow is more than a hint: didMoveSprite reads its position back as the drop target.
    _promptArrow->setPosition(target);
    _promptArrow->setVisible(true);
    _promptArrow->setRotation(kArrowTurn);
}

void TOV_HomeScene::didMoveSprite(KLTouchableSprite* sprite) {
    if (_isBusy || !_promptArrow || !_mother || !_care) return;
    if (!HomeCareKit::isOnTarget(sprite, _mother->convertToWorldSpace(_promptArrow->getPosition()))) return;
    // hit raises the use count, so it may run only after the tool is known to be on target.
    const char* animation = _care->hit(sprite->getTag());
    if (!animation) return;
    // Later moves of the same drag return early from here on, so one drop cannot count twice.
    _isBusy = true;
    _promptArrow->setVisible(false);
    sprite->setTouchEnabled(false);
    sprite->setVisible(false);
    // Ends what still runs on any track, such as the home_3_juice_2 loop on track 1, which
    // setAnimation on track 0 would leave playing.
    _mother->clearTracks();
    _mother->setAnimation(0, animation, false);
}

void TOV_HomeScene::didEndMovingSprite(KLTouchableSprite* sprite) {
    int i = indexOf(sprite);
    if (_promptArrow) _promptArrow->setVisible(false);
    if (i < 0) return;
    sprite->setVisible(true);
    // The turn is decided only when the tool is back home, 0.2 seconds later.
    sprite->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _toolHomes[i]),
                                       CallFuncN::create(this, &TOV_HomeScene::suitMoveBackDesk)));
}

// --- the care sequence's requests

void TOV_HomeScene::SkeletonAnimationEndListener(int track) {
    if (_care) _care->onAnimationEnd(track);
}

// The short delay puts the idle loop after the end listener has returned and the remaining steps
// of the list have run.
void TOV_HomeScene::careStartIdle() { scheduleOnce(&TOV_HomeScene::startIdleCallback, kIdleDelay); }

void TOV_HomeScene::startIdleCallback(float) {
    if (_mother) _mother->setAnimation(0, kIdleAnimation, true);
}

void TOV_HomeScene::careBringBack(int tag, const char* newPicture) {
    KLTouchableSprite* tool = getTool(tag);
    int i = indexOf(tool);
    if (i < 0) return;
    if (newPicture) tool->setTexture(newPicture);
    tool->setVisible(true);
    // Starts straight below its home: in a window 1000 wide the bitten pear rises from (200, -100)
    // to (200, 150).
    tool->setPosition(_toolHomes[i].x, kBroughtBackY);
    tool->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _toolHomes[i]),
                                     CallFuncN::create(this, &TOV_HomeScene::toolMoveToDeskCallback)));
}

void TOV_HomeScene::careMarkDone(int tag) {
    int i = indexOf(getTool(tag));
    if (i >= 0 && size_t(i) < _toolDone.size()) _toolDone[i] = true;
}

void TOV_HomeScene::careAdvance(int tag, float delay) {
    KLTouchableSprite* tool = getTool(tag);
    if (!tool) return;
    if (delay <= 0) {
        // Runs within the animation's end callback, so the next tool is ready before the following
        // step is carried out.
        suitMoveBackDesk(tool);
        return;
    }
    tool->runAction(Sequence::create(DelayTime::create(delay), CallFuncN::create(this, &TOV_HomeScene::suitMoveBackDesk)));
}

void TOV_HomeScene::careSlideInLateTools() {
    for (int tag : {kOilBottleTag, kFanTag}) {
        KLTouchableSprite* tool = getTool(tag);
        int i = indexOf(tool);
        // Uses the homes stored when the tray was built; until now both tools were parked to the
        // right of the window.
        if (i >= 0) tool->runAction(MoveTo::create(kSlideSeconds, _toolHomes[i]));
    }
}

void TOV_HomeScene::careOpenOilPopup(int pictureNumber) {
    // The same picture number comes back in ganLanYouFinish and tells the first use from the
    // second.
    if (TOV_GanLanYouLayer* oil = TOV_GanLanYouLayer::create(this, pictureNumber)) _popupLayer->addChild(oil, kPopupZ);
}

bool TOV_HomeScene::careMusicSwitchOn() const { return GameSharedService::getGameInstance()->getIsPlayMusic(); }

// --- the pop-ups' results

void TOV_HomeScene::makeFinish(Vec2) {
    KLTouchableSprite* first = getTool(kFirstCupTag);
    KLTouchableSprite* second = getTool(kSecondCupTag);
    if (first) {
        first->setVisible(true);
        // Only the first cup gets a callback, since the second is not due until the first has been
        // drunk.
        first->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _toolHomes[indexOf(first)]),
                                          CallFunc::create(this, &TOV_HomeScene::toolMoveToDeskCallBack)));
    }
    if (second) {
        second->setVisible(true);
        second->runAction(MoveTo::create(kHomeSeconds, _toolHomes[indexOf(second)]));
    }
}

void TOV_HomeScene::ganLanYouFinish(int pictureNumber) {
    KLTouchableSprite* bottle = getTool(kOilBottleTag);
    // Past this check the bottle is known to be in _tools, so its index is valid for _toolHomes.
    if (!bottle || !_mother || (pictureNumber != 1 && pictureNumber != 2)) return;
    Vec2 home = _toolHomes[indexOf(bottle)];
    bottle->setVisible(true);
    // After the first picture the bottle only comes home and is made ready for its second use; the
    // turn does not pass on.
    if (pictureNumber == 1) {
        _mother->setAnimation(0, "home_5_you_2", true);
        bottle->runAction(Sequence::create(MoveTo::create(kHomeSeconds, home),
                                           CallFuncN::create(this, &TOV_HomeScene::toolMoveToDeskCallback)));
        return;
    }
    _mother->setAnimation(0, "home_5_you_4", true);
    // Marked now, but advanced only after 0.2 seconds of travel and 0.3 of rest. If it were
    // unmarked by then, suitMoveBackDesk would offer the bottle a third time.
    careMarkDone(kOilBottleTag);
    bottle->runAction(Sequence::create(MoveTo::create(kHomeSeconds, home), DelayTime::create(kOilAdvanceWait),
                                       CallFuncN::create(this, &TOV_HomeScene::suitMoveBackDesk)));
}

// --- the end

void TOV_HomeScene::closeLevelTipAlert() {
    // Takes 3 seconds in all, and the last call has no effect if the main scene is already shown.
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create(this, &TOV_HomeScene::DonnotTouchBlackInfoLayer),
                               DelayTime::create(1.0f), CallFunc::create(this, &TOV_HomeScene::showAfterPressAction)));
}

void TOV_HomeScene::unlockStageSucceeded() { miniGameUnlockState = kMiniGameUnlockNone; }

void TOV_HomeScene::addMiniGameTipLayer(float) {
    for (int gate = 1; gate <= 2; ++gate)
        (void)UserDefault::getInstance().getBoolForKey(miniGameGateKey(gate, _peopleIndex), false);
}

Rect TOV_HomeScene::getSlotBoxRectByParentNode(const std::string& slotName, const Node* node) const {
    return SkeletonSlotKit::slotBoxInNode(_mother, slotName, node);
}

void TOV_HomeScene::CheerfulBalloonActionEnd() {
    // The pass is recorded for the current mother before the scene is replaced.
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageId);
    shared->setIsPassLevelFirst(true, shared->getPeopleIndex());
    // The mother goes on to the display screen; nothing of hers may call back into this layer.
    if (_mother) _mother->clearListeners();
    // The stage layer is handed over with the mother and the table still in it.
    Director::getInstance()->replaceScene(TOV_DisplayScene::scene(_stageLayer, nullptr, nullptr));
}
