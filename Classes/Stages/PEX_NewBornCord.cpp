// The birth stage's middle phase: for the boy, then the girl, clamp A on the baby, clamp B on the
// cord, the scissors on the cord and a tap that cuts it. The cut piece falls away with the tools,
// which come back for the next baby; after the girl's cut the scissors leave and the gauzes come.
#include "Stages/PEX_NewBornScene.h"

#include "Stages/BirthStageKit.h"
#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace BirthStageKit;

namespace {

constexpr int kBoy = 0;
constexpr int kGirl = 1;
constexpr float kPlacedScale = 0.85f;
// Children with this negative z draw behind their parent, those with kOnCordZ in front of it, so
// the cord shows between the two halves of a clamp or of the scissors.
constexpr int kJawZ = -1;
constexpr int kOnCordZ = 2;
constexpr int kBackInTrayZ = 14;
constexpr int kPlacedScissorsZ = 13;
constexpr float kClampAX = 0.75f;     // of the prompt's x
constexpr float kClampADrop = 0.38f;  // of the clamp's height
constexpr float kClampATurn = -10;
constexpr float kJawATurn = -22;
constexpr float kClampBRise = 0.4f;       // of the clamp's height
constexpr float kClampBGirlRight = 1.5f;  // of the clamp's width
constexpr float kClampBTurn[2] = {-18, -30};
constexpr float kJawBTurn[2] = {146, 190};
constexpr float kClampBRest[2] = {150, 194};
constexpr float kScissorsBoyDrop = 0.05f;    // of the scissors' height
constexpr float kScissorsGirlRight = 0.35f;  // of the prompt's width
constexpr float kScissorsGirlDrop = 0.3f;    // of the prompt's height
constexpr float kScissorsTurn[2] = {-80, 120};
constexpr float kBladeTurn[2] = {75, 115};
constexpr float kFallenTurn = -88.5f;
constexpr float kFallTo = -0.6f;        // of the height
const Vec2 kClampBParked(0.1f, -0.4f);  // of the design size
constexpr float kScissorsGone = -1.3f;  // of the window's width

}  // namespace

// --- clamps

void PEX_NewBornScene::moveForcepSp(KLTouchableSprite* clamp) {
    // Runs for each drag step of a clamp. didMoveSprite passes in just the two clamps, and an
    // index other than kClampA is taken as clamp B. Clamp A aims at prompt slot 0, clamp B at slot
    // 2.
    const int i = indexOf(clamp);
    const bool first = i == kClampA;
    TOV_PromptSp* target = _prompts[first ? 0 : 2].get();
    // _busy refuses a second hit until afterToolMoveComplate clears it, so one placing raises
    // _useCounts once, however many drag steps follow.
    if (_busy[i] || !hitsPrompt(clamp, target)) return;
    clamp->setTouchEnabled(false);
    _busy[i] = true;
    _useCounts[i] += 1;
    Size c = clamp->getContentSize();
    Vec2 p = target->getPosition();
    Vec2 onTarget;
    float turn;
    if (first) {
        // With the prompt at (200, 168) and a clamp picture of 100 by 100, x is 0.75 * 200 + 100 =
        // 250 and y is 168 - 38 = 130, in the space of the prompt's parent.
        onTarget = Vec2(kClampAX * p.x + c.width, p.y - kClampADrop * c.height);
        turn = kClampATurn;
    } else {
        // The count was raised just above: clamp B's first hit gives 1, the boy, and its second
        // gives 2, the girl.
        const bool girl = _useCounts[i] >= 2;
        onTarget = Vec2(kClampAX * p.x + (girl ? kClampBGirlRight : 1.0f) * c.width, p.y + kClampBRise * c.height);
        turn = kClampBTurn[girl ? kGirl : kBoy];
    }
    // The prompt hangs on a baby or a cord and the clamp on another node, so the goal passes
    // through world space into the clamp's parent, where MoveTo works.
    Vec2 to = clamp->getParent()->convertToNodeSpace(target->getParent()->convertToWorldSpace(onTarget));
    clamp->runAction(
        Sequence::create(Spawn::create(RotateTo::create(kMoveSeconds, turn), MoveTo::create(kMoveSeconds, to)),
                         CallFuncN::create(this, &PEX_NewBornScene::afterMoveToTarget)));
    // Must stay last: it removes the prompt and empties the slot, after which target may no longer
    // be valid.
    changePrompt(0, target);
}

