/*
 * Runs the dressing stage: the player drags garments from a tray onto one of two figures drawn by
 * a single skeleton, then has them photographed. The scene is built as sibling layers that the
 * room fills in init and createScene then hangs beside it. A tap on a category slides its items
 * in; a drag that covers a figure's arrow dresses that figure, and the item comes back to the
 * tray. The busy flag, the category menu's enabled state and each item's touch state together keep
 * these steps from overlapping. The done button starts a chain driven by animation completions:
 * lights, camera, balloons, then the display scene, which receives the figures' node.
 */
#include "Story/TOV_DressingRoomScene.h"

#include "AppFrame/CentredSparkle.h"
#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/VWAD.h"
#include "StageKit/SkeletonSlotKit.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace DressingRoom;

namespace {

constexpr const char* kRoomBackground = "ui_bg_4.jpg";
constexpr const char* kAdStrip = "common/ui_ad.png";
constexpr const char* kTable = "ui_zz_2.png";
constexpr const char* kFiguresJson = "SkeletalAnimation/mama/mama.json";
constexpr const char* kFiguresAtlas = "SkeletalAnimation/mama/mama.atlas";
constexpr const char* kStandAnimation = "photo_3_hz_0";
constexpr const char* kLightsAnimation = "photo_4_deng_2";
constexpr const char* kCameraAnimation = "photo_5_camera_2";
constexpr const char* kAfterPhotoAnimation = "photo_5_camera_1";
constexpr const char* kCameraEvent = "photo_camera";
constexpr const char* kButtonSound = "sub_button.mp3";
constexpr const char* kShutterSound = "take_photo.mp3";
constexpr const char* kSpread = "jjy_spread.plist";
constexpr const char* kWalkBackground = "ui_bg_3.jpg";
constexpr const char* kWalkAnimation = "photo_2_walk";
const Vec2 kWalkStart(0.7f, 230);  // x as a share of the width, y in points

// The tracks are separate so that the looping stand on track 0 is not replaced when a one-shot
// dressing motion is set on 1 or a photo motion on 2.
constexpr int kStandTrack = 0;
constexpr int kDressingTrack = 1;
constexpr int kPhotoTrack = 2;

// The two anchors mirror each other about the picture's middle: 0.306 from the left for one and
// 0.694, which is 1 - 0.306, for the other. Since the anchor is the point placed on the bone, and
// also the point tested for a hit, a new picture needs its anchor measured again.
struct ArrowLook {
    const char* picture;
    Vec2 anchor;
};
constexpr ArrowLook kLeftArrowLook = {"ui_jt_1.png", {0.30612245f, 0.2f}};
constexpr ArrowLook kRightArrowLook = {"ui_jt_2.png", {0.6938776f, 0.2f}};
const Vec2 kArrowStart(110, 170);
constexpr uint8_t kArrowDim = 100;
constexpr uint8_t kArrowBright = 255;
constexpr float kArrowFadeSeconds = 0.5f;

const Vec2 kFiguresPlace(0.5f, 80);  // x as a share of the width, y in points
constexpr float kButtonGapBelowStrip = 20;
constexpr float kRedoOfWidth = 0.13f;
constexpr float kMiniGameButtonOfWidth = 0.88f;
constexpr float kMiniGameButtonY = 220;
constexpr float kOutOnTheRight = 1.5f;  // new items wait beyond the right edge
constexpr float kOutOnTheLeft = -1.2f;  // put-away items wait beyond the left edge
// A share of the screen height, negative so that the item starts under the bottom edge: at a
// height of 960 it starts at y = -144.
constexpr float kRiseFromBelow = -0.15f;
constexpr float kBadgeX = 0.8f, kBadgeY = 0.2f;

// The alpha here is 0, and the flash is brought up by fading its opacity to kFlashPeak and back,
// 0.2 s each way.
const Color4B kFlashColour(200, 200, 200, 0);
constexpr uint8_t kFlashPeak = 200;
constexpr float kFlashHalfSeconds = 0.2f;

KLTouchableSprite* asItem(Node* node) { return dynamic_cast<KLTouchableSprite*>(node); }

// Within the room the badge child is itself the mark of a locked item. Taps, touch enabling and
// unlocking all ask this function, so removing the badge is what unlocks the item on screen.
bool hasBadge(const Node* item) { return item && item->getChildByTag(kVideoBadgeTag) != nullptr; }

// Gives an empty string when there is no skeleton or the track is idle, so a comparison with an
// animation name then simply fails.
const char* currentAnimation(SkeletonAnimation* skeleton, int track) {
    if (!skeleton) return "";
    skeleton::TrackEntry* entry = skeleton->getCurrent(track);
    return entry ? entry->animationName().c_str() : "";
}

// The arrow becomes a child of the figures, so its position is in the skeleton's own space and can
// be taken straight from a bone. It starts hidden, with an endless pulse from 100 to 255 and back,
// one second a cycle, so showing it later takes no more than setVisible.
Sprite* makeArrow(SkeletonAnimation* figures, const ArrowLook& look, int z) {
    Sprite* arrow = Sprite::create(look.picture);
    if (!arrow) return nullptr;
    arrow->setAnchorPoint(look.anchor);
    arrow->setPosition(kArrowStart);
    arrow->setOpacity(kArrowDim);
    arrow->setScale(1);
    arrow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(kArrowFadeSeconds, kArrowBright),
                                                            FadeTo::create(kArrowFadeSeconds, kArrowDim))));
    arrow->setVisible(false);
    figures->addChild(arrow, z);
    return arrow;
}

