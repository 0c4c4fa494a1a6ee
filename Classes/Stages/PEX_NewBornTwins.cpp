// The twins of the birth stage: they slide in crying, each with a repeating cry; a gauze on each
// cord stump, then a towel around each baby, the boy's first. A wrapped baby stops crying and
// blinks; the girl's wrap ends the stage.
#include "Stages/PEX_NewBornScene.h"

#include "MiniGameFrame/MiniGameGlobals.h"
#include "Stages/BirthStageKit.h"
#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace BirthStageKit;

namespace {

// This z-order counts within _toolLayer, while the ones below count within a baby's body, whose
// own picture lies between its negative and positive children. From the back: hand, towel, body,
// then face, cord pieces and wrap overlay, and the gauze on top.
constexpr int kBabiesZ = 12;
constexpr int kBodyZ = 1;
constexpr int kHandZ = -2;
constexpr int kPartZ = 2;
constexpr int kGauzeOnBodyZ = 3;
constexpr int kTowelOnBodyZ = -1;
constexpr int kWrapOverlayZ = 2;
constexpr float kBodyScale = 0.85f;
constexpr float kOutside = 1.5f;    // of the width, either side
constexpr float kArrivalY = 0.18f;  // of the height
constexpr float kRestY = 0.5f;
constexpr float kBoyX = 0.3f;
constexpr float kGirlX = 0.7f;
constexpr float kBoyHandX = 0.75f;  // of the body's width
constexpr float kGirlHandX = 0.35f;
const engine::Vec2 kFaceOffset(98, 241);  // x from the left, y down from the top
// Unlike kFaceOffset, the two cord places are used just as they stand, so their y counts up from
// the body's bottom edge.
const engine::Vec2 kStumpPlace(150, 248);
const engine::Vec2 kBoyCutPlace(252, 244);
constexpr float kGirlCryFrame = 0.2f;
constexpr float kBoyCryFrame = 0.3f;
constexpr float kBlinkFrame = 0.2f;
constexpr float kWrapFrame = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kGauzeScale = 0.8f;
constexpr float kGauzeRight = 0.3f;  // of the gauze's width, from the stump
constexpr float kGauzeDown = 0.27f;  // of its height
constexpr float kTowelAScale = 0.8f;
constexpr float kTowelBScale = 1.0f;
constexpr int kShortestBlink = 2;
constexpr int kLongestBlink = 3;

unsigned playCry() { return AudioEngine::getInstance().playEffect(PEX_NewBornScene::kCrySound, false, 1, 0, 1); }

}  // namespace

void PEX_NewBornScene::initBabyBody() {
    // The twins are built once. A second pass would add another pair and point the face and cord
    // fields at the new sprites, leaving the first pair on the layer.
    if (_babies) return;
    _babies = Node::create();
    _babies->setAnchorPoint(Vec2::ZERO);
    _babies->setPosition(Vec2::ZERO);
    _toolLayer->addChild(_babies, kBabiesZ);
    const float W = _designSize.width, H = _designSize.height;

    _boyBody = picture("body_boy_1.png");
    _boyBody->setScale(kBodyScale);
    // With a design width of 1000 the boy goes from x -1500 to 300 and the girl from 1500 to 700,
    // while both rise from 0.18 to 0.5 of the height in the same 0.3 s.
    _boyBody->setPosition(-kOutside * W, kArrivalY * H);
    _babies->addChild(_boyBody, kBodyZ);
    _boyBody->runAction(MoveTo::create(kMoveSeconds, Vec2(kBoyX * W, kRestY * H)));

    _girlBody = picture("body_girl_1.png");
    _girlBody->setScale(kBodyScale);
    _girlBody->setPosition(kOutside * W, kArrivalY * H);
    _babies->addChild(_girlBody, kBodyZ);
    _girlBody->runAction(MoveTo::create(kMoveSeconds, Vec2(kGirlX * W, kRestY * H)));

    const Size boy = _boyBody->getContentSize(), girl = _girlBody->getContentSize();
    Sprite* boyHand = picture("shou.png");
    // The right edge is the anchor, so that edge comes to rest at 0.75 of the body's width. The
    // hand is a child of the body: its positions are in body units, and its slide adds to the
    // body's own.
    boyHand->setAnchorPoint(Vec2(1, 0.5f));
    boyHand->setPosition(-kOutside * W, boy.height / 2);
    _boyBody->addChild(boyHand, kHandZ);
    boyHand->runAction(MoveTo::create(kMoveSeconds, Vec2(kBoyHandX * boy.width, boy.height / 2)));

    Sprite* girlHand = picture("shou.png");
    girlHand->setAnchorPoint(Vec2(1, 0.5f));
    // A scale of -1 flips both axes about the anchor, so the girl's hand reaches to the right from
    // 0.35 of her width, where the boy's reaches to the left from 0.75.
    girlHand->setScale(-1);
    girlHand->setPosition(kOutside * W, girl.height / 2);
    _girlBody->addChild(girlHand, kHandZ);
    girlHand->runAction(MoveTo::create(kMoveSeconds, Vec2(kGirlHandX * girl.width, girl.height / 2)));

    auto part = [](Sprite* body, const char* file, const Vec2& anchor, const Vec2& at) {
        Sprite* s = picture(file);
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        body->addChild(s, kPartZ);
        return s;
    };
    // The offset is measured down from the top and the position up from the bottom: on a body 600
    // high the face's lower left corner lands at (98, 600 - 241 = 359).
    _boyFace = part(_boyBody, "body_boy_bqk_1.png", Vec2::ZERO, Vec2(kFaceOffset.x, boy.height - kFaceOffset.y));
    _boyCord1 = part(_boyBody, "delivery_tool_qd_1.png", Vec2(0, 1), kStumpPlace);
    _boyCord2 = part(_boyBody, "delivery_tool_qd_2.png", Vec2(0, 1), kBoyCutPlace);
    // Mirrored about its left edge, the piece extends to the left of x 252, back towards the stump
    // at x 150. The girl's second piece is not mirrored and starts at the stump's own place.
    _boyCord2->setScaleX(-1);
    _girlFace = part(_girlBody, "body_girl_bqk_1.png", Vec2::ZERO, Vec2(kFaceOffset.x, girl.height - kFaceOffset.y));
    _girlCord1 = part(_girlBody, "delivery_tool_qd_1.png", Vec2(0, 1), kStumpPlace);
    _girlCord2 = part(_girlBody, "delivery_tool_qd_2.png", Vec2(0, 1), kStumpPlace);
    initIll();

    // The girl's face goes with series A here; the boy's face and series B wait for playBoyKu.
    // Each series plays one cry directly and leaves the later ones to its schedule.
    playDaKuAnimation(false);
    _crySeriesA = playCry();
    _cryingA = true;
    schedule(&PEX_NewBornScene::scheduleDaKuSound, kCryRepeatA);
}

