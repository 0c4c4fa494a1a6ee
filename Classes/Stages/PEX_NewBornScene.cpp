/*
 * Builds the birth stage's layers, tray and buttons, and passes each drag on to the step that
 * belongs to the tool. Grabbing a tool shows its prompt; while it moves, its step tests it against
 * that prompt, and a hit starts a move that ends in afterMoveToTarget. The tool's own follow-up
 * then leads to afterMovetooTarget, which lights up the next tool. One tool index ties together
 * the tray table, home spots, use counts and the busy and prompt flags, so their order must agree.
 * The prompt slots are shared by several tools, and a slot has to be emptied before it can be
 * filled again.
 */
#include "Stages/PEX_NewBornScene.h"

#include <sys/types.h>

#include "AppFrame/CentredSparkle.h"
#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/VWAD.h"
#include "AppFrame/VideoLockKit.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "StageKit/StagePopUpKit.h"
#include "StageKit/TOV_WelcomePeopleTalk.h"
#include "Stages/BirthStageKit.h"
#include "Story/StoryKit.h"
#include "Story/StoryStageScenes.h"
#include "Story/TOV_DisplayScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using namespace BirthStageKit;

namespace {

const StoryStageScenes::Registrar kRegisterStage(PEX_NewBornScene::kStageId, &PEX_NewBornScene::scene);

constexpr int kBackgroundZ = 0;
constexpr int kStageLayerZ = 1;
constexpr int kMotherLayerZ = 2;
constexpr int kToolLayerZ = 3;
constexpr int kGiftLayerZ = 4;
constexpr int kTopLayerZ = 5;
constexpr int kPopUpLayerZ = 10;
// This z counts inside the mother layer. The cover darkens that layer, while the tool layer, a
// later sibling in the scene, stays in front of it with the tray and the clock.
constexpr int kCoverZ = 11;
constexpr int kBadgeZ = 1;
constexpr int kPromptZ = 30;
constexpr int kDoneArrowZ = 5;

constexpr const char* kBackground = "ui_bg_2.jpg";
constexpr const char* kStrip = "common/ui_ad.png";
constexpr const char* kCover = "black.png";
constexpr const char* kDoneNormal = "ui_done_3.png";
constexpr const char* kDonePressed = "ui_done_4.png";
constexpr const char* kDoneArrow = "jiantou 2.png";
constexpr const char* kTray = "ui_zz_3.png";
constexpr const char* kVideoBadge = "ui_video.png";
constexpr const char* kPromptArrow = "common/ui_jt.png";

constexpr float kTrayY = -0.05f;  // of the height
constexpr float kTrayScaleX = 1.2f;
constexpr float kGiftRaise = 200;
constexpr float kDoneDrop = 20;
constexpr float kDoneArrowBob = 15;
constexpr float kDoneArrowStep = 0.1f;
constexpr float kPulseHigh = 1.0f;
constexpr float kPulseLow = 0.7f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseHold = 0.1f;
constexpr float kPromptScale = 0.8f;
constexpr float kTapPromptScale = 1.0f;
constexpr float kMaskGrabShift = 0.95f;  // of the mask's size, right and down
const Vec2 kBadgePlace(0.8f, 0.3f);      // of the towel's size
const Vec2 kTapPromptPlace(160, 50);
const Vec2 kClampPromptPlace(200, 168);
const Vec2 kWrapPromptPlace(192, 194);
// Index 0 in these three pairs serves a tool's first placing on the mother, index 1 its second.
const Vec2 kClothPromptShift[2] = {Vec2(30, 50), Vec2(-50, 50)};
const char* const kMouthBones[2] = {"rw2_zuiba", "rw1_zuiba"};
const char* const kBellySlots[2] = {"rw2_duzi", "rw1_duzi"};
const Color3B kGrey(50, 50, 50);

// One row of the tray table. touch says whether the tool can be dragged when the stage opens and
// also picks its first colour; start is where it then stands, home where it returns after a drag.
struct TrayTool {
    const char* picture;
    bool touch;
    int z;
    Vec2 anchor;
    float scale;
    Vec2 start;
    Vec2 home;
};

// Tray positions: x is a fraction of the width; y is in points, except that a y between -1 and 0
// is a fraction of the height (the tools that wait below the screen).
Vec2 place(const Vec2& p, const Size& d) {
    // On a size of 1000 by 1000, clamp B's start (1.5, -0.12) becomes (1500, -120), right of and
    // below the screen, and its home (0.67, 60) becomes (670, 60).
    float y = p.y > -1 && p.y < 0 ? p.y * d.height : p.y;
    return Vec2(p.x * d.width, y);
}

// The rows stand in the order of the tool indices, because getTool and _homeSpots are read by
// index. Gauze B and towel B are touchable from the start but wait below the screen.
const TrayTool kTools[PEX_NewBornScene::kToolCount] = {
    {"scjm_xzt_hxj.png", true, 1, Vec2(0.5f, 0.5f), 1.0f, Vec2(0.15f, 90), Vec2(0.15f, 90)},
    {"scjm_xzt_gb.png", false, 1, Vec2(0.5f, 0.5f), 1.0f, Vec2(0.42f, 90), Vec2(0.42f, 90)},
    {"scjm_xzt_qdj_2.png", false, 13, Vec2(0.5f, 0.5f), 1.0f, Vec2(0.67f, 60), Vec2(0.67f, 60)},
    {"scjm_xzt_qdj.png", false, 13, Vec2(0.5f, 0.5f), 1.0f, Vec2(1.5f, -0.12f), Vec2(0.67f, 60)},
    {"scjm_xzt_jd.png", false, 14, Vec2(0.5f, 1.0f), 0.8f, Vec2(0.9f, 120), Vec2(0.9f, 120)},
    {"scjm_xzt_jb_2.png", false, 13, Vec2(0.5f, 0.5f), 0.8f, Vec2(1.3f, 100), Vec2(0.4f, 100)},
    {"scjm_xzt_jb.png", true, 13, Vec2(0.5f, 0.5f), 0.8f, Vec2(0.4f, -0.2f), Vec2(0.4f, 100)},
    {"scjm_xzt_mj_2.png", false, 13, Vec2(0.5f, 0.5f), 0.8f, Vec2(1.3f, 80), Vec2(0.65f, 80)},
    {"scjm_xzt_mj.png", true, 13, Vec2(0.5f, 0.5f), 0.8f, Vec2(0.65f, -0.2f), Vec2(0.65f, 80)},
};

}  // namespace

