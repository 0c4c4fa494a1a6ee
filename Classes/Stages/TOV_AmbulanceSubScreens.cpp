// The ambulance stage's three sub-screens: the drip pop-up, the two heart-monitor panels and the
// thermometer readout.
#include <cstdio>

#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_AmbulanceScene.h"
#include "Story/StoryKit.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

constexpr int kBoardZ = 1;
constexpr int kArmZ = 1;
constexpr int kMarkZ = 3;
constexpr int kPopUpTrayZ = 2;
constexpr int kPopUpToolZ = 3;
constexpr int kTubeZ = 2;
constexpr int kPopUpArrowZ = 6;
constexpr int kPanelZ = 10;

constexpr const char* kBoard = "jhc_tool_hs_sy.png";
constexpr const char* kArm = "jhc_s_1.png";
constexpr const char* kSwabMark = "mianqianca.png";
constexpr const char* kPopUpTray = "jhc_tool_hs_pz.png";
constexpr const char* kPopUpArrow = "tool_tip.png";
constexpr const char* kTube = "jhc_tool_hs_syg.png";
constexpr const char* kPanel = "jhc_tool_hs_txjcy_1.png";
constexpr const char* kTracePicture = "jhc_tool_hs_txjcy_2.png";
constexpr const char* kThermometerBoard = "zgbb_tool_sz_10.png";
constexpr const char* kDigitPrefix = "zgbb_tool_sz_";
constexpr const char* kPointPicture = "zgbb_tool_sz_d.png";

// The two halves of home use different units: in a 640-point window an x of 0.46 becomes 294.4,
// while y is used as it stands.
struct PopUpTool {
    int tag;
    const char* picture;
    Vec2 anchor;
    Vec2 home;  // x of the window's width, y in points
};
// Row order is the order of use: tx_toolMoveBackDesk frees the tool at i + 1, and kSwabIndex and
// kNeedleIndex name rows by position, so rows and constants must change together. With its anchor
// on the top edge, the swab meets the mark with its upper end, not its middle.
const PopUpTool kPopUpTray_[TOV_AmbulanceScene::kPopUpToolCount] = {
    {TOV_AmbulanceScene::kSwabTag, "jhc_hs_ym.png", Vec2(0.5f, 1), Vec2(0.25f, 200)},
    {TOV_AmbulanceScene::kNeedleTag, "jhc_xzt_zt.png", Vec2(0.5f, 1), Vec2(0.46f, 150)},
    {TOV_AmbulanceScene::kTapeTag, "jhc_tool_hs_jd.png", Vec2(0.5f, 0.5f), Vec2(0.7f, 50)},
};
constexpr int kSwabIndex = 0;
constexpr int kNeedleIndex = 1;

constexpr uint8_t kDimOpacity = 100;
constexpr float kDimSeconds = 0.2f;
const Vec2 kArmPlace(298, 307);  // y counted down from the board's top
const Vec2 kMarkPlace(120, 296);
constexpr uint8_t kArrowDim = 100;
constexpr float kArrowFadeSeconds = 0.5f;
constexpr float kMarkWait = 0.3f;
constexpr float kMarkFadeSeconds = 1.0f;
constexpr float kToSpotSeconds = 0.2f;
// The scrub is this step, twice the step backwards, then the step again: +20, -40, +20 adds up to
// 0, so the swab ends on the mark before it goes home.
const Vec2 kScrub(20, 20);
constexpr float kScrubSeconds = 0.3f;
constexpr float kScrubBackSeconds = 0.5f;
const Vec2 kTubeAnchor(12.0f / 29.0f, 1);
constexpr float kTubeFadeSeconds = 0.2f;
constexpr float kNeedleWait = 0.4f;
constexpr float kTapeScale = 0.8f;
constexpr float kTapeScaleSeconds = 0.3f;
constexpr float kTapeHold = 1.0f;
const Color3B kGrey(50, 50, 50);

constexpr float kPanelY = 0.7f;  // of the window's height
constexpr float kPanelSlideSeconds = 0.1f;
const Vec2 kTracePlace(40, 118);

constexpr float kBoardY = 0.25f;  // of the window's height
constexpr float kBoardSlideSeconds = 0.2f;
constexpr int kFirstTemperature = 94;
constexpr int kTemperatureSpread = 3;
constexpr float kBigRise = 0.4f;
constexpr float kSmallRise = 0.3f;
constexpr float kBigNudge = 0.2f;
constexpr float kSmallNudge = 0.1f;
constexpr float kEvenChance = 0.5f;
constexpr float kBoardHold = 0.6f;
constexpr float kLabelX = 1 / 28.8f;  // of the board's width
constexpr float kLabelY = 0.55f;      // of the board's height
constexpr float kLabelScale = 0.7f;
constexpr float kLabelSpace = -10;

}  // namespace