// The menu stands at the parent's origin, so the caller can place the returned item in the
// parent's coordinates. Null comes back when the item cannot be made, and callers check for it
// before placing it.
MenuItemImage* addButtonInOwnMenu(Node* parent, const char* normal, const char* selected, TOV_DressingRoomScene* room,
                                  void (TOV_DressingRoomScene::*callback)(Ref*)) {
    MenuItemImage* item = MenuItemImage::create(normal, selected, room, callback);
    if (!item) return nullptr;
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu);
    return item;
}

// Visibility and enabling change together so that a hidden button cannot be pressed; a null button
// is allowed.
void setShown(MenuItem* item, bool shown) {
    if (!item) return;
    item->setVisible(shown);
    item->setEnabled(shown);
}

}  // namespace

// ---- scene and set-up

Scene* TOV_DressingRoomScene::createScene() {
    // A room that cannot be created, for instance because its skeleton did not load, leads to the
    // scene given by mapInstead, so the caller still gets somewhere to go.
    Scene* scene = Scene::create();
    TOV_DressingRoomScene* room = create();
    if (!room) return StoryStageScenes::mapInstead("dressing room");
    // The room goes in first so the scene is known by it; it draws nothing itself, so the
    // background added after it still lies beneath every picture of the room.
    scene->addChild(room, 0);
    if (JXBgLayer* background = JXBgLayer::layerWithFile(kRoomBackground)) scene->addChild(background, 0);
    // These siblings share z 0, so the order of adding is the order of drawing: figures under
    // clothes, clothes under category buttons, controls last. The flash layer has its own z and
    // does not depend on its turn here.
    scene->addChild(room->_spareLayer, 0);
    scene->addChild(room->_figureLayer, 0);
    scene->addChild(room->_clothesLayer, 0);
    scene->addChild(room->_categoryLayer, 0);
    scene->addChild(room->_flashLayer, kFlashZ);
    scene->addChild(room->_controlLayer, 0);
    // The scene holds the layers from here on, so the references taken in init are given back. The
    // flag cleared below keeps the destructor from releasing them a second time.
    for (Layer* sub : {room->_spareLayer, room->_figureLayer, room->_clothesLayer, room->_categoryLayer,
                       room->_flashLayer, room->_controlLayer})
        sub->release();
    room->_subLayersHeld = false;
    return scene;
}

TOV_DressingRoomScene::~TOV_DressingRoomScene() {
    // The observer added in init holds a bare pointer to this room, so it must go before the room
    // does, or a finished video would call a destroyed object.
    NotificationCenter::getInstance()->removeAllObservers(this);
    // The figures may live on in the display screen; nothing of theirs may call back in here.
    if (_figures) _figures->clearListeners();
    // Still true when the room dies before createScene has handed its layers over, as when init
    // fails for want of figures; the references are then the room's to drop.
    if (_subLayersHeld)
        for (Layer* sub : {_spareLayer, _figureLayer, _clothesLayer, _categoryLayer, _flashLayer, _controlLayer})
            sub->release();
}