Scene* PEX_NewBornScene::scene() {
    Scene* scene = Scene::create();
    if (JXBgLayer* background = JXBgLayer::layerWithFile(kBackground)) scene->addChild(background, kBackgroundZ);
    PEX_NewBornScene* layer = PEX_NewBornScene::create();
    if (!layer) return StoryStageScenes::mapInstead("birth stage");
    scene->addChild(layer, kStageLayerZ);
    // The five layers become siblings of this layer, not its children. _heldLayers may let go only
    // after the scene has taken them all.
    scene->addChild(layer->_motherLayer, kMotherLayerZ);
    scene->addChild(layer->_toolLayer, kToolLayerZ);
    scene->addChild(layer->_giftLayer, kGiftLayerZ);
    scene->addChild(layer->_topLayer, kTopLayerZ);
    scene->addChild(layer->_popUpLayer, kPopUpLayerZ);
    layer->_heldLayers.clear();
    return scene;
}

// init registered this object for the video notification; left registered, the centre would call a
// destroyed object.
PEX_NewBornScene::~PEX_NewBornScene() { NotificationCenter::getInstance()->removeAllObservers(this); }

bool PEX_NewBornScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showInmobi();
    VWAD::logFlurryEvent("PEX_NewBornScene");

    _designSize = kSizeDevice;
    _motherLayer = Layer::create();
    _topLayer = Layer::create();
    _giftLayer = Layer::create();
    _toolLayer = Layer::create();
    _popUpLayer = Layer::create();
    // These layers have no parent until scene() adds them, so the vector keeps them alive. If init
    // fails, it releases them along with this object.
    for (Node* n : {static_cast<Node*>(_motherLayer), static_cast<Node*>(_topLayer), static_cast<Node*>(_giftLayer),
                    static_cast<Node*>(_toolLayer), static_cast<Node*>(_popUpLayer)})
        _heldLayers.pushBack(n);
    _windowSize = Director::getInstance()->getWinSize();

    setTouchMode(TouchMode::OneByOne);
    // onTouchBegan claims each touch it gets; without swallowing, the touch can still go on to the
    // tools and buttons.
    setSwallowsTouches(false);
    setTouchEnabled(true);

    _strip = picture(kStrip);
    _strip->setAnchorPoint(Vec2(0, 1));
    _strip->setPosition(0, _designSize.height);
    if (_strip->getContentSize().width > 0) _strip->setScaleX(_designSize.width / _strip->getContentSize().width);
    _topLayer->addChild(_strip);

    playTongKuAnimation();
    // Both need the layers and sizes set above. A failure here makes init fail, create() then
    // gives null, and scene() returns what mapInstead supplies.
    if (!initBody() || !initTool()) return false;

    _blackCover = picture(kCover);
    _blackCover->setAnchorPoint(Vec2::ZERO);
    _blackCover->setPosition(Vec2::ZERO);
    Size c = _blackCover->getContentSize();
    if (c.width > 0 && c.height > 0) {
        _blackCover->setScaleX(_windowSize.width / c.width);
        _blackCover->setScaleY(_windowSize.height / c.height);
    }
    // Invisible until initClock fades it in.
    _blackCover->setOpacity(0);
    _motherLayer->addChild(_blackCover, kCoverZ);

    _giftItem = addMiniGameButton(_giftLayer);
    if (_giftItem && _giftItem->getParent()) {
        Size g = _giftItem->getContentSize();
        _giftItem->getParent()->setPosition(g.width / 2, g.height / 2 + kGiftRaise);
    }
    addDoneButton();
    NotificationCenter::getInstance()->addObserver(this, &PEX_NewBornScene::afterPlayVideo, kNotificationVideoCompleted);
    addMiniGameTipLayer();
    return true;
}