// --- the drip pop-up

void TOV_AmbulanceScene::ShowDiaoZhengPop() {
    const float W = _winSize.width, H = _winSize.height;
    _popUpOpen = true;
    // Disabled for as long as the pop-up is open; closeDripPopUp enables it again.
    if (_giftItem) _giftItem->setEnabled(false);
    _popUpDone.clear();
    _popUpHomes.clear();
    _popUpTools.clear();
    _popUpNodes.clear();
    _popUpBusy = false;
    _popUpIndex = -1;

    LayerColor* dim = blackLayer();
    _popUpLayer->addChild(dim);
    dim->runAction(FadeTo::create(kDimSeconds, kDimOpacity));
    _popUpNodes.pushBack(dim);

    _popUpBoard = Sprite::create(kBoard);
    if (_popUpBoard) {
        _popUpBoard->setPosition(W / 2, H / 2);
        _popUpLayer->addChild(_popUpBoard, kBoardZ);
        _arm = Sprite::create(kArm);
        if (_arm) {
            // The arm is a child of the board, so its y is turned round against the board's
            // height: on a board 700 high, 700 - 307 gives 393.
            _arm->setPosition(kArmPlace.x, _popUpBoard->getContentSize().height - kArmPlace.y);
            _popUpBoard->addChild(_arm, kArmZ);
            _swabMark = Sprite::create(kSwabMark);
            if (_swabMark) {
                _swabMark->setPosition(kMarkPlace);
                // Invisible until popUpHit fades it in under the swab, yet its position already
                // serves as the target for the tools.
                _swabMark->setOpacity(0);
                _arm->addChild(_swabMark, kMarkZ);
            }
        }
    }
    if (Sprite* tray = Sprite::create(kPopUpTray)) {
        tray->setPosition(W / 2, tray->getContentSize().height / 2);
        _popUpLayer->addChild(tray, kPopUpTrayZ);
        _popUpNodes.pushBack(tray);
    }
    for (const PopUpTool& t : kPopUpTray_) {
        KLTouchableSprite* tool = KLTouchableSprite::create(t.picture);
        if (!tool) continue;
        tool->setDelegate(this);
        _popUpLayer->addChild(tool, kPopUpToolZ);
        tool->setAnchorPoint(t.anchor);
        tool->setTag(t.tag);
        // Only the swab can be dragged at first. The other two stay grey and locked until the tool
        // before them has come back through tx_toolMoveBackDesk.
        tool->setTouchEnabled(t.tag == kSwabTag);
        Vec2 home(t.home.x * W, t.home.y);
        tool->setPosition(home);
        // Home and tool are pushed in the same pass, so one index finds both; a picture that fails
        // to load adds to neither list.
        _popUpHomes.push_back(home);
        _popUpTools.pushBack(tool);
        _popUpNodes.pushBack(tool);
        if (t.tag != kSwabTag) tool->setColor(kGrey);
    }
    // Sized from the tools really made, hence after the loop, so _popUpDone has one flag for each
    // entry of _popUpTools.
    _popUpDone.assign(_popUpTools.size(), false);
    if (_arm && _swabMark) {
        _popUpArrow = Sprite::create(kPopUpArrow);
        if (_popUpArrow) {
            // Mark and arrow are both children of the arm, so the position can be copied without
            // conversion.
            _popUpArrow->setPosition(_swabMark->getPosition());
            _popUpArrow->setOpacity(kArrowDim);
            _arm->addChild(_popUpArrow, kPopUpArrowZ);
            _popUpArrow->runAction(RepeatForever::create(Sequence::create(
                FadeTo::create(kArrowFadeSeconds, 255), FadeTo::create(kArrowFadeSeconds, kArrowDim))));
            // The blink is already running while the arrow is hidden, so showing it takes no more
            // than setVisible.
            _popUpArrow->setVisible(false);
        }
    }
    if (KLTouchableSprite* swab = getPopUpTool(kSwabTag)) playToolAnimation(swab);
}

// Searches by tag, not by index, and returns null when that tool's picture could not be loaded.
KLTouchableSprite* TOV_AmbulanceScene::getPopUpTool(int tag) const {
    for (KLTouchableSprite* t : _popUpTools)
        if (t->getTag() == tag) return t;
    return nullptr;
}

