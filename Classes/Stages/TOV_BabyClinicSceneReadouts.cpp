// The baby clinic's readouts: what the thermometer, the tape measure, the scale and the bottle do
// once they are on a twin, and the twins' faces.
#include <cmath>
#include <cstdio>

#include "AppFrame/KLImageLabelSprite.h"
#include "Stages/TOV_BabyClinicScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace BabyClinic;

namespace {

constexpr int kBoardZ = 10;
constexpr int kLengthZ = 5;
// The board's own picture carries number 10 in the same name series as the digits 0 to 9 that
// mapDigits loads, so the digit range must not grow past 9.
constexpr const char* kBoardPicture = "zgbb_tool_sz_10.png";
constexpr const char* kTemperatureDigit = "zgbb_tool_sz_%d.png";
constexpr const char* kTemperaturePoint = "zgbb_tool_sz_d.png";
constexpr const char* kWeightDigit = "delivery_tool_number_%d.png";
constexpr const char* kWeightPoint = "delivery_tool_number_11_19.png";
constexpr const char* kWeightUnit = "delivery_tool_number_10.png";
constexpr const char* kLengthPicture = "zgbb_tool_jc_%d.png";
constexpr const char* kReadoutFormat = "%.1f";

// An x of 1.2 window widths puts the new board beyond the right edge, so it slides in from off
// screen.
const Vec2 kBoardFrom(1.2f, 0.8f);  // shares of the window
constexpr float kBoardBoyX = 0.35f, kBoardGirlX = 0.69f, kBoardY = 0.63f;
constexpr float kBoardSlideSeconds = 0.1f;
constexpr float kBoardLabelX = 5.0f / 144.0f, kBoardLabelRaise = 6;
constexpr float kTemperatureLabelScale = 0.8f;
constexpr float kTemperatureSpace = -10;
// The count starts between 50.1 and 53.0, and its step grows by a tenth on each tick. From 50.1 to
// a target of 98.6, 30 ticks add 46.5 and give 96.6, and the 31st passes the target, so a reading
// takes a little under a second at kTemperatureTick.
constexpr float kTemperatureStart = 50, kTemperatureTenth = 0.1f;
constexpr int kTemperatureStartTenthsMin = 1, kTemperatureStartTenthsMax = 30;
constexpr float kBoardHold = 1, kBoardFade = 0.3f;
constexpr float kThermometerRestBeforeHome = 0.3f;

const Vec2 kWeightLabelAt(220, 56);
constexpr float kWeightUnitGap = 52 + 5;
constexpr float kWeightSpace = -4;
constexpr float kWeightStep = 0.1f;
constexpr int kWeightTenthsMax = 10;
constexpr float kScaleRestBeforeHome = 1.5f;

constexpr uint8_t kFullOpacity = 255;
constexpr float kSweepSeconds = 1, kTapeWait = 1;
// Hold plus fade is 1.8 seconds, as is the length picture's hold plus leave, and
// kTapeRestBeforeHome has the same value. Change them together, or the tape moves off before or
// after its readout ends.
constexpr float kSweepHold = 1.5f, kSweepFade = 0.3f;
const Vec2 kLengthFromTape(-56, 38);  // x, and y measured down from the tape's top
constexpr int kLengthPictures = 4;
constexpr float kLengthGrowSeconds = 0.3f, kLengthHold = 1.5f, kLengthLeaveSeconds = 0.3f, kLengthOut = 1.5f;
constexpr float kTapeRestBeforeHome = 1.8f;

constexpr float kDrinkSeconds = 2;
constexpr float kMinBlink = 2, kMaxBlink = 3;
constexpr float kMinDrink = 0.5f, kMaxDrink = 1;

// Rounds to one decimal for both readouts, so 98.56 shows as 98.6. The characters it yields must
// all be mapped by mapDigits; a minus sign, for one, has no picture.
std::string formatted(float value) {
    char text[32];
    std::snprintf(text, sizeof text, kReadoutFormat, value);
    return text;
}

// Gives the label a picture for each character that formatted() produces for a non-negative value.
// This has to happen before the first text is set on the label.
void mapDigits(KLImageLabelSprite* label, const char* digitFormat, const char* point) {
    for (int d = 0; d <= 9; ++d) {
        const char character[2] = {static_cast<char>('0' + d), '\0'};
        label->mapTextWithImageName(character, digitPicture(digitFormat, d).c_str());
    }
    label->mapTextWithImageName(".", point);
}

}  // namespace