void PEX_NewBornScene::onEnter() {
    JXBaseScene::onEnter();
    VWAD::showInmobi();
}

void PEX_NewBornScene::addDoneButton() {
    _doneItem = MenuItemImage::create(kDoneNormal, kDonePressed, this, &PEX_NewBornScene::doneItemCallBack);
    if (!_doneItem) return;
    _topLayer->addChild(StoryKit::menuAtOrigin(_doneItem));
    Size d = _doneItem->getContentSize();
    float stripHeight = _strip->getContentSize().height;
    // In a window of 1000 by 1000 with a strip 100 high and a button of 200 by 80, the centre
    // lands at x = 900 and y = 1000 - 100 - 40 - 20 = 840.
    _doneItem->setPosition(_windowSize.width - d.width / 2, _windowSize.height - stripHeight - d.height / 2 - kDoneDrop);
    _doneItem->setVisible(false);
    _doneArrow = picture(kDoneArrow);
    _doneArrow->setAnchorPoint(Vec2(0.5f, 1));
    _doneArrow->setPosition(d.width / 2, 0);
    _doneItem->addChild(_doneArrow, kDoneArrowZ);
    // The two moves cancel out, so the arrow does not drift however long it bobs.
    _doneArrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(kDoneArrowStep, Vec2(0, -kDoneArrowBob)), DelayTime::create(kDoneArrowStep),
                         MoveBy::create(kDoneArrowStep, Vec2(0, kDoneArrowBob)), DelayTime::create(kDoneArrowStep))));
}

// --- the tray

bool PEX_NewBornScene::initTool() {
    _tray = picture(kTray);
    _tray->setAnchorPoint(Vec2(0.5f, 0));
    _toolLayer->addChild(_tray);
    _tray->setPosition(_designSize.width / 2, kTrayY * _designSize.height);
    _tray->setScaleX(kTrayScaleX);
    for (int i = 0; i < kToolCount; ++i) {
        const TrayTool& t = kTools[i];
        KLTouchableSprite* tool = KLTouchableSprite::create(t.picture);
        if (!tool) {
            logError("birth stage: missing tool picture %s", t.picture);
            // Gives up on the whole tray: skipping one tool would shift the index of those after
            // it.
            return false;
        }
        tool->setDelegate(this);
        tool->setTouchEnabled(t.touch);
        _toolLayer->addChild(tool, t.z);
        tool->setAnchorPoint(t.anchor);
        tool->setPosition(place(t.start, _designSize));
        tool->setScale(t.scale);
        tool->setColor(i == kMask || t.touch ? Color3B::WHITE : kGrey);
        _tools.pushBack(tool);
        _homeSpots[i] = place(t.home, _designSize);
    }
    addLock(_tools.at(kTowelA), kTowelUnlockKey);
    _stepFlags.fill(false);
    _useCounts.fill(0);
    _busy.fill(false);
    // True means that the next grab asks for a prompt. The placings that come round again set a
    // tool's flag back to true.
    _promptFlags.fill(true);
    playToolAnimation(_tools.at(kMask));
    return true;
}