void PEX_NewBornScene::afterClampPlaced(Node* node) {
    const int i = indexOf(node);
    if (i != kClampA && i != kClampB) return;
    KLTouchableSprite* clamp = getTool(i);
    const bool first = i == kClampA;
    setPicture(clamp, first ? "niezi2_1_1.png" : "niezi1_1_1.png");
    clamp->setScale(kPlacedScale);
    Sprite* jaw = picture(first ? "niezi2_2_1.png" : "niezi1_2_1.png");
    Size c = clamp->getContentSize();
    jaw->setPosition(c.width / 2, c.height / 2);
    clamp->addChild(jaw, kJawZ);
    // The jaw is centred on the clamp first to get its spot on screen, then handed to the cord.
    // Its rotation is set after that, so the angle is relative to the cord.
    moveKeepingPlace(jaw, cordPiece(_currentBaby, 1), kJawZ);
    if (first) {
        _jawA = jaw;
        jaw->setRotation(kJawATurn);
        // Clamp B waits out of view until clamp A is on: at its start spot for the boy, and where
        // the fallen cord left it for the girl. This one move serves both.
        KLTouchableSprite* clampB = getTool(kClampB);
        clampB->runAction(Sequence::create(MoveTo::create(kMoveSeconds, _homeSpots[kClampB]),
                                           CallFuncN::create(this, &PEX_NewBornScene::setToolTouchEnable)));
        showPrompt(kClampB);
    } else {
        _jawB = jaw;
        jaw->setRotation(kJawBTurn[_currentBaby]);
        clamp->setRotation(kClampBRest[_currentBaby]);
    }
    // Lights up the next tool: clamp A brings on clamp B through flag 2, clamp B the scissors
    // through flag 3. onTouchBegan wants both flags before it tries a cut.
    afterMovetooTarget(clamp);
}

// --- scissors

void PEX_NewBornScene::moveScissorSp(KLTouchableSprite* scissors) {
    TOV_PromptSp* target = _prompts[1].get();
    // _cutCount is 0 for the boy and 1 for the girl and indexes kScissorsTurn below, so 2 has to
    // stop here. No busy flag is used: the first hit empties slot 1, and hitsPrompt is false for
    // an empty slot.
    if (_cutCount > 1 || !hitsPrompt(scissors, target)) return;
    scissors->setTouchEnabled(false);
    Vec2 p = target->getPosition();
    Vec2 onTarget = _cutCount == 0 ? Vec2(p.x, p.y - kScissorsBoyDrop * scissors->getContentSize().height)
                                   : Vec2(p.x + kScissorsGirlRight * target->getContentSize().width,
                                          p.y - kScissorsGirlDrop * target->getContentSize().height);
    Vec2 to = scissors->getParent()->convertToNodeSpace(target->getParent()->convertToWorldSpace(onTarget));
    scissors->runAction(Sequence::create(
        Spawn::create(RotateTo::create(kMoveSeconds, kScissorsTurn[_cutCount]), MoveTo::create(kMoveSeconds, to)),
        CallFuncN::create(this, &PEX_NewBornScene::afterMoveToTarget)));
    changePrompt(0, target);
}