void PEX_NewBornScene::playBoyKu() {
    playDaKuAnimation(true);
    _crySeriesB = playCry();
    _cryingB = true;
    schedule(&PEX_NewBornScene::scheduleDaKuSound2, kCryRepeatB);
}

void PEX_NewBornScene::playDaKuAnimation(bool boy) {
    Sprite* face = boy ? _boyFace : _girlFace;
    // There is no face until initBabyBody has run.
    if (!face) return;
    Animate* crying =
        boy ? frames({"body_boy_bqk_2.png", "body_boy_bqk_3.png", "body_boy_bqk_4.png", "body_boy_bqk_5.png"},
                     kBoyCryFrame)
            : frames({"body_girl_bqk_2.png", "body_girl_bqk_3.png", "body_girl_bqk_4.png", "body_girl_bqk_5.png"},
                     kGirlCryFrame);
    // The loop has no end of its own. playZhaYanAnimation has to stop the face's actions before a
    // blink can hold the picture.
    face->runAction(RepeatForever::create(crying));
}

// A repeat does not stop the play before it: the cries overlap.
void PEX_NewBornScene::scheduleDaKuSound(float) { _crySeriesA = playCry(); }

void PEX_NewBornScene::scheduleDaKuSound2(float) { _crySeriesB = playCry(); }

// Series A is the one started with the twins, series B the boy's, 0.3 s later.
void PEX_NewBornScene::stopCrySeries(bool seriesA) {
    // The id is that of the latest cry, since each repeat overwrites it; an earlier cry that still
    // overlaps plays out. The unschedule below is needed as well, or the next repeat would start
    // the series again.
    AudioEngine::getInstance().stopEffect(seriesA ? _crySeriesA : _crySeriesB);
    if (seriesA) {
        unschedule(&PEX_NewBornScene::scheduleDaKuSound);
        _cryingA = false;
    } else {
        unschedule(&PEX_NewBornScene::scheduleDaKuSound2);
        _cryingB = false;
    }
}

bool PEX_NewBornScene::isCryingSeriesOn(bool seriesA) const { return seriesA ? _cryingA : _cryingB; }

// Plays a single blink; the repeat comes from the schedule set in calmAfterTowel, which also calls
// this directly. Three pictures at 0.2 s take 0.6 s, well within the shortest interval of 2 s, so
// one blink ends before the next begins.
void PEX_NewBornScene::playZhaYanAnimation(float) {
    Sprite* face = _calmBoy ? _boyFace : _girlFace;
    if (!face) return;
    face->stopAllActions();
    // From the second blink on, the series is already off and this changes no state.
    stopCrySeries(_calmBoy);
    face->runAction(_calmBoy
                        ? frames({"body_boy_bqzy_1.png", "body_boy_bqzy_2.png", "body_boy_bqzy_3.png"}, kBlinkFrame)
                        : frames({"body_girl_bqzy_1.png", "body_girl_bqzy_2.png", "body_girl_bqzy_3.png"}, kBlinkFrame));
}