// Gives null for an index out of range, including the -1 that indexOf returns for a node that is
// not a tray tool.
KLTouchableSprite* PEX_NewBornScene::getTool(int index) const {
    return index >= 0 && size_t(index) < _tools.size() ? _tools.at(index) : nullptr;
}

Vec2 PEX_NewBornScene::getHomeSpot(int index) const {
    return index >= 0 && index < kToolCount ? _homeSpots[index] : Vec2::ZERO;
}

int PEX_NewBornScene::indexOf(const Node* tool) const {
    for (size_t i = 0; i < _tools.size(); ++i)
        if (_tools.at(i) == tool) return int(i);
    return -1;
}

void PEX_NewBornScene::setToolStatus(bool on, KLTouchableSprite* tool) {
    if (!on || !tool) return;
    // A locked towel A turns white and pulses like any other tool but cannot be dragged; a tap on
    // it goes through onTouchBegan to the video.
    bool locked = tool == getTool(kTowelA) && tool->getChildByTag(kVideoBadgeTag);
    if (!locked) tool->setTouchEnabled(true);
    tool->setColor(Color3B::WHITE);
    playToolAnimation(tool);
}

void PEX_NewBornScene::playToolAnimation(Sprite* tool) {
    if (!tool) return;
    // ScaleTo aims at fixed scales, so the pulse can start from any size. One round takes 0.3 +
    // 0.1 + 0.3 = 0.7 seconds and repeats until didStartMovingSprite stops it.
    tool->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(kPulseSeconds, kPulseHigh),
                                                           DelayTime::create(kPulseHold),
                                                           ScaleTo::create(kPulseSeconds, kPulseLow))));
    if (tool == getTool(kTowelA)) CentredSparkle::addTo(tool, kTowelSparkleTag);
    else CentredSparkle::addTo(tool);
}

// Each step runs once; the clamp and scissors rows run again for the girl once their flags clear.
// Every placing's move ends here; the tool's own step follows.
void PEX_NewBornScene::afterMoveToTarget(Node* node) {
    switch (indexOf(node)) {
        case kMask:
        case kCloth: afterMotherCare(node); break;
        case kClampA:
        case kClampB: afterClampPlaced(node); break;
        case kScissors: afterScissorsPlaced(node); break;
        case kGauzeA:
        case kGauzeB: afterGauzePlaced(node); break;
        case kTowelA:
        case kTowelB: afterTowelPlaced(node); break;
        default: break;
    }
}

void PEX_NewBornScene::afterMovetooTarget(KLTouchableSprite* tool) {
    int i = indexOf(tool);
    // Tests and sets a flag in one go. Clamps and scissors come through here again on their way
    // back to the tray, and a flag that is still set keeps such a call from lighting up the next
    // tool twice.
    auto once = [this](int flag) {
        if (_stepFlags[flag]) return false;
        _stepFlags[flag] = true;
        return true;
    };
    switch (i) {
        case kMask:
            if (once(0)) setToolStatus(true, getTool(kCloth));
            break;
        case kCloth:
            if (once(1)) setToolStatus(true, getTool(kClampA));
            break;
        case kClampA:
            if (once(2)) setToolStatus(true, getTool(kClampB));
            break;
        case kClampB:
            if (once(3)) setToolStatus(true, getTool(kScissors));
            break;
        case kScissors:
            if (once(4)) moveTool();
            break;
        case kGauzeB:
            if (once(6)) {
                KLTouchableSprite* towel = getTool(kTowelA);
                setToolStatus(true, towel);
                // With towel A still locked, the done button offers a way to finish the stage
                // without the towels.
                if (towel->getChildByTag(kVideoBadgeTag) && _doneItem) _doneItem->setVisible(true);
            }
            break;
        case kTowelB:
            if (once(8)) {
                UI_CheerfulBalloon* balloons = UI_CheerfulBalloon::create();
                if (!balloons) break;
                // Makes this scene the balloons' delegate; CheerfulBalloonActionEnd is also where
                // the done button leads.
                balloons->setCheerfulBalloonDelegate(this);
                if (Scene* running = Director::getInstance()->getRunningScene())
                    running->addChild(balloons, UI_CheerfulBalloon::kZOrder);
            }
            break;
        default: break;
    }
}