bool TOV_DressingRoomScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();
    // The layers must exist before BeginDressing, which fills them. They are retained because they
    // have no parent until createScene adds them to the scene.
    _figureLayer = Layer::create();
    _categoryLayer = Layer::create();
    _controlLayer = Layer::create();
    _clothesLayer = Layer::create();
    _flashLayer = Layer::create();
    _spareLayer = Layer::create();
    for (Layer* sub : {_spareLayer, _figureLayer, _clothesLayer, _categoryLayer, _flashLayer, _controlLayer})
        sub->retain();
    _subLayersHeld = true;
    _isBusy = false;
    _hitFigure = kNoFigure;
    _tableSprite = nullptr;
    _lockedItemTag = kNoItemTag;
    _winSize = Director::getInstance()->getWinSize();
    const float W = _winSize.width, H = _winSize.height;

    float stripHeight = 0;
    _adStrip = Sprite::create(kAdStrip);
    if (_adStrip) {
        _adStrip->setAnchorPoint(Vec2(0, 1));
        _adStrip->setPosition(Vec2(0, H));
        // Stretched across the full width with its height unchanged; that height is what the top
        // buttons are hung below. Without the picture stripHeight stays 0 and the buttons move up
        // to the screen's top edge.
        _adStrip->setScaleX(W / _adStrip->getContentSize().width);
        _controlLayer->addChild(_adStrip);
        stripHeight = _adStrip->getContentSize().height;
    }

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    // Touches are watched, not swallowed, so the same touch can still reach the draggable items
    // and the menus.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    BeginDressing();
    if (!_figures) return false;

    _doneItem = addButtonInOwnMenu(_controlLayer, "ui_done_3.png", "ui_done_4.png", this,
                                   &TOV_DressingRoomScene::doneItemCallBack);
    if (_doneItem) {
        Size s = _doneItem->getContentSize();
        // Flush with the right edge and 20 points under the strip. On a 640 by 960 screen with a
        // strip of 50 and a button of 120 by 80, the centre is at (580, 850).
        _doneItem->setPosition(Vec2(W - s.width / 2, H - stripHeight - s.height / 2 - kButtonGapBelowStrip));
    }
    _redoItem = addButtonInOwnMenu(_controlLayer, "ui_cw_3.png", "ui_cw_4.png", this,
                                   &TOV_DressingRoomScene::undoneItemCallBack);
    if (_redoItem) {
        Size s = _redoItem->getContentSize();
        _redoItem->setPosition(Vec2(kRedoOfWidth * W, H - stripHeight - s.height / 2 - kButtonGapBelowStrip));
        // Hidden until the first garment has been put on; afterMoveTool brings it out.
        _redoItem->setVisible(false);
    }
    _miniGameItem = addMiniGameButton(_controlLayer);
    // The place is given to the button's parent, so the button keeps whatever offset it has inside
    // that parent.
    if (_miniGameItem) _miniGameItem->getParent()->setPosition(Vec2(kMiniGameButtonOfWidth * W, kMiniGameButtonY));

    NotificationCenter::getInstance()->addObserver(this, &TOV_DressingRoomScene::afterPlayVideo,
                                                   kNotificationVideoCompleted);
    return true;
}

void TOV_DressingRoomScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
}

// Starts a dressing from nothing, both from init and under the black cover of WalkEnd. The worn
// flags are reset here and the saved choices in initBody; the two must be cleared together, or the
// figures and the record would disagree. It adds to the layers without emptying them, apart from
// the table, so a second run needs clearWalk first.
void TOV_DressingRoomScene::BeginDressing() {
    initBody();
    initMenu();
    _leftWorn = WornFlags();
    _rightWorn = WornFlags();
    if (_tableSprite) _tableSprite->removeFromParentAndCleanup(true);
    _tableSprite = Sprite::create(kTable);
    if (_tableSprite) {
        // Half its own height up, so the table stands on the bottom edge of the screen.
        _tableSprite->setPosition(Vec2(_winSize.width / 2, _tableSprite->getContentSize().height / 2));
        _tableSprite->setScaleX(kSizeDevice.height / kSizeDevice.width);
        _clothesLayer->addChild(_tableSprite, 0);
    }
}

void TOV_DressingRoomScene::initBody() {
    // The figures hang under a node of their own because that node, not the skeleton, is what
    // CheerfulBalloonActionEnd passes to the display scene. It sits at the origin, so it does not
    // shift them.
    _figureNode = Node::create();
    _figureNode->setAnchorPoint(Vec2::ZERO);
    _figureNode->setPosition(Vec2::ZERO);
    _figureLayer->addChild(_figureNode, 1);
    _peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    clearAllSelectedDress(_peopleIndex);

    _figures = SkeletonAnimation::createWithFile(kFiguresJson, kFiguresAtlas, kFiguresScale);
    if (!_figures) return;  // logged by the loader; init refuses a room with no one to dress
    _figures->setPosition(Vec2(_winSize.width * kFiguresPlace.x, kFiguresPlace.y));
    _figureNode->addChild(_figures.get());
    bindFigureListeners();
    _figures->setAnimation(kStandTrack, kStandAnimation, true);
    _figures->scheduleUpdate();
    // A zero-length update applies the first pose at once instead of at the next frame.
    _figures->update(0);

    _leftArrow = makeArrow(_figures.get(), kLeftArrowLook, kArrowZ);
    _rightArrow = makeArrow(_figures.get(), kRightArrowLook, kArrowZ);
}