// Applies the tool at the mark and leaves the follow-up to tx_toolMoveBackDesk, which ends each of
// the three sequences. It needs _arm, _swabMark and _popUpArrow to exist and index to be a valid
// place in _popUpTools.
void TOV_AmbulanceScene::popUpHit(KLTouchableSprite* tool, int index) {
    tool->setTouchEnabled(false);
    _popUpBusy = true;
    _popUpArrow->setVisible(false);
    _popUpIndex = index;
    // Set before the animation starts, because tx_toolMoveBackDesk reads it at the end: a false
    // flag there would hand the same tool back instead of freeing the next.
    _popUpDone[index] = true;
    // The mark's position is in the arm's space and the tool moves in its parent's, so the point
    // goes through world space.
    Vec2 spot = tool->getParent()->convertToNodeSpace(_arm->convertToWorldSpace(_swabMark->getPosition()));
    if (index == kSwabIndex) {
        // The mark is fully visible after 0.3 + 1.0 = 1.3 seconds, just as the swab ends its scrub
        // at 0.2 + 0.3 + 0.5 + 0.3 and turns home.
        _swabMark->runAction(Sequence::create(DelayTime::create(kMarkWait), FadeIn::create(kMarkFadeSeconds)));
        tool->runAction(Sequence::create(MoveTo::create(kToSpotSeconds, spot), MoveBy::create(kScrubSeconds, kScrub),
                                         MoveBy::create(kScrubBackSeconds, Vec2(-2 * kScrub.x, -2 * kScrub.y)),
                                         MoveBy::create(kScrubSeconds, kScrub),
                                         MoveTo::create(kToSpotSeconds, _popUpHomes[index]),
                                         CallFuncN::create(this, &TOV_AmbulanceScene::tx_toolMoveBackDesk)));
    } else if (index == kNeedleIndex) {
        // The needle does not travel: it is hidden and the tube fades in on the arm instead. The
        // hidden sprite still runs the 0.4 second wait below, which outlasts the 0.2 second fade
        // before the tape is freed.
        tool->setVisible(false);
        if (Sprite* tube = Sprite::create(kTube)) {
            tube->setAnchorPoint(kTubeAnchor);
            tube->setPosition(_swabMark->getPosition());
            tube->setOpacity(0);
            _arm->addChild(tube, kTubeZ);
            tube->runAction(FadeTo::create(kTubeFadeSeconds, 255));
        }
        tool->runAction(Sequence::create(DelayTime::create(kNeedleWait),
                                         CallFuncN::create(this, &TOV_AmbulanceScene::tx_toolMoveBackDesk)));
    } else {
        // The tape does not go home. It stays on the mark, and after 0.2 + 0.3 + 1.0 = 1.5 seconds
        // the callback closes the whole pop-up.
        tool->runAction(Sequence::create(MoveTo::create(kToSpotSeconds, spot),
                                         ScaleTo::create(kTapeScaleSeconds, kTapeScale), DelayTime::create(kTapeHold),
                                         CallFuncN::create(this, &TOV_AmbulanceScene::tx_toolMoveBackDesk)));
    }
}

// Ends a tool's move and picks one of three outcomes: a tool that was not applied can be dragged
// again, an applied one frees its successor, and the last one closes the pop-up.
void TOV_AmbulanceScene::tx_toolMoveBackDesk(Node* node) {
    _popUpBusy = false;
    _popUpIndex = -1;
    int i = indexOf(_popUpTools, node);
    if (i < 0) return;
    KLTouchableSprite* tool = _popUpTools.at(i);
    if (!_popUpDone[i]) {
        tool->setTouchEnabled(true);
        return;
    }
    tool->setTouchEnabled(false);
    if (size_t(i) + 1 < _popUpTools.size()) {
        KLTouchableSprite* next = _popUpTools.at(i + 1);
        playToolAnimation(next);
        next->setTouchEnabled(true);
        next->setColor(Color3B::WHITE);
        return;
    }
    // Read before closeDripPopUp, which removes the tool from its layer. The mother resumes only
    // when the tape was the last step.
    bool tapeFinished = tool->getTag() == kTapeTag;
    closeDripPopUp();
    if (tapeFinished && _mother) _mother->resume();
}