// --- drags

void PEX_NewBornScene::didStartMovingSprite(KLTouchableSprite* sprite) {
    int i = indexOf(sprite);
    if (i < 0) return;
    // Stops the pulse and any ride back to the tray, which would fight the finger. The pulse may
    // have stopped at any size, hence the reset to 1.
    sprite->stopAllActions();
    sprite->setScale(1);
    // A tool dropped and picked up again before it is placed does not ask for its prompt a second
    // time.
    if (_promptFlags[i]) {
        _promptFlags[i] = false;
        log("-------%zd------", static_cast<ssize_t>(i));
        showPrompt(i);
    }
    replaceIconPicture();
    switch (i) {
        case kMask: {
            // The size is read before the picture changes, so the shift goes by the tray picture:
            // 100 by 100 moves the mask 95 right and 95 down.
            Size s = sprite->getContentSize();
            sprite->setPosition(sprite->getPosition() + Vec2(kMaskGrabShift * s.width, -kMaskGrabShift * s.height));
            setPicture(sprite, "scjm_tool_hxq.png");
            break;
        }
        case kClampA: setPicture(sprite, "niezi2_3_1.png"); break;
        case kClampB: setPicture(sprite, "niezi1_3_1.png"); break;
        case kScissors:
            setPicture(sprite, "delivery_tool_zzj_1.png");
            // The lower blade is a sprite of its own so that it can later go behind the cord. Its
            // centre is taken after the picture change, from the open scissors. One blade lasts
            // until spriteEndTexture removes it.
            if (!_lowerBlade) {
                _lowerBlade = picture("delivery_tool_zzj_2.png");
                Size s = sprite->getContentSize();
                _lowerBlade->setPosition(s.width / 2, s.height / 2);
                sprite->addChild(_lowerBlade.get(), -1);
            }
            break;
        default: break;
    }
}

void PEX_NewBornScene::didMoveSprite(KLTouchableSprite* sprite) {
    switch (indexOf(sprite)) {
        case kMask: moveOxygenMask(sprite); break;
        case kCloth: moveGaiBuSp(sprite); break;
        case kClampA:
        case kClampB: moveForcepSp(sprite); break;
        case kScissors: moveScissorSp(sprite); break;
        case kGauzeA:
        case kGauzeB: moveEtamineSp(sprite); break;
        case kTowelA:
        case kTowelB: moveBathTowelSp(sprite); break;
        default: break;
    }
}

void PEX_NewBornScene::didEndMovingSprite(KLTouchableSprite* sprite) {
    int i = indexOf(sprite);
    if (i < 0) return;
    sprite->setScale(1);
    // The tray picture comes back only on arrival. The pulse is not started again here.
    sprite->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _homeSpots[i]),
                                       CallFuncN::create(this, &PEX_NewBornScene::spriteEndTexture)));
}

void PEX_NewBornScene::spriteEndTexture(Node* node) {
    auto* tool = dynamic_cast<Sprite*>(node);
    switch (indexOf(node)) {
        case kClampA: setPicture(tool, "scjm_xzt_qdj_2.png"); break;
        case kClampB: setPicture(tool, "scjm_xzt_qdj.png"); break;
        case kMask: setPicture(tool, "scjm_xzt_hxj.png"); break;
        case kScissors:
            setPicture(tool, "scjm_xzt_jd.png");
            if (_lowerBlade) {
                _lowerBlade->removeFromParentAndCleanup(true);
                _lowerBlade = nullptr;
            }
            break;
        default: break;
    }
}

void PEX_NewBornScene::setToolTouchEnable(Node* node) {
    KLTouchableSprite* tool = getTool(indexOf(node));
    switch (indexOf(node)) {
        case kMask:
            tool->setTouchEnabled(true);
            spriteEndTexture(tool);
            playToolAnimation(tool);
            break;
        case kCloth:
            tool->setTouchEnabled(true);
            playToolAnimation(tool);
            break;
        // Clamp B needs no pulse here, since setToolStatus started one when clamp A was placed.
        // The mask and the cloth come back for their second placing without it.
        case kClampB: tool->setTouchEnabled(true); break;
        default: break;
    }
}