void TOV_DressingRoomScene::initMenu() {
    std::vector<MenuItem*> buttons;
    for (int c = 0; c < kCategoryCount; ++c) {
        const CategoryInfo& info = kCategories[c];
        MenuItemImage* button = MenuItemImage::create(info.buttonNormal, info.buttonSelected, this,
                                                      &TOV_DressingRoomScene::selectToolMenuItemMenuCallFunc);
        _categoryButtons[c] = button;
        if (!button) continue;
        // The tag is the category's index, and selectToolMenuItemMenuCallFunc and openCategory
        // read it back. A button that failed to load leaves a null at its index, so the others
        // keep their numbers.
        button->setTag(c);
        buttons.push_back(button);
    }
    _categoryMenu = Menu::createWithArray(buttons);
    _categoryMenu->setPosition(Vec2::ZERO);
    _categoryLayer->addChild(_categoryMenu);
    for (int c = 0; c < kCategoryCount; ++c) {
        MenuItemImage* button = _categoryButtons[c];
        if (!button) continue;
        const CategoryInfo& info = kCategories[c];
        Size s = button->getContentSize();
        // The inset is counted in button widths and mirrored for the right side. With an inset of
        // 0.5 and a button 100 wide on a screen of 640, the centre is at 50 or at 590.
        float x = info.onRightSide ? _winSize.width - kButtonInset * s.width : kButtonInset * s.width;
        // The table's "up" counts steps from mid-height, each a multiple of the button's height;
        // negative values go below the middle.
        button->setPosition(Vec2(x, _winSize.height / 2 + info.up * kButtonStep * s.height));
        _categoryUsed[c] = false;
    }
}

void TOV_DressingRoomScene::clearAllSelectedDress(int person) {
    // Zero stands for "nothing chosen", which is why didMoveSprite saves item numbers counted from
    // 1.
    for (const char* part : kDressChoiceParts) GameSharedService::getGameInstance()->setSelectedDress(person, part, 0);
}

// ---- the tray

int TOV_DressingRoomScene::openCategory() const { return _openCategoryItem ? _openCategoryItem->getTag() : -1; }

void TOV_DressingRoomScene::selectToolMenuItemMenuCallFunc(Ref* sender) {
    auto* button = dynamic_cast<MenuItem*>(sender);
    // A tap on the category already open is dropped, as is one made while items are sliding in or
    // a figure is being dressed.
    if (!button || button == _openCategoryItem || _isBusy) return;
    const int c = button->getTag();
    if (!category(c)) return;
    // The old tray is sent away before the new one gets its moves, because moveOutTool stops the
    // actions of every built item; called later, it would cancel the slides started below.
    moveOutTool();
    _openCategoryItem = button;
    // Items are built at the first opening and kept, so later openings reuse the same sprites with
    // their badges as they were left.
    if (_items[c].empty()) createItems(c);
    for (size_t i = 0; i < _items[c].size(); ++i) {
        _items[c][i]->runAction(Sequence::create(MoveTo::create(kSlideSeconds, _homes[c][i]),
                                                 CallFuncN::create(this, &TOV_DressingRoomScene::setSpriteTouchEnable)));
    }
    // Category taps and drag handling are shut out while the tray slides in. The delay runs on the
    // room and not on an item, so stopping the items' actions cannot leave the flag set.
    _isBusy = true;
    runAction(Sequence::create(DelayTime::create(kOpeningBusySeconds),
                               CallFunc::create(this, &TOV_DressingRoomScene::isClothingRunningCallback)));
}

void TOV_DressingRoomScene::createItems(int c) {
    const CategoryInfo& info = kCategories[c];
    // Items and homes are pushed in pairs, so a position in one list serves for the other. Touch
    // stays off until setSpriteTouchEnable runs on arrival.
    for (int i = 0; i < kItemsPerCategory; ++i) {
        KLTouchableSprite* item = KLTouchableSprite::create(itemPicture(c, i).c_str());
        if (!item) continue;  // a missing picture is logged by the texture cache
        item->setScale(kItemScale);
        item->setDelegate(this);
        item->setTouchEnabled(false);
        if (info.customAnchor) item->setAnchorPoint(Vec2(0.5f, kRaisedAnchorY));
        _clothesLayer->addChild(item, kItemZ, itemTag(c, i));
        Vec2 home = homeSpot(i, _winSize);
        // Waits at its home's height, so it slides in level: on a width of 640 it starts at x =
        // 960.
        item->setPosition(Vec2(kOutOnTheRight * _winSize.width, home.y));
        _items[c].push_back(item);
        _homes[c].push_back(home);
        addLock(item, info.unlockPrefix, i);
    }
}

void TOV_DressingRoomScene::moveOutTool() {
    // Goes through the closed categories too. Stopping the actions also drops a pending arrival
    // callback, which would otherwise turn touch back on for an item that is leaving.
    for (int c = 0; c < kCategoryCount; ++c) {
        for (size_t i = 0; i < _items[c].size(); ++i) {
            KLTouchableSprite* item = _items[c][i];
            item->stopAllActions();
            item->setTouchEnabled(false);
            item->runAction(MoveTo::create(kSlideSeconds, Vec2(kOutOnTheLeft * _winSize.width, _homes[c][i].y)));
        }
    }
}

void TOV_DressingRoomScene::setSpriteTouchEnable(Node* node) {
    // A locked item arrives like the others but cannot be dragged; onTouchBegan answers a tap on
    // it.
    if (KLTouchableSprite* item = asItem(node)) item->setTouchEnabled(!hasBadge(item));
}

void TOV_DressingRoomScene::isClothingRunningCallback() { _isBusy = false; }