// ---- arrival on a twin

void TOV_BabyClinicScene::readoutToolArrived(KLTouchableSprite* tool, int index) {
    // The flag is dropped as soon as the tool arrives, so it does not cover the time the readout
    // itself takes.
    _busy = false;
    switch (index) {
        case kThermometer:
            _temperatureValue = kTemperatureStart +
                                Random::randomInt(kTemperatureStartTenthsMin, kTemperatureStartTenthsMax) *
                                    kTemperatureTenth;
            // The previous reading left this step large, so it goes back to a tenth here;
            // otherwise the second twin's count would jump to the target almost at once.
            _temperatureStep = kTemperatureTenth;
            _temperatureCounting = true;
            // The board and its label are made before the ticks are scheduled, so the first tick
            // already has a label to write to.
            initWenDuJiXianShiBan();
            schedule(&TOV_BabyClinicScene::updateTiWenCeshi, kTemperatureTick);
            break;
        case kTape: {
            // The tape is hidden rather than removed because its node still carries the timed
            // actions that drive the rest of this readout.
            tool->setVisible(false);
            if (ProgressTimer* sweep = getSweep(_currentTwin == kBoy ? kBoy : kGirl)) {
                // An earlier measurement ends by fading the sweep out. Stopping that fade and
                // restoring the opacity lets the same sweep be drawn again from 0 to 100 percent.
                sweep->stopAllActions();
                sweep->setOpacity(kFullOpacity);
                sweep->runAction(ProgressFromTo::create(kSweepSeconds, 0, 100));
            }
            // The wait equals kSweepSeconds, so the callback that shows the length comes when the
            // sweep is full.
            tool->runAction(Sequence::create(DelayTime::create(kTapeWait),
                                             CallFuncN::create(this, &TOV_BabyClinicScene::afterMoveToolCallBack)));
            break;
        }
        case kScale: {
            _weightLabel = KLImageLabelSprite::node();
            _weightLabel->setAnchorPoint(Vec2(0, 0.5f));
            mapDigits(_weightLabel, kWeightDigit, kWeightPoint);
            _weightLabel->setPosition(kWeightLabelAt);
            // Label and unit are children of the scale, so they travel with it when it goes back
            // to the tray. The unit sits at a fixed x of 277 and does not follow the width of the
            // number.
            tool->addChild(_weightLabel);
            _weightCounting = true;
            schedule(&TOV_BabyClinicScene::updateTemperature, kWeightTick);
            if (Sprite* unit = Sprite::create(kWeightUnit)) {
                unit->setAnchorPoint(Vec2(0, 0.5f));
                unit->setPosition(Vec2(kWeightLabelAt.x + kWeightUnitGap, kWeightLabelAt.y));
                tool->addChild(unit);
            }
            break;
        }
        case kBottle:
            // The face changes only if the current twin's done flag is already set on arrival. The
            // two-second timer below runs either way, so the bottle still goes home.
            if ((_currentTwin == kBoy && _boyDone) || (_currentTwin == kGirl && _girlDone))
                startFace(_currentTwin, true);
            tool->runAction(Sequence::create(DelayTime::create(kDrinkSeconds),
                                             CallFuncN::create(this, &TOV_BabyClinicScene::afterMoveToolCallBack)));
            break;
        default: break;
    }
}