bool PEX_NewBornScene::hitsPrompt(const Node* tool, const TOV_PromptSp* prompt, bool fromCorner) const {
    if (!tool || !prompt || !prompt->getParent()) return false;
    // Tool and prompt usually have different parents, so the tool's box is taken in the space of
    // the prompt's parent, where the prompt's bounding box already is.
    return toolBox(tool, prompt->getParent(), fromCorner).intersectsRect(prompt->getBoundingBox());
}

// --- prompts

TOV_PromptSp* PEX_NewBornScene::makePrompt(Node* parent, const Vec2& at, float scale) {
    TOV_PromptSp* prompt = TOV_PromptSp::spriteWithFileName(kPromptArrow);
    if (!prompt || !parent) return nullptr;
    parent->addChild(prompt, kPromptZ);
    // With this anchor the given point is the prompt's lower left corner, not its centre.
    prompt->setAnchorPoint(Vec2::ZERO);
    prompt->setScale(scale);
    prompt->setPosition(at);
    prompt->promptPlayBlinkAnimation();
    return prompt;
}

void PEX_NewBornScene::showPrompt(int kind) {
    auto into = [this](RefPtr<TOV_PromptSp>& slot, Node* parent, const Vec2& at, float scale = kPromptScale) {
        // A filled slot is left alone, so asking twice for the same prompt does not stack a second
        // arrow on the first.
        if (!slot) slot = makePrompt(parent, at, scale);
    };
    auto onMother = [this](const Vec2& skeletonPoint) {
        return _motherLayer->convertToNodeSpace(_mother->convertToWorldSpace(skeletonPoint));
    };
    // The boy's second cord piece gives the width for the girl's clamp B prompt too. With 700,
    // clamp B's prompt stands at x = 332 for him and 272 for her, and his scissors prompt at 372.
    const float cordWidth = _boyCord2 ? _boyCord2->getContentSize().width : 0;
    const bool boy = _currentBaby == 0;
    switch (kind) {
        case kMask: {
            // placeOnMother raises the count on a hit, so the first grab finds 0 and fills slot 0,
            // and a grab after the first placing finds 1 and fills slot 1.
            int second = _useCounts[kMask] >= 1 ? 1 : 0;
            skeleton::Bone* bone = _mother ? _mother->findBone(kMouthBones[second]) : nullptr;
            if (!bone) {
                logError("birth stage: the mother has no bone %s", kMouthBones[second]);
                break;
            }
            into(_prompts[second], _motherLayer, onMother(Vec2(bone->worldX, bone->worldY)));
            break;
        }
        case kCloth: {
            int second = _useCounts[kCloth] >= 1 ? 1 : 0;
            skeleton::Slot* slot = _mother ? _mother->findSlot(kBellySlots[second]) : nullptr;
            if (!slot) {
                logError("birth stage: the mother has no slot %s", kBellySlots[second]);
                break;
            }
            Vec2 p(slot->bone().worldX + kClothPromptShift[second].x, slot->bone().worldY + kClothPromptShift[second].y);
            into(_prompts[second], _motherLayer, onMother(p));
            break;
        }
        case kClampA: into(_prompts[0], currentBody(), kClampPromptPlace); break;
        case kClampB:
            if (boy) {
                into(_prompts[2], _boyCord2, Vec2(cordWidth - 368, 302));
            } else {
                // Slot 2 is emptied first, so the girl's prompt is built anew even if one is still
                // there; a null prompt is ignored.
                changePrompt(0, _prompts[2].get());
                into(_prompts[2], _girlCord2, Vec2(cordWidth - 428, 302));
            }
            break;
        case kScissors: into(_prompts[1], currentBody(), boy ? Vec2(cordWidth - 328, 212) : Vec2(208, 212)); break;
        case kGauzeA:
        case kTowelA: into(_prompts[1], _boyBody, kWrapPromptPlace); break;
        case kGauzeB:
        case kTowelB: into(_prompts[2], _girlBody, kWrapPromptPlace); break;
        case kTapPromptKind: into(_tapPrompt, getTool(kScissors), kTapPromptPlace, kTapPromptScale); break;
        default: break;
    }
}

