// The birth stage's first phase: the oxygen mask and the cover cloth, each put on the mother
// twice, then the black cover and the labour clock whose end brings the twins.
#include "Stages/PEX_NewBornScene.h"

#include "AppFrame/GameSharedService.h"
#include "Stages/BirthStageKit.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;
using namespace BirthStageKit;

namespace {

constexpr const char* kMotherJson = "SkeletalAnimation/mama/mama.json";
constexpr const char* kMotherAtlas = "SkeletalAnimation/mama/mama.atlas";
constexpr float kMotherScale = 1.0f;
constexpr float kMotherY = -100;
constexpr const char* kIdle = "SC_0_normal";
constexpr const char* kMaskAnimations[2] = {"SC_1_huxiji_1", "SC_1_huxiji_3"};
constexpr const char* kClothAnimations[2] = {"SC_2_gb_1", "SC_2_gb_3"};
constexpr int kCareTrack = 1;
constexpr int kPlacings = 2;
constexpr float kMaskRest = 0.35f;   // of the mask's width, right of the prompt
constexpr float kMaskDrop = 0.3f;    // of its height, below
constexpr float kDropBelow = -1.3f;  // of the window's height
constexpr float kReappearSeconds = 0.1f;
constexpr float kCoverSeconds = 0.5f;
constexpr float kClockTurn = 720;
constexpr float kClockHigh = 1.5f;  // of the height: out of view
constexpr float kClockLow = 0.6f;
constexpr int kClockZ = 11;
constexpr int kHandZ = 1;

}  // namespace

bool PEX_NewBornScene::initBody() {
    _person = GameSharedService::getGameInstance()->getPeopleIndex();
    _mother = SkeletonAnimation::createWithFile(kMotherJson, kMotherAtlas, kMotherScale);
    if (!_mother) {
        logError("birth stage: the mother skeleton could not be loaded");
        return false;
    }
    _motherLayer->addChild(_mother);
    _mother->setPosition(_windowSize.width / 2, kMotherY);
    _mother->setStartListener([](int) { log("--- StartListener"); });
    _mother->setEndListener([](int) {});
    _mother->setCompleteListener([](int, int) { log("--- CompleteListener"); });
    _mother->setEventListener([this](int track, const skeleton::Event& e) { skeletonEvent(track, e); });
    _mother->setAnimation(0, kIdle, true);
    _mother->update(0);
    _mother->scheduleUpdate();
    return true;
}

void PEX_NewBornScene::moveOxygenMask(KLTouchableSprite* mask) { placeOnMother(mask, false); }

void PEX_NewBornScene::moveGaiBuSp(KLTouchableSprite* cloth) { placeOnMother(cloth, true); }

// The first prompt that the tool's box meets takes it: the mask rests beside the prompt, the cloth
// on it. The cloth's box reaches left of and below its centre.
void PEX_NewBornScene::placeOnMother(KLTouchableSprite* tool, bool cloth) {
    const int i = cloth ? kCloth : kMask;
    if (_busy[i]) return;
    TOV_PromptSp* target = nullptr;
    for (int slot = 0; slot < 2 && !target; ++slot)
        if (hitsPrompt(tool, _prompts[slot].get(), cloth)) target = _prompts[slot].get();
    if (!target) return;
    _busy[i] = true;
    _useCounts[i] += 1;
    tool->setTouchEnabled(false);
    tool->stopAllActions();
    tool->setScale(1);
    Size s = tool->getContentSize();
    Vec2 rest = target->getPosition();
    if (!cloth) rest += Vec2(kMaskRest * s.width, -kMaskDrop * s.height);
    Vec2 to = tool->getParent()->convertToNodeSpace(target->getParent()->convertToWorldSpace(rest));
    tool->runAction(Sequence::create(MoveTo::create(kMoveSeconds, to),
                                     CallFuncN::create(this, &PEX_NewBornScene::afterMoveToTarget)));
    changePrompt(0, target);
}

// The skeleton shows the tool from now on. After the first placing the invisible tool drops out of
// view, reappears and climbs back to the tray; after the second it stays where it was put.
void PEX_NewBornScene::afterMotherCare(Node* node) {
    const int i = indexOf(node);
    if (i != kMask && i != kCloth) return;
    KLTouchableSprite* tool = getTool(i);
    tool->setOpacity(0);
    const int uses = _useCounts[i];
    const char* const* animations = i == kMask ? kMaskAnimations : kClothAnimations;
    if (uses >= 1 && uses <= kPlacings && _mother) _mother->setAnimation(kCareTrack, animations[uses - 1], false);
    if (uses < kPlacings) {
        _busy[i] = false;
        _promptFlags[i] = true;
        tool->runAction(
            Sequence::create(MoveTo::create(kMoveSeconds, Vec2(tool->getPositionX(), kDropBelow * _windowSize.height)),
                             FadeIn::create(kReappearSeconds), MoveTo::create(kMoveSeconds, _homeSpots[i]),
                             CallFuncN::create(this, &PEX_NewBornScene::setToolTouchEnable)));
        return;
    }
    removeIconPicture();
    if (i == kMask) afterMovetooTarget(tool);
    else initClock();
}

void PEX_NewBornScene::initClock() {
    _blackCover->runAction(FadeIn::create(kCoverSeconds));
    if (_clock) return;
    _clock = picture("psqc_kx_clock_1.png");
    _clock->setPosition(_designSize.width / 2, kClockHigh * _designSize.height);
    _toolLayer->addChild(_clock, kClockZ, kClockTag);
    Sprite* hand = picture("psqc_kx_clock_2.png");
    Size face = _clock->getContentSize();
    hand->setPosition(face.width / 2, face.height / 2);
    _clock->addChild(hand, kHandZ);
    _clock->runAction(MoveTo::create(kClockDropSeconds, Vec2(_designSize.width / 2, kClockLow * _designSize.height)));
    hand->runAction(Sequence::create(RotateBy::create(kClockTurnSeconds, kClockTurn),
                                     CallFunc::create(this, &PEX_NewBornScene::babyAppear)));
}

void PEX_NewBornScene::babyAppear() {
    if (Node* clock = _toolLayer->getChildByTag(kClockTag))
        clock->runAction(MoveTo::create(kClockDropSeconds, Vec2(_designSize.width / 2, kClockHigh * _designSize.height)));
    initBabyBody();
    runAction(Sequence::create(DelayTime::create(kBoyCryDelay), CallFunc::create(this, &PEX_NewBornScene::playBoyKu)));
    moveTool();
}