// --- gauzes

void PEX_NewBornScene::moveEtamineSp(KLTouchableSprite* gauze) {
    const int i = indexOf(gauze);
    const bool boy = i == kGauzeA;
    // The gauze count sets the order: at 0 just gauze A passes, at 1 just gauze B, and from 2 on
    // neither. The busy flag covers the time between the drop and afterGauzePlaced, when the count
    // has not gone up yet.
    if ((_gauzeCount == 0 && !boy) || (_gauzeCount == 1 && boy) || _gauzeCount > 1 || _busy[i]) return;
    TOV_PromptSp* target = _prompts[boy ? 1 : 2].get();
    if (!hitsPrompt(gauze, target)) return;
    _busy[i] = true;
    gauze->setTouchEnabled(false);
    Sprite* body = boy ? _boyBody : _girlBody;
    Sprite* stump = boy ? _boyCord1 : _girlCord1;
    Size g = gauze->getContentSize();
    // The stump is a child of the body, so this sum is in body units. A gauze of 100 by 100 gives
    // (150 + 30, 248 - 27) = (180, 221).
    Vec2 onBody = stump->getPosition() + Vec2(kGauzeRight * g.width, -kGauzeDown * g.height);
    // The gauze still belongs to its old parent during the move, so the spot goes through world
    // space, which takes in the body's position and its 0.85 scale.
    Vec2 to = gauze->getParent()->convertToNodeSpace(body->convertToWorldSpace(onBody));
    gauze->runAction(
        Sequence::create(Spawn::create(MoveTo::create(kMoveSeconds, to), ScaleTo::create(kMoveSeconds, kGauzeScale)),
                         CallFuncN::create(this, &PEX_NewBornScene::afterMoveToTarget)));
    changePrompt(0, target);
}

void PEX_NewBornScene::afterGauzePlaced(Node* node) {
    const int i = indexOf(node);
    if (i != kGauzeA && i != kGauzeB) return;
    KLTouchableSprite* gauze = getTool(i);
    _gauzeCount += 1;
    gauze->removeAllChildrenWithCleanup(true);
    // From here on the gauze is the baby's child and no longer the tray's, but getTool still finds
    // it, as calmAfterTowel relies on to fade it.
    moveKeepingPlace(gauze, i == kGauzeA ? _boyBody : _girlBody, kGauzeOnBodyZ);
    _busy[i] = false;
    // Gauze B comes to its home spot once the boy's gauze is on, which matches the order checked
    // in moveEtamineSp. Gauze B itself closes the step.
    if (i == kGauzeA) getTool(kGauzeB)->runAction(MoveTo::create(kMoveSeconds, _homeSpots[kGauzeB]));
    else afterMovetooTarget(gauze);
}

// --- towels

void PEX_NewBornScene::moveBathTowelSp(KLTouchableSprite* towel) {
    const int i = indexOf(towel);
    const bool boy = i == kTowelA;
    // At a count of 0 the towel must be A, at 1 it must be B, and at 2 both are turned away.
    if (_towelCount > 1 || (_towelCount == 0) != boy) return;
    if (boy ? _boyWrapped : _girlWrapped) return;
    TOV_PromptSp* target = _prompts[boy ? 1 : 2].get();
    if (!hitsPrompt(towel, target)) return;
    // Set at the drop because the wrap pictures, the overlay and the blink all choose their baby
    // by this flag rather than by the towel.
    _calmBoy = boy;
    towel->setTouchEnabled(false);
    Sprite* body = boy ? _boyBody : _girlBody;
    Size b = body->getContentSize();
    Vec2 to = towel->getParent()->convertToNodeSpace(body->convertToWorldSpace(Vec2(b.width / 2, b.height / 2)));
    towel->runAction(Sequence::create(MoveTo::create(kMoveSeconds, to),
                                      CallFuncN::create(this, &PEX_NewBornScene::afterMoveToTarget)));
    changePrompt(0, target);
}

void PEX_NewBornScene::afterTowelPlaced(Node* node) {
    const int i = indexOf(node);
    if (i != kTowelA && i != kTowelB) return;
    const bool boy = i == kTowelA;
    KLTouchableSprite* towel = getTool(i);
    (boy ? _boyWrapped : _girlWrapped) = true;
    _towelCount += 1;
    towel->removeChildByTag(kTowelSparkleTag, true);
    setPicture(towel, _calmBoy ? "fm_tool_gb_1.png" : "scjm_tool_bgb_6.png");
    moveKeepingPlace(towel, boy ? _boyBody : _girlBody, kTowelOnBodyZ);
    // The scale is set after the change of parent and multiplies with the body's 0.85: towel A
    // shows at 0.8 x 0.85 = 0.68, towel B at 0.85.
    towel->setScale(boy ? kTowelAScale : kTowelBScale);
    playBathTowelAnimation(towel);
    afterToolMoveComplate(towel);
}