// Only the pop-up's own nodes go: a black cut or another pop-up on the same layer stays.
void TOV_AmbulanceScene::closeDripPopUp() {
    if (_popUpBoard) {
        _popUpBoard->removeFromParentAndCleanup(true);
        _popUpBoard = nullptr;
    }
    // These were children of the board and went with it, so the pointers are cleared here. The
    // lists of tools, homes and done flags stay filled until ShowDiaoZhengPop clears them.
    _arm = nullptr;
    _swabMark = nullptr;
    _popUpArrow = nullptr;
    for (Node* n : _popUpNodes) n->removeFromParentAndCleanup(true);
    _popUpNodes.clear();
    if (_giftItem) _giftItem->setEnabled(true);
    _popUpBusy = false;
    _popUpOpen = false;
}

// --- the heart-monitor panels

void TOV_AmbulanceScene::ShowXinTiao_01() {
    _firstPanel = Sprite::create(kPanel);
    if (!_firstPanel) return;
    float w = _firstPanel->getContentSize().width, y = kPanelY * _winSize.height;
    _firstPanel->setPosition(-w, y);
    _contentLayer->addChild(_firstPanel, kPanelZ);
    _firstPanel->runAction(Sequence::create(MoveTo::create(kPanelSlideSeconds, Vec2(w / 2, y)),
                                            CallFunc::create(this, &TOV_AmbulanceScene::BeginningXinDianTuCallback_01)));
}

// Mirror of ShowXinTiao_01: in a window 640 wide, a panel of 300 goes from 940 to 490, flush with
// the right edge.
void TOV_AmbulanceScene::ShowXinTiao_02() {
    _secondPanel = Sprite::create(kPanel);
    if (!_secondPanel) return;
    float W = _winSize.width, w = _secondPanel->getContentSize().width, y = kPanelY * _winSize.height;
    _secondPanel->setPosition(W + w, y);
    _contentLayer->addChild(_secondPanel, kPanelZ);
    _secondPanel->runAction(Sequence::create(MoveTo::create(kPanelSlideSeconds, Vec2(W - w / 2, y)),
                                             CallFunc::create(this, &TOV_AmbulanceScene::BeginningXinDianTuCallback_02)));
}

// Builds a bar that is uncovered from left to right: the midpoint at x 0 fixes the left edge and
// the change rate (1, 0) lets only the width grow. Returns null when the panel or the picture is
// missing, and the callbacks then schedule nothing. As a child of the panel, the trace leaves with
// it.
ProgressTimer* TOV_AmbulanceScene::addTrace(Sprite* panel) {
    Sprite* picture = Sprite::create(kTracePicture);
    if (!panel || !picture) return nullptr;
    ProgressTimer* trace = ProgressTimer::create(picture);
    if (!trace) return nullptr;
    trace->setType(ProgressTimer::Type::Bar);
    trace->setAnchorPoint(Vec2(0, 0.5f));
    trace->setPosition(kTracePlace);
    trace->setMidpoint(Vec2(0, 0.5f));
    trace->setBarChangeRate(Vec2(1, 0));
    trace->setPercentage(0);
    panel->addChild(trace);
    return trace;
}

void TOV_AmbulanceScene::BeginningXinDianTuCallback_01() {
    _firstTrace = addTrace(_firstPanel);
    if (_firstTrace) schedule(&TOV_AmbulanceScene::ProcessXindiantuSchedule_01, kTraceInterval);
}

void TOV_AmbulanceScene::BeginningXinDianTuCallback_02() {
    _secondTrace = addTrace(_secondPanel);
    if (_secondTrace) schedule(&TOV_AmbulanceScene::ProcessXindiantuSchedule_02, kTraceInterval);
}

void TOV_AmbulanceScene::stepTrace(ProgressTimer* trace) {
    if (!trace) return;
    // Tested before the step, so the beep sounds once per sweep, on the tick that starts from 0.
    if (trace->getPercentage() <= 0) AudioEngine::getInstance().playEffect(kBeep);
    trace->setPercentage(trace->getPercentage() + kTraceStep);
    // Back to 0 at the end, so the next tick beeps and draws the line anew.
    if (double(trace->getPercentage()) >= kTraceEnd) trace->setPercentage(0);
}

void TOV_AmbulanceScene::ProcessXindiantuSchedule_01(float) { stepTrace(_firstTrace); }
void TOV_AmbulanceScene::ProcessXindiantuSchedule_02(float) { stepTrace(_secondTrace); }