void TOV_DressingRoomScene::addLock(KLTouchableSprite* item, const char* prefix, int itemIndex) {
    // An item gets a badge only if its index is locked by default and its saved key, made from the
    // category's prefix and the index, is not true. An absent key reads as false, which means
    // still locked.
    if (!item || !isLockedByDefault(itemIndex)) return;
    if (UserDefault::getInstance().getBoolForKey(numbered(prefix, itemIndex), false)) return;
    Sprite* badge = Sprite::create(kVideoBadgePicture);
    if (!badge) return;
    Size s = item->getContentSize();
    // Measured in the item's own space: on a picture of 200 by 150 the badge is centred at (160,
    // 30).
    badge->setPosition(Vec2(kBadgeX * s.width, kBadgeY * s.height));
    item->addChild(badge, 1, kVideoBadgeTag);
}

// ---- dressing

void TOV_DressingRoomScene::showClothingTip(int tag) {
    const int c = categoryOfTag(tag);
    if (c < 0 || !_figures) return;
    const ArrowPlaces& places = kArrowPlaces[c];
    // Each category names one bone and one offset per figure. A missing arrow or bone skips that
    // side and leaves the other usable.
    for (int side : {kLeftFigure, kRightFigure}) {
        Sprite* arrow = getArrow(side);
        const ArrowPlace& place = side == kLeftFigure ? places.left : places.right;
        skeleton::Bone* bone = _figures->findBone(place.bone);
        if (!arrow || !bone) continue;
        arrow->setVisible(true);
        // The bone's world position is relative to the skeleton, which is also the arrow's parent,
        // so no conversion is needed. It is read once, when the drag starts; the arrow does not
        // follow the bone afterwards.
        arrow->setPosition(Vec2(bone->worldX, bone->worldY) + place.offset);
        if (side == kRightFigure) arrow->setRotation(kRightArrowRotation);
    }
}

Vec2 TOV_DressingRoomScene::arrowPointIn(Sprite* arrow, Node* space) const {
    // The arrow lives in the figures' space and the item in the clothes layer's, so the point goes
    // out to world space and back in before the two are compared. Callers must have checked that
    // the figures exist.
    return space->convertToNodeSpace(_figures->convertToWorldSpace(arrow->getPosition()));
}

bool TOV_DressingRoomScene::IsDressingOnBody(KLTouchableSprite* item) {
    // The result is twofold: the return value says whether a figure was hit, and _hitFigure says
    // which one. It is reset first so that a miss cannot leave the figure of an earlier hit
    // behind.
    _hitFigure = kNoFigure;
    if (!item || !item->getParent() || !_figures) return false;
    const Rect box = item->getBoundingBox();
    // The arrows' places count whether or not they are shown; the left figure wins a tie.
    for (int side : {kLeftFigure, kRightFigure}) {
        Sprite* arrow = getArrow(side);
        if (arrow && box.containsPoint(arrowPointIn(arrow, item->getParent()))) {
            _hitFigure = side;
            return true;
        }
    }
    return false;
}

void TOV_DressingRoomScene::didStartMovingSprite(KLTouchableSprite* item) {
    if (_isBusy || !item) return;
    // Raised above its neighbours for the drag, with the menu switched off so the tray cannot
    // change under the finger. Whichever way the drag ends, setSpriteVisible or setMenuEnableTrue
    // has to switch the menu on again.
    _clothesLayer->reorderChild(item, kDraggedItemZ);
    showClothingTip(item->getTag());
    _categoryMenu->setEnabled(false);
}

void TOV_DressingRoomScene::didMoveSprite(KLTouchableSprite* item) {
    if (_isBusy || !item) return;
    const int c = categoryOfTag(item->getTag());
    // Dressing happens during the drag, as soon as the item's box covers an arrow, not when the
    // finger lifts. The busy flag set just below makes the following move reports return early, so
    // one drag dresses one figure once.
    if (c < 0 || !IsDressingOnBody(item)) return;
    // Counted from 1, as 0 means undressed: the first item of a category, index 0, is number 1.
    const int n = itemIndexOfTag(item->getTag()) + 1;
    _isBusy = true;
    if (_leftArrow) _leftArrow->setVisible(false);
    if (_rightArrow) _rightArrow->setVisible(false);

    const int side = _hitFigure;
    DressingStep step = FigureDresser::putOn(*_figures, worn(side), c, side, n);
    GameSharedService::getGameInstance()->setSelectedDress(_peopleIndex, partName(c, side).c_str(), n);
    item->setTouchEnabled(false);  // ends the drag; the item reports no end
    item->setVisible(false);
    // An empty name means no motion goes with this step; the timed sequence below runs just the
    // same.
    if (!step.animation.empty()) _figures->setAnimation(kDressingTrack, step.animation, false);
    // As no end of drag is reported, this sequence does the tidying instead. After the pause the
    // first callback restores the menu, and the second brings the item back. Busy stays set until
    // newSuitMoveBackDesk, so a category tap in between is ignored although the menu is enabled
    // again.
    item->runAction(Sequence::create(DelayTime::create(kDressingSeconds),
                                     CallFuncN::create(this, &TOV_DressingRoomScene::afterMoveTool),
                                     CallFuncN::create(this, &TOV_DressingRoomScene::afterHaveMoveTool)));
}