void PEX_NewBornScene::playBathTowelAnimation(Node* node) {
    auto* towel = dynamic_cast<Sprite*>(node);
    if (!towel) return;
    Sprite* body = _calmBoy ? _boyBody : _girlBody;
    Size b = body->getContentSize();
    Sprite* overlay = picture(_calmBoy ? "fm_tool_gb_2.png" : "scjm_tool_bgb_7.png");
    overlay->setPosition(b.width / 2, b.height / 2);
    overlay->setScale(_calmBoy ? kTowelAScale : kTowelBScale);
    // The towel lies behind the body and this overlay in front, so the baby appears between two
    // layers of cloth. The face and cord pieces share this z-order but were added earlier, so the
    // overlay is drawn over them.
    body->addChild(overlay, kWrapOverlayZ);
    if (_calmBoy) {
        towel->runAction(frames({"fm_tool_gb_1.png", "fm_tool_gb_3.png", "fm_tool_gb_5.png"}, kWrapFrame));
        // The overlay waits one frame so that its second picture comes up with the towel's third,
        // 0.4 s after the start.
        overlay->runAction(Sequence::create(DelayTime::create(kWrapFrame),
                                            frames({"fm_tool_gb_2.png", "fm_tool_gb_4.png"}, kWrapFrame)));
    } else {
        towel->runAction(frames({"scjm_tool_bgb_6.png", "scjm_tool_bgb_8.png", "scjm_tool_bgb_10.png"}, kWrapFrame));
        overlay->runAction(Sequence::create(DelayTime::create(kWrapFrame),
                                            frames({"scjm_tool_bgb_7.png", "scjm_tool_bgb_9.png"}, kWrapFrame)));
    }
}

// One blink schedule: scheduling it again replaces its interval.
void PEX_NewBornScene::calmAfterTowel(Node* node) {
    const int i = indexOf(node);
    const bool boy = i == kTowelA;
    Sprite* stump = boy ? _boyCord1 : _girlCord1;
    stump->runAction(FadeOut::create(kFadeSeconds));
    // The gauze has a higher z-order than the wrap overlay and would show on top of the towel if
    // it did not fade.
    getTool(boy ? kGauzeA : kGauzeB)->runAction(FadeOut::create(kFadeSeconds));
    setPicture(boy ? _boyFace : _girlFace, boy ? "body_boy_bqzy_1.png" : "body_girl_bqzy_1.png");
    stopCrySeries(boy);
    playZhaYanAnimation(0);
    _blinkInterval = float(createRandomInt(kShortestBlink, kLongestBlink));
    // The schedule carries no baby of its own: each blink reads _calmBoy, so once the girl's towel
    // is dropped the blinks go to her face.
    schedule(&PEX_NewBornScene::playZhaYanAnimation, _blinkInterval);
    _busy[i] = false;
    if (boy) {
        _promptFlags[i] = true;
        getTool(kTowelB)->runAction(MoveTo::create(kMoveSeconds, _homeSpots[kTowelB]));
    } else {
        afterMovetooTarget(getTool(kTowelB));
    }
}

// --- members no screen calls

void PEX_NewBornScene::delegentDiAnimation(Node* node) {
    if (node) node->setVisible(true);
}

// Plays one beat directly and the rest every 1.3 s; _heartbeatA holds the id of the newest one.
void PEX_NewBornScene::playXinTiaoSound() {
    _heartbeatA = AudioEngine::getInstance().playEffect(kHeartbeatSound);
    schedule(&PEX_NewBornScene::scheduleXinDianSound2, kHeartbeatRepeat);
}

void PEX_NewBornScene::scheduleXinDianSound2(float) {
    _heartbeatA = AudioEngine::getInstance().playEffect(kHeartbeatSound);
}

void PEX_NewBornScene::scheduleXinDianSound(float) {
    _heartbeatB = AudioEngine::getInstance().playEffect(kHeartbeatSound);
}

// Takes the boy's face whatever _calmBoy holds, and ends series A, the one tied to his towel.
void PEX_NewBornScene::playBoyZhaYanAnimation(float) {
    if (!_boyFace) return;
    _boyFace->stopAllActions();
    stopCrySeries(true);
    _boyFace->runAction(frames({"boy_face1_1.png", "boy_face1_2.png", "boy_face1_1.png"}, kBlinkFrame));
}