// Second half of the tape and bottle readouts, run by the action on the tool itself. The
// thermometer and the scale do not pass through here: their tick methods send them home when the
// count ends.
void TOV_BabyClinicScene::afterMoveToolCallBack(Node* node) {
    KLTouchableSprite* tool = dynamic_cast<KLTouchableSprite*>(node);
    const int index = toolIndex(tool);
    if (index == kTape) {
        // The twin is copied before _currentTwin may be cleared below. Any value other than kBoy,
        // kNoTwin included, counts as the girl.
        const int twin = _currentTwin == kBoy ? kBoy : kGirl;
        if (ProgressTimer* sweep = getSweep(twin))
            sweep->runAction(Sequence::create(DelayTime::create(kSweepHold), FadeOut::create(kSweepFade)));
        Sprite* front = getFront(twin);
        // The draw is 1 to 4, and the remainder by 5 leaves those values as they are, so the
        // pictures are numbered from 1.
        const int n = Random::randomInt(1, kLengthPictures) % (kLengthPictures + 1);
        Sprite* length = front ? Sprite::create(digitPicture(kLengthPicture, n)) : nullptr;
        if (length) {
            length->setAnchorPoint(Vec2::ZERO);
            const Vec2 own(kLengthFromTape.x, tool->getContentSize().height - kLengthFromTape.y);
            // The tape and the twin's body may have different parents, so the point goes through
            // world space. For a tape 200 high, the point is (-56, 162) in the tape's own space.
            length->setPosition(front->convertToNodeSpace(tool->convertToWorldSpace(own)));
            front->addChild(length, kLengthZ);
            length->setScale(0);
            length->runAction(ScaleTo::create(kLengthGrowSeconds, 1));
            const Vec2 out(kLengthOut * _winSize.width, length->getPosition().y);
            // Runs alongside the growth above: the picture is full size after 0.3 seconds, stays
            // until 1.5, then slides right at its own height.
            length->runAction(Sequence::create(DelayTime::create(kLengthHold), MoveTo::create(kLengthLeaveSeconds, out)));
        }
        // With both twins measured, the twin state is cleared now and the tape goes to
        // suitMoveBackDesk. Otherwise it returns to its tray spot, ready for the other twin.
        if (bothDone()) {
            _currentTwin = kNoTwin;
            clearTwins();
            // The tape measure stays hidden where it was put.
            tool->runAction(Sequence::create(DelayTime::create(kTapeRestBeforeHome),
                                             CallFuncN::create(this, &TOV_BabyClinicScene::suitMoveBackDesk)));
        } else {
            // The tray spot is converted into the space of the tape's present parent, because
            // MoveTo works in parent coordinates.
            tool->runAction(
                Sequence::create(DelayTime::create(kTapeRestBeforeHome),
                                 MoveTo::create(kReturnSeconds, trayToNode(_homeSpots[kTape], tool->getParent())),
                                 CallFuncN::create(this, &TOV_BabyClinicScene::spriteEndMoveChangeTexture)));
        }
    } else if (index == kBottle) {
        // Puts the twin back to blinking, under the same condition that started the drinking.
        if ((_currentTwin == kBoy && _boyDone) || (_currentTwin == kGirl && _girlDone)) startFace(_currentTwin, false);
        _toolDone[kBottle] = true;
        tool->runAction(
            Sequence::create(MoveTo::create(kReturnSeconds, trayToNode(_homeSpots[kBottle], tool->getParent())),
                             CallFuncN::create(this, &TOV_BabyClinicScene::spriteEndMoveChangeTexture)));
    }
}

// ---- the temperature

void TOV_BabyClinicScene::removeTemperatureBoard() {
    if (!_temperatureBoard) return;
    // Cancels the pending fade and its clearWenDuNum call before the board goes. The label is the
    // board's child, so both pointers are cleared together.
    _temperatureBoard->stopAllActions();
    _temperatureBoard->removeFromParentAndCleanup(true);
    _temperatureBoard = nullptr;
    _temperatureLabel = nullptr;
}