void TOV_DressingRoomScene::afterMoveTool(Node* node) {
    if (_redoItem && !_redoItem->isVisible()) setShown(_redoItem, true);
    setSpriteVisible(node);
}

void TOV_DressingRoomScene::setSpriteVisible(Node* node) {
    // The node is still hidden at this point and is shown by afterHaveMoveTool, next in the
    // sequence. What changes here is the menu and the category's used flag, which
    // checkToolUsedFinish reads.
    _categoryMenu->setEnabled(true);
    const int c = node ? categoryOfTag(node->getTag()) : -1;
    if (c >= 0) _categoryUsed[c] = true;
}

void TOV_DressingRoomScene::afterHaveMoveTool(Node* node) {
    const int c = node ? categoryOfTag(node->getTag()) : -1;
    if (c < 0) return;
    const Vec2 home = _homes[c][itemIndexOfTag(node->getTag())];
    node->setVisible(true);
    // The item left the tray wherever the finger was, so it is put under the screen below its home
    // and rises straight up into place.
    node->setPosition(Vec2(home.x, kRiseFromBelow * _winSize.height));
    node->setScale(kItemScale);
    node->runAction(Sequence::create(MoveTo::create(kSlideSeconds, home),
                                     CallFuncN::create(this, &TOV_DressingRoomScene::newSuitMoveBackDesk)));
}

void TOV_DressingRoomScene::newSuitMoveBackDesk(Node* node) {
    _isBusy = false;
    // No badge test is needed, because an item with a badge never has its touch enabled and so
    // could not have been dragged here.
    if (KLTouchableSprite* item = asItem(node)) item->setTouchEnabled(true);
}

// Reached when a drag ends without dressing anyone, and from endDrags. The item slides home, and
// the menu comes back when it arrives, not when the finger lifts.
void TOV_DressingRoomScene::didEndMovingSprite(KLTouchableSprite* item) {
    if (_leftArrow) _leftArrow->setVisible(false);
    if (_rightArrow) _rightArrow->setVisible(false);
    if (!item) return;
    _clothesLayer->reorderChild(item, kItemZ);
    const int c = categoryOfTag(item->getTag());
    if (c < 0) return;
    // The item is looked up by tag to find its position in the list, which gives the home pushed
    // along with it.
    for (size_t i = 0; i < _items[c].size(); ++i) {
        if (_items[c][i]->getTag() != item->getTag()) continue;
        item->setRotation(0);
        item->runAction(Sequence::create(MoveTo::create(kSlideSeconds, _homes[c][i]),
                                         CallFuncN::create(this, &TOV_DressingRoomScene::setMenuEnableTrue)));
    }
}

void TOV_DressingRoomScene::setMenuEnableTrue(Node*) { _categoryMenu->setEnabled(true); }

// ---- video locks

bool TOV_DressingRoomScene::onTouchBegan(Touch* touch, Event*) {
    // Locked items have their own touch turned off, so a tap on one is noticed here. Only the open
    // category is searched.
    const int c = openCategory();
    if (c < 0 || !touch) return true;
    for (KLTouchableSprite* item : _items[c]) {
        Vec2 p = item->getParent()->convertToNodeSpace(touch->getLocation());
        if (item->getBoundingBox().containsPoint(p) && hasBadge(item)) {
            // The tag is stored before the video is asked for, because afterPlayVideo takes
            // nothing from the notification and has to know which item to unlock. The break keeps
            // one touch from asking for two videos.
            _lockedItemTag = item->getTag();
            unlockFuncCallBack();
            break;
        }
    }
    return true;
}

void TOV_DressingRoomScene::unlockFuncCallBack() { VWAD::showRewardedVideo(); }

void TOV_DressingRoomScene::afterPlayVideo(Ref*) {
    const int c = openCategory();
    // The completion counts only while the remembered item's category is still the open one.
    if (c < 0 || categoryOfTag(_lockedItemTag) != c) return;
    const int i = itemIndexOfTag(_lockedItemTag);
    GameSharedService::getGameInstance()->setLockStatus(i, true, kCategories[c].unlockPrefix);
    if (i >= static_cast<int>(_items[c].size())) return;
    KLTouchableSprite* item = _items[c][i];
    // The remembered tag is not cleared, so a later completion can come back to the same item;
    // with the badge gone it stops here and does not sparkle again.
    if (!hasBadge(item)) return;
    item->removeChildByTag(kVideoBadgeTag, true);
    // The item's arrival callback left touch off because of the badge, so it must be turned on
    // here or the item would stay fixed until the tray is opened again.
    item->setTouchEnabled(true);
    CentredSparkle::addTo(item);
}

// ---- the photo and the end