void PEX_NewBornScene::afterScissorsPlaced(Node* node) {
    KLTouchableSprite* scissors = getTool(kScissors);
    if (node != scissors) return;
    scissors->setScale(kPlacedScale);
    _toolLayer->reorderChild(scissors, kPlacedScissorsZ);
    if (_lowerBlade) {
        moveKeepingPlace(_lowerBlade.get(), cordPiece(_currentBaby, 2), kJawZ);
        // The boy's blade is mirrored; afterCutNavel sets the scale back to 1 for the ride to the
        // tray.
        if (_cutCount == 0) _lowerBlade->setScaleX(-1);
        _lowerBlade->setRotation(kBladeTurn[_cutCount == 0 ? kBoy : kGirl]);
    }
    showPrompt(kTapPromptKind);
}

// The tap that cuts: both clamps on the cord and the tap prompt on the scissors.
bool PEX_NewBornScene::cutNavel(const Vec2& point) {
    KLTouchableSprite* scissors = getTool(kScissors);
    // The point and the box are both in the tool layer's space. The tap prompt exists only between
    // placing and cutting, so a second tap on the falling scissors fails here and onTouchBegan
    // goes on to its towel check.
    if (!_tapPrompt || !scissors || !scissors->getBoundingBox().containsPoint(point)) return false;
    const int baby = _cutCount;
    if (baby > kGirl) return false;
    _cutCount += 1;
    AudioEngine::getInstance().playEffect(kCutSound, false, 1, 0, 1);
    // Empties the slot before the loop strips the scissors of their children. A slot left filled
    // would keep showPrompt from making the girl's tap prompt.
    changePrompt(0, _tapPrompt.get());
    Sprite* piece = cordPiece(baby, 2);
    struct Part {
        Node* node;
        int z;
        bool scissorsTurn;
    };
    // The jaws and the blade already hang on the cord pieces, so stripping the tools of their
    // children does not detach them. All six parts end up on the falling piece, and the single
    // MoveTo below carries them down.
    const Part parts[] = {{getTool(kClampA), kOnCordZ, false}, {_jawA.get(), kJawZ, false},
                          {getTool(kClampB), kOnCordZ, false}, {_jawB.get(), kJawZ, false},
                          {scissors, kOnCordZ, true},          {_lowerBlade.get(), kJawZ, true}};
    for (const Part& part : parts) {
        if (!part.node) continue;
        part.node->removeAllChildrenWithCleanup(true);
        moveKeepingPlace(part.node, piece, part.z);
        if (part.scissorsTurn) {
            part.node->setRotation(kFallenTurn);
        } else {
            part.node->setRotation(0);
            part.node->setScale(1);
        }
    }
    piece->runAction(
        Sequence::create(MoveTo::create(kMoveSeconds, Vec2(piece->getPositionX(), kFallTo * _designSize.height)),
                         CallFuncN::create(this, &PEX_NewBornScene::afterCutNavel)));
    return true;
}

// The tools come back into the tool layer, still below the screen. Clamp A's return starts before
// the scissors' so that its call-back runs first when both end in the same frame.
void PEX_NewBornScene::afterCutNavel(Node*) {
    KLTouchableSprite* clampA = getTool(kClampA);
    KLTouchableSprite* clampB = getTool(kClampB);
    KLTouchableSprite* scissors = getTool(kScissors);
    auto backWithPart = [this](Node* tool, int z, Node* part) {
        moveKeepingPlace(tool, _toolLayer, z);
        tool->setRotation(0);
        if (!part) return;
        moveKeepingPlace(part, tool, kJawZ);
        part->setRotation(0);
    };
    backWithPart(clampA, kBackInTrayZ, _jawA.get());
    // cutNavel raised the count before the fall, so 1 means the boy's cord has just gone. Clamp B
    // gets no move in this branch: it stays below until clamp A is on the girl.
    if (_cutCount == 1) {
        backWithPart(clampB, kBackInTrayZ, nullptr);
        // The boy's jaw B falls away with his cord; the girl's clamp B gets a new one.
        if (_jawB) {
            _jawB->removeFromParentAndCleanup(true);
            _jawB = nullptr;
        }
        clampA->setScale(kPlacedScale);
        clampA->runAction(Sequence::create(MoveTo::create(kMoveSeconds, _homeSpots[kClampA]),
                                           CallFuncN::create(this, &PEX_NewBornScene::afterToolMoveComplate)));
    } else {
        backWithPart(clampB, kOnCordZ, _jawB.get());
        clampB->setScale(kPlacedScale);
        clampB->runAction(Sequence::create(
            MoveTo::create(kMoveSeconds, Vec2(kClampBParked.x * _designSize.width, kClampBParked.y * _designSize.height)),
            CallFuncN::create(this, &PEX_NewBornScene::afterToolMoveComplate)));
    }
    backWithPart(scissors, kBackInTrayZ, _lowerBlade.get());
    if (_lowerBlade) {
        Size s = scissors->getContentSize();
        _lowerBlade->setPosition(s.width / 2, s.height / 2);
        _lowerBlade->setScaleX(1);
    }
    scissors->runAction(Sequence::create(MoveTo::create(kMoveSeconds, _homeSpots[kScissors]),
                                         CallFuncN::create(this, &PEX_NewBornScene::afterToolMoveComplate)));
}