void TOV_BabyClinicScene::initWenDuJiXianShiBan() {
    // A reading that starts while the last board is still fading gets a board of its own: the old
    // one would be removed, label and all, in the middle of the count.
    removeTemperatureBoard();
    const float W = _winSize.width, H = _winSize.height;
    _temperatureBoard = Sprite::create(kBoardPicture);
    // Without a board there is no label either, but the count still runs, and it is the count that
    // sends the thermometer home.
    if (!_temperatureBoard) return;
    _temperatureBoard->setPosition(Vec2(kBoardFrom.x * W, kBoardFrom.y * H));
    _trayLayer->addChild(_temperatureBoard, kBoardZ);
    // Mirrors the choice made for the tape: whatever is not the boy is shown on the girl's side.
    const float x = (_currentTwin != kBoy ? kBoardGirlX : kBoardBoyX) * W;
    _temperatureBoard->runAction(MoveTo::create(kBoardSlideSeconds, Vec2(x, kBoardY * H)));

    _temperatureLabel = KLImageLabelSprite::node();
    _temperatureLabel->setAnchorPoint(Vec2(0, 0.5f));
    mapDigits(_temperatureLabel, kTemperatureDigit, kTemperaturePoint);
    _temperatureLabel->setScale(kTemperatureLabelScale);
    const Size s = _temperatureBoard->getContentSize();
    _temperatureLabel->setPosition(Vec2(s.width * kBoardLabelX, s.height / 2 + kBoardLabelRaise));
    _temperatureBoard->addChild(_temperatureLabel);
}

// One tick of the count. The value rises faster and faster until it reaches the target, then the
// final tick fixes the reading and starts the return of the thermometer and the fading of the
// board.
void TOV_BabyClinicScene::updateTiWenCeshi(float) {
    if (!_temperatureCounting) return;
    _temperatureValue += _temperatureStep;
    _temperatureStep += kTemperatureTenth;
    if (_temperatureValue >= _temperatureTarget) {
        _temperatureCounting = false;
        unschedule(&TOV_BabyClinicScene::updateTiWenCeshi);
        // The overshoot is cut back to the target before a new target is drawn for the next
        // reading; swapping these two lines would show the next twin's temperature.
        _temperatureValue = _temperatureTarget;
        _temperatureTarget = static_cast<float>(Random::randomReal(kMinTemperature, kMaxTemperature));
        if (_temperatureBoard)
            _temperatureBoard->runAction(Sequence::create(DelayTime::create(kBoardHold), FadeOut::create(kBoardFade),
                                                          CallFuncN::create(this, &TOV_BabyClinicScene::clearWenDuNum)));
        if (KLTouchableSprite* thermometer = getTool(kThermometer)) {
            // Touch is switched off so that the thermometer cannot be dragged during its rest and
            // its move home.
            thermometer->setTouchEnabled(false);
            // The table's home x is a share of the window width, while its y is used as it stands.
            const Vec2 home(kTools[kThermometer].home.x * _winSize.width, kTools[kThermometer].home.y);
            thermometer->runAction(
                Sequence::create(DelayTime::create(kThermometerRestBeforeHome),
                                 MoveTo::create(kReturnSeconds, trayToNode(home, thermometer->getParent())),
                                 CallFuncN::create(this, &TOV_BabyClinicScene::spriteEndMoveChangeTexture)));
        }
    }
    // Runs on the last tick too, so the label ends on the exact target and not on the last counted
    // value.
    _readoutText = formatted(_temperatureValue);
    if (_temperatureLabel)
        _temperatureLabel->setTextWithSpace(_readoutText, kTemperatureSpace, kKLImageLabelFromFile, kKLImageLabelLeft);
}

void TOV_BabyClinicScene::clearWenDuNum(Node* board) {
    if (!board) return;
    // Clears the pointers only when the faded board is still the current one, so a newer board
    // keeps its label.
    if (board == _temperatureBoard) {
        _temperatureBoard = nullptr;
        _temperatureLabel = nullptr;
    }
    board->removeFromParentAndCleanup(true);
}

// ---- the weight