void TOV_DressingRoomScene::endDrags() {
    // A drag still held by another finger must end before the photo, or its arrows would be in it.
    for (const auto& items : _items) {
        for (KLTouchableSprite* item : items) {
            if (!item->isDragging()) continue;
            // Turning touch off ends the drag without a report, so the end-of-drag handler is
            // called by hand.
            item->setTouchEnabled(false);
            didEndMovingSprite(item);
        }
    }
    if (_leftArrow) _leftArrow->setVisible(false);
    if (_rightArrow) _rightArrow->setVisible(false);
}

void TOV_DressingRoomScene::doneItemCallBack(Ref*) {
    AudioEngine::getInstance().playEffect(kButtonSound);
    // Must come before moveOutTool: ending a drag starts a slide home, which moveOutTool then
    // stops and replaces with the slide out.
    endDrags();
    // Hidden and disabled at once, so a second tap cannot start the photo sequence over.
    setShown(_doneItem, false);
    setShown(_redoItem, false);
    for (MenuItemImage* button : _categoryButtons)
        if (button) button->setVisible(false);
    moveOutTool();
    // From here SkeletonAnimationCompleteListener carries the sequence on, each finished animation
    // starting the next step.
    if (_figures) _figures->setAnimation(kPhotoTrack, kLightsAnimation, false);
}

void TOV_DressingRoomScene::SkeletonAnimationStartListener(int) {}
void TOV_DressingRoomScene::SkeletonAnimationEndListener(int) {}

void TOV_DressingRoomScene::SkeletonAnimationCompleteListener(int track, int) {
    // Copied into a string before anything else, since setting the next animation replaces the
    // track entry the name came from. The stand and dressing motions also complete and reach this
    // point, but match neither name.
    const std::string name = currentAnimation(_figures.get(), track);
    if (name == kLightsAnimation) {
        _figures->setAnimation(kPhotoTrack, kCameraAnimation, false);
    } else if (name == kCameraAnimation) {
        UI_CheerfulBalloon* balloons = UI_CheerfulBalloon::create();
        Scene* running = Director::getInstance()->getRunningScene();
        if (!balloons || !running) return;
        // The balloons report back through CheerfulBalloonActionEnd, which leaves the room;
        // without the delegate the stage would stay on this picture.
        balloons->setCheerfulBalloonDelegate(this);
        running->addChild(balloons, kBalloonZ);
    }
}

void TOV_DressingRoomScene::SkeletonAnimationEventListener(int track, const skeleton::Event& event) {
    // Both the animation and the event name must match, so the flash and the shutter sound come at
    // the camera's own moment.
    if (std::string(currentAnimation(_figures.get(), track)) != kCameraAnimation || event.name() != kCameraEvent)
        return;
    LayerColor* flash = LayerColor::create(kFlashColour, _winSize.width, _winSize.height);
    flash->setAnchorPoint(Vec2::ZERO);
    flash->setPosition(Vec2::ZERO);
    flash->setOpacity(0);
    _flashLayer->addChild(flash);
    flash->runAction(Sequence::create(FadeTo::create(kFlashHalfSeconds, kFlashPeak), FadeTo::create(kFlashHalfSeconds, 0),
                                      CallFuncN::create(this, &TOV_DressingRoomScene::removPhotoLightLayer)));
    AudioEngine::getInstance().playEffect(kShutterSound, false, 1.0f, 0.0f, 1.0f);
}