void PEX_NewBornScene::afterToolMoveComplate(Node* node) {
    KLTouchableSprite* clampA = getTool(kClampA);
    KLTouchableSprite* clampB = getTool(kClampB);
    switch (indexOf(node)) {
        case kClampA:
            _busy[kClampA] = false;
            spriteEndTexture(clampA);
            spriteEndTexture(clampB);
            clampA->setTouchEnabled(true);
            // Flag 2 is still set from the boy's placing, so this call changes nothing. Had the
            // scissors' call-back cleared it first, clamp B would light up now and not after clamp
            // A is on the girl.
            afterMovetooTarget(clampA);
            if (_jawA) {
                _jawA->removeFromParentAndCleanup(true);
                _jawA = nullptr;
            }
            _promptFlags[kClampB] = true;
            break;
        case kClampB:
            _busy[kClampB] = false;
            spriteEndTexture(clampB);
            clampB->setTouchEnabled(true);
            afterMovetooTarget(clampB);
            if (_jawB) {
                _jawB->removeFromParentAndCleanup(true);
                _jawB = nullptr;
            }
            break;
        case kScissors:
            _busy[kScissors] = false;
            _promptFlags[kScissors] = true;
            _busy[kClampA] = false;
            _busy[kClampB] = false;
            spriteEndTexture(node);
            if (_currentBaby == kBoy) {
                _currentBaby = kGirl;
                showPrompt(kClampA);
                playToolAnimation(clampA);
                // Cleared flags let the clamps light up their followers again for the girl, and
                // keep cutNavel out of reach until both clamps are on her cord.
                _stepFlags[2] = false;
                _stepFlags[3] = false;
            }
            if (_cutCount == 2) afterMovetooTarget(getTool(kScissors));
            break;
        case kTowelA:
        case kTowelB: calmAfterTowel(node); break;
        default: break;
    }
}

// Called twice in a stage: from babyAppear with no cut made, where the cloth's step lights up
// clamp A, and from the scissors' step after the second cut, where the tray changes over to gauze
// A and towel A.
void PEX_NewBornScene::moveTool() {
    if (_cutCount != 2) {
        afterMovetooTarget(getTool(kCloth));
        return;
    }
    KLTouchableSprite* scissors = getTool(kScissors);
    scissors->runAction(MoveTo::create(kMoveSeconds, Vec2(kScissorsGone * _windowSize.width, _homeSpots[kScissors].y)));
    getTool(kGauzeA)->runAction(MoveTo::create(kMoveSeconds, _homeSpots[kGauzeA]));
    getTool(kTowelA)->runAction(MoveTo::create(kMoveSeconds, _homeSpots[kTowelA]));
    setToolStatus(true, getTool(kGauzeA));
}