void TOV_BabyClinicScene::updateTemperature(float) {
    if (!_weightCounting) return;
    // The whole part climbs with the counter, one unit per ten ticks or so, while the tenths are
    // random and make the digits flicker. A roll of 10 adds a full unit, so a counter of 6.4 can
    // show 7.0.
    float shown = std::trunc(_weightCounter) + Random::randomInt(0, kWeightTenthsMax) * kWeightStep;
    _weightCounter += kWeightStep;
    // The random tenths decide the moment of stopping. For a target of 7.25, a counter in the
    // sixes shows at most 7.0 and goes on; in the sevens, a roll of 3 or more ends the count, and
    // the target replaces the rolled number.
    if (_weightTarget <= shown) {
        _weightCounting = false;
        shown = _weightTarget;
        unschedule(&TOV_BabyClinicScene::updateTemperature);
        if (KLTouchableSprite* scale = getTool(kScale))
            scale->runAction(
                Sequence::create(DelayTime::create(kScaleRestBeforeHome),
                                 MoveTo::create(kReturnSeconds, trayToNode(_homeSpots[kScale], scale->getParent())),
                                 CallFuncN::create(this, &TOV_BabyClinicScene::spriteEndMoveChangeTexture)));
    }
    _readoutText = formatted(shown);
    if (_weightLabel)
        _weightLabel->setTextWithSpace(_readoutText, kWeightSpace, kKLImageLabelFromFile, kKLImageLabelLeft);
}

// ---- the faces

void TOV_BabyClinicScene::startFace(int twin, bool drinking) {
    using Step = void (TOV_BabyClinicScene::*)(float);
    // The L methods play on the boy's face and the R methods on the girl's.
    const Step blink = twin == kBoy ? &TOV_BabyClinicScene::playBabyLZhaYanAnimation
                                    : &TOV_BabyClinicScene::playBabyRZhaYanAnimation;
    const Step drink = twin == kBoy ? &TOV_BabyClinicScene::playBabyLChiNaiAnimation
                                    : &TOV_BabyClinicScene::playBabyRChiNaiAnimation;
    if (drinking) {
        if (Sprite* face = getFace(twin)) face->stopAllActions();
        // Blinking and drinking act on the same sprite, so one schedule is dropped before the
        // other begins; with both running, each would keep cutting the other short.
        unschedule(blink);
    } else {
        unschedule(drink);
    }
    const Step step = drinking ? drink : blink;
    // The interval is drawn once per start, not per repeat. The step is also called directly, so
    // the new look shows at once instead of after the first interval.
    const float every = static_cast<float>(drinking ? Random::randomReal(kMinDrink, kMaxDrink)
                                                    : Random::randomReal(kMinBlink, kMaxBlink));
    (this->*step)(0);
    schedule(step, every);
}

void TOV_BabyClinicScene::playFace(Sprite* face, const FaceAnimation& look) {
    if (!face) return;
    // A repeat may come before the last run has finished, so the old animation is stopped first
    // and two never compete for the texture.
    face->stopAllActions();
    face->setTexture(look.frames[0]);
    Animation* animation = Animation::create();
    for (int i = 0; i < look.frameCount; ++i) animation->addSpriteFrameWithFile(look.frames[i]);
    animation->setDelayPerUnit(look.frameSeconds);
    // The face stays on its last frame until the next repeat, so the last frame in each table has
    // to work as a resting face.
    animation->setRestoreOriginalFrame(false);
    face->runAction(Animate::create(animation));
}

void TOV_BabyClinicScene::playBabyLZhaYanAnimation(float) { playFace(_boyFace, kBoyBlink); }
void TOV_BabyClinicScene::playBabyRZhaYanAnimation(float) { playFace(_girlFace, kGirlBlink); }
void TOV_BabyClinicScene::playBabyLChiNaiAnimation(float) { playFace(_boyFace, kBoyDrink); }
void TOV_BabyClinicScene::playBabyRChiNaiAnimation(float) { playFace(_girlFace, kGirlDrink); }