// Last step of the flash, so that spent layers do not pile up on the flash layer.
void TOV_DressingRoomScene::removPhotoLightLayer(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void TOV_DressingRoomScene::CheerfulBalloonActionEnd() {
    if (_figures) {
        _figures->setAnimation(kPhotoTrack, kAfterPhotoAnimation, false);
        // The figures are handed to the display screen, whose hand-over stops them (the move's
        // clean-up ends their updates); they must call nothing of this room once it is gone.
        _figures->clearListeners();
    }
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Recorded before the display scene is built, because that scene chooses its background by the
    // stage id.
    shared->setSceneId(kStageId);
    shared->setIsPassLevelSecond(true, shared->getPeopleIndex());
    Director::getInstance()->replaceScene(TOV_DisplayScene::scene(_figureNode, nullptr, nullptr));
}

void TOV_DressingRoomScene::undoneItemCallBack(Ref*) {
    AudioEngine::getInstance().playEffect(kButtonSound);
    // Hidden first so that a second tap cannot ask for another scene. Starting over means a whole
    // new room, whose initBody also sets the saved choices back to 0.
    setShown(_redoItem, false);
    Director::getInstance()->replaceScene(createScene());
}

// ---- reached by no screen

void TOV_DressingRoomScene::bindFigureListeners() {
    // The four callbacks capture this room by pointer, so clearListeners must run before the
    // figures can outlive it. The destructor, CheerfulBalloonActionEnd and clearWalk each do so.
    _figures->setStartListener([this](int track) { SkeletonAnimationStartListener(track); });
    _figures->setEndListener([this](int track) { SkeletonAnimationEndListener(track); });
    _figures->setCompleteListener([this](int track, int loops) { SkeletonAnimationCompleteListener(track, loops); });
    _figures->setEventListener(
        [this](int track, const skeleton::Event& event) { SkeletonAnimationEventListener(track, event); });
}

void TOV_DressingRoomScene::InitWalk() {
    const float W = _winSize.width, H = _winSize.height;
    _figureNode = Node::create();
    _figureNode->setAnchorPoint(Vec2::ZERO);
    _figureNode->setPosition(Vec2::ZERO);
    _figureLayer->addChild(_figureNode, 1);
    if (Sprite* street = Sprite::create(kWalkBackground)) {
        const Size size = street->getContentSize();
        street->setPosition(Vec2(W / 2, H / 2));
        // Width and height are scaled separately to fill the screen, so the picture's proportions
        // may change; an empty picture is left unscaled to avoid dividing by zero.
        if (size.width > 0 && size.height > 0) {
            street->setScaleX(W / size.width);
            street->setScaleY(H / size.height);
        }
        _spareLayer->addChild(street, kWalkBackgroundZ);
    }
    _peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    _figures = SkeletonAnimation::createWithFile(kFiguresJson, kFiguresAtlas, kWalkScale);
    if (!_figures) return;
    _figures->setPosition(Vec2(kWalkStart.x * W, kWalkStart.y));
    _figureNode->addChild(_figures.get());
    bindFigureListeners();
    // Skins are named by the person's index written as text, so index 2 asks for the skin "2".
    _figures->setSkin(std::to_string(_peopleIndex));
    _figures->setAnimation(kStandTrack, kWalkAnimation, true);
    _figures->scheduleUpdate();
    // The looping walk goes on while this move carries the figures level to the middle: on a width
    // of 640, from x = 448 to 320 at y = 230.
    _figures->runAction(MoveTo::create(kWalkSeconds, Vec2(W / 2, kWalkStart.y)));
}

void TOV_DressingRoomScene::WalkEnd() {
    if (_figures) _figures->pause();
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 255), _winSize.width, _winSize.height);
    cover->setAnchorPoint(Vec2::ZERO);
    cover->setPosition(Vec2::ZERO);
    // The cover must sit on the flash layer, which clearWalk leaves alone; on a layer it empties,
    // the cover would be removed along with the rest of its own sequence.
    _flashLayer->addChild(cover);
    // Under the black the walk's street and walker make way, so the dressing starts in a clean room.
    cover->runAction(Sequence::create(
        DelayTime::create(kWalkCoverHold), CallFunc::create(this, &TOV_DressingRoomScene::clearWalk),
        CallFunc::create(this, &TOV_DressingRoomScene::BeginDressing), FadeOut::create(kWalkCoverFadeSeconds),
        CallFunc::create(this, &TOV_DressingRoomScene::WalkEndCallback)));
}

// The dressing that follows builds figures and category buttons anew; none may be left twice.
void TOV_DressingRoomScene::clearWalk() {
    _spareLayer->removeAllChildrenWithCleanup(true);
    // Callbacks are cut before the figures are removed, so nothing reports into the room while it
    // is being rebuilt.
    if (_figures) _figures->clearListeners();
    _figureLayer->removeAllChildrenWithCleanup(true);
    _figureNode = nullptr;
    _categoryLayer->removeAllChildrenWithCleanup(true);
    _categoryMenu = nullptr;
    // With its button removed, the open item must be forgotten as well; openCategory then gives -1
    // until a new button is tapped.
    _openCategoryItem = nullptr;
    for (MenuItemImage*& button : _categoryButtons) button = nullptr;
}

void TOV_DressingRoomScene::WalkEndCallback() { _flashLayer->removeAllChildrenWithCleanup(true); }

bool TOV_DressingRoomScene::checkToolUsedFinish() const {
    // True once each category has dressed a figure at least once; which figure wore the garment
    // does not matter.
    for (bool used : _categoryUsed)
        if (!used) return false;
    return true;
}

void TOV_DressingRoomScene::afterMoveToolToTarget(Node*) {
    // The bursts start together at the same spot, so they add up to one denser burst.
    for (int i = 0; i < kSpreadCount; ++i) playEffection();
}

void TOV_DressingRoomScene::playEffection() {
    ParticleSystem* spread = ParticleSystem::create(kSpread);
    if (!spread) return;
    spread->setPosition(Vec2(_winSize.width / 2, _winSize.height / 2));
    // Each system removes itself when it has played out, so nothing has to keep track of it.
    spread->setAutoRemoveOnFinish(true);
    _clothesLayer->addChild(spread, kSparkleZ);
}

Rect TOV_DressingRoomScene::getSlotBoxRectByParentNode(const std::string& slotName, const Node* node) const {
    return SkeletonSlotKit::slotBoxInNode(_figures.get(), slotName, node);
}