void PEX_NewBornScene::changePrompt(int type, TOV_PromptSp* prompt) {
    if (type != 0 || !prompt) return;
    RefPtr<TOV_PromptSp>* holder = nullptr;
    for (auto& slot : _prompts)
        if (slot == prompt) holder = &slot;
    if (_tapPrompt == prompt) holder = &_tapPrompt;
    if (!holder) return;
    // The slot may hold the last reference, so the prompt is taken off its parent before the slot
    // is cleared. Callers must not use their pointer afterwards.
    prompt->stopAllActions();
    prompt->removeFromParentAndCleanup(true);
    *holder = nullptr;
}

// --- towel A's video lock

void PEX_NewBornScene::addLock(KLTouchableSprite* tool, const char* key) {
    // No badge is added once the key is stored as true. The badge itself is the lock:
    // setToolStatus and onTouchBegan look for its tag and not for the key.
    if (UserDefault::getInstance().getBoolForKey(key, false)) return;
    Sprite* badge = picture(kVideoBadge);
    Size s = tool->getContentSize();
    badge->setPosition(kBadgePlace.x * s.width, kBadgePlace.y * s.height);
    tool->addChild(badge, kBadgeZ, kVideoBadgeTag);
}

bool PEX_NewBornScene::onTouchBegan(Touch* touch, Event*) {
    // Both flags mean that the clamps are on the current baby's cord. They stay set after the
    // girl's cut, but cutNavel then finds no tap prompt and the towel check below still gets its
    // turn.
    if (_stepFlags[2] && _stepFlags[3] && cutNavel(JXUtilities::getPointInParentNode(touch, _toolLayer))) return true;
    KLTouchableSprite* towel = getTool(kTowelA);
    if (towel && towel->getParent() && towel->getChildByTag(kVideoBadgeTag)) {
        Vec2 p = JXUtilities::getPointInParentNode(touch, towel->getParent());
        if (towel->getBoundingBox().containsPoint(p)) unlockFuncCallBack();
    }
    return true;
}

void PEX_NewBornScene::unlockFuncCallBack() { VWAD::showRewardedVideo(); }

void PEX_NewBornScene::afterPlayVideo(Ref*) {
    // Flag 6 is set once gauze B's step is done, so it tells the helper whether towel A's turn has
    // come when the video ends.
    VideoLockKit::afterPlayVideo(getTool(kTowelA), kVideoBadgeTag, _stepFlags[6], kTowelUnlockKey, _doneItem);
}

// --- the end and the gate

void PEX_NewBornScene::doneItemCallBack(Ref*) {
    StoryKit::playClick(StoryKit::kSubButtonSound);
    CheerfulBalloonActionEnd();
}

void PEX_NewBornScene::CheerfulBalloonActionEnd() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->setSceneId(kStageId);
    shared->setIsPassLevelFifth(true, _person);
    // The mother goes on to the next scene inside _motherLayer, while her event listener holds
    // this object, which goes away with the old scene.
    if (_mother) _mother->clearListeners();
    Director::getInstance()->replaceScene(TOV_DisplayScene::scene(_motherLayer, nullptr, _babies));
}

void PEX_NewBornScene::addMiniGameTipLayer() {
    TOV_GoToMiniGameTipLayer::addIfGateClosed(_popUpLayer, _person, kStageId, this);
}

void PEX_NewBornScene::unlockStageSucceeded() {
    TOV_WelcomePeopleTalk::greetAfterUnlock(_popUpLayer, _person, nullptr);
}

// --- the mother's listeners only report

void PEX_NewBornScene::skeletonEvent(int track, const skeleton::Event& event) {
    log("%d event: %s, %d, %f, %s", track, event.name().c_str(), event.intValue, event.floatValue,
        event.stringValue.c_str());
}

Sprite* PEX_NewBornScene::getCordPiece(bool boy, int piece) const { return cordPiece(boy ? 0 : 1, piece); }

Sprite* PEX_NewBornScene::cordPiece(int baby, int piece) const {
    // Piece 1 takes the jaws when the clamps are placed; piece 2 takes the lower blade and is the
    // one cutNavel drops. Any number but 1 gives piece 2, and any baby but 0 the girl.
    if (baby == 0) return piece == 1 ? _boyCord1 : _boyCord2;
    return piece == 1 ? _girlCord1 : _girlCord2;
}