void TOV_AmbulanceScene::ShowXintiaoEnd_01(Node* node) {
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void TOV_AmbulanceScene::ShowXintiaoEnd_02(Node* node) { ShowXintiaoEnd_01(node); }

// --- the thermometer readout

Vec2 TOV_AmbulanceScene::thermometerBoardStart(const Sprite* board) const {
    float w = board->getContentSize().width, y = kBoardY * _winSize.height;
    return _phase == 1 ? Vec2(-w / 2, y) : Vec2(_winSize.width + w / 2, y);
}

void TOV_AmbulanceScene::ShowTiwenji() {
    if (_thermometerBoard) {  // one readout at a time: an old board goes at once
        unschedule(&TOV_AmbulanceScene::UpdateTiwenji);
        _thermometerBoard->removeFromParentAndCleanup(true);
        _thermometerBoard = nullptr;
        _temperatureLabel = nullptr;
    }
    _thermometerBoard = Sprite::create(kThermometerBoard);
    if (!_thermometerBoard) {
        // ShowTiwenjiEndCallback normally resumes the mother; without a board it would not run, so
        // the story is let go on from here.
        if (_mother) _mother->resume();
        return;
    }
    float w = _thermometerBoard->getContentSize().width;
    _thermometerBoard->setPosition(thermometerBoardStart(_thermometerBoard));
    addChild(_thermometerBoard);
    // Moving by one full width from the hidden start brings the board flush with its edge: -100 +
    // 200 = 100 for a board 200 wide.
    _thermometerBoard->runAction(Sequence::create(MoveBy::create(kBoardSlideSeconds, Vec2(_phase == 1 ? w : -w, 0)),
                                                  CallFuncN::create(this, &TOV_AmbulanceScene::ShowTiwenjiCallback)));
}

void TOV_AmbulanceScene::ShowTiwenjiCallback(Node* board) {
    // The remainder is 0, 1 or 2, so the count starts at 94, 95 or 96.
    _temperature = float(kFirstTemperature + Random::lrand48() % kTemperatureSpread);
    _temperatureLabel = KLImageLabelSprite::node();
    for (char d = '0'; d <= '9'; ++d) {
        const std::string digit(1, d);
        _temperatureLabel->mapTextWithImageName(digit.c_str(), (kDigitPrefix + digit + ".png").c_str());
    }
    _temperatureLabel->mapTextWithImageName(".", kPointPicture);
    Size s = board->getContentSize();
    _temperatureLabel->setPosition(kLabelX * s.width, kLabelY * s.height);
    _temperatureLabel->setScale(kLabelScale);
    // Anchored at the left middle, so a longer reading grows to the right and its first digit
    // stays put.
    _temperatureLabel->setAnchorPoint(Vec2(0, 0.5f));
    board->addChild(_temperatureLabel);
    showTemperature();
    schedule(&TOV_AmbulanceScene::UpdateTiwenji, kReadoutInterval);
}

void TOV_AmbulanceScene::showTemperature() {
    if (!_temperatureLabel) return;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", _temperature);
    _temperatureLabel->setTextWithSpace(text, kLabelSpace, kKLImageLabelFromFile, kKLImageLabelLeft);
}

// Lets the reading climb by 0.3 or 0.4 per tick until it reaches kFeverLine, then shifts it once
// more and sends the board away. If the board or label has gone, the tick stops itself.
void TOV_AmbulanceScene::UpdateTiwenji(float) {
    if (!_thermometerBoard || !_temperatureLabel) {
        unschedule(&TOV_AmbulanceScene::UpdateTiwenji);
        return;
    }
    _temperature += Random::rand01() > kEvenChance ? kBigRise : kSmallRise;
    if (_temperature < kFeverLine) {
        showTemperature();
        return;
    }
    // The last reading is moved up or down by 0.1 or 0.2 so that it varies; a downward move can
    // leave it slightly under kFeverLine.
    bool up = Random::rand01() > kEvenChance;
    float nudge = Random::rand01() > kEvenChance ? kBigNudge : kSmallNudge;
    _temperature += up ? nudge : -nudge;
    showTemperature();
    // Stopped before the exit starts, otherwise the next tick would raise the reading again and
    // queue a second exit.
    unschedule(&TOV_AmbulanceScene::UpdateTiwenji);
    _thermometerBoard->runAction(Sequence::create(
        DelayTime::create(kBoardHold), MoveTo::create(kBoardSlideSeconds, thermometerBoardStart(_thermometerBoard)),
        CallFuncN::create(this, &TOV_AmbulanceScene::ShowTiwenjiEndCallback)));
}

void TOV_AmbulanceScene::ShowTiwenjiEndCallback(Node* board) {
    board->removeFromParentAndCleanup(true);
    // The pointers are cleared only if they still belong to this board, so a newer readout would
    // keep its own.
    if (board == _thermometerBoard) {
        _thermometerBoard = nullptr;
        _temperatureLabel = nullptr;
    }
    if (_mother) _mother->resume();
}
