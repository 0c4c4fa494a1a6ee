/*
 * Walks the player through dialling one fixed number, with _step as the single state that decides
 * which key counts. The end of the phone's growth raises the step for the first time; after that
 * the key handlers raise it, and each of them returns at once unless the step is its own. An
 * accepted digit moves the step on, redraws the number and replaces the hand, whose place comes
 * from getDueKey(). The call key starts the delayed close.
 */
#include "Stages/TOV_DialNumberLayer.h"

#include <new>
#include <string>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/KLImageLabelSprite.h"
#include "AppFrame/ShadedModal.h"
#include "StageKit/HomeCareKit.h"
#include "StageKit/StagePopUpKit.h"
#include "engine/actions/Actions.h"
#include "engine/base/StringUtils.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kPhonePicture = "ssjm_tool_sj_2.png";
constexpr const char* kScreenPicture = "ssjm_tool_sj_3.png";
constexpr const char* kCallPicture = "ssjm_tool_sj_4.png";
constexpr const char* kOnePicture = "yyc_xzt_sj_7.png";
constexpr const char* kNinePicture = "yyc_xzt_sj_8.png";
constexpr const char* kDigitOne = "ssjm_tool_sz_1.png";
constexpr const char* kDigitNine = "ssjm_tool_sz_9.png";
constexpr const char* kHandPicture = "shou_tip.png";
constexpr const char* kRingPicture = "tool_tip.png";

constexpr int kPhoneZ = 1;
constexpr int kRingZ = 5;
constexpr int kHandZ = 10;
constexpr float kScreenY = 612;
const Vec2 kOneKeyAt(132, 508);
const Vec2 kNineKeyAt(294, 369);
constexpr float kCallKeyY = 214;
const Vec2 kKeyPoint(0.5f, 0.55f);  // where on a key the hand points, of its size
constexpr float kRingSmall = 0.5f;
constexpr float kRingLarge = 0.7f;
constexpr float kRingSeconds = 0.3f;
constexpr uint8_t kRingDim = 100;
constexpr int kNineDialled = 9;
constexpr int kNumberBase = 10;
constexpr int kOneDigit = 1;

}  // namespace

TOV_DialNumberLayer* TOV_DialNumberLayer::create(TOV_DialNumberLayerDelegate* listener) {
    auto* pad = new (std::nothrow) TOV_DialNumberLayer();
    if (pad && pad->initWithDelegate(listener)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

// A false return makes create() delete the half-built pad, so a failure here needs no undoing. The
// listener is kept as a bare pointer and has to stay valid until removeSp() has called it.
bool TOV_DialNumberLayer::initWithDelegate(TOV_DialNumberLayerDelegate* listener) {
    if (!Layer::init()) return false;
    _hand = nullptr;
    _step = kStepGrowing;
    _listener = listener;
    _modalLayer = ShadedModal::create(kShadeSeconds).layer;
    if (!_modalLayer) return false;
    addChild(_modalLayer, StagePopUpKit::kModalZ);
    if (!buildPhone()) return false;
    addChild(_phone, kPhoneZ);
    return true;
}

bool TOV_DialNumberLayer::buildPhone() {
    const Size design = kSizeDevice;
    _phone = Sprite::create(kPhonePicture);
    if (!_phone) return false;
    _phone->setPosition(design.width / 2, design.height / 2);
    _phone->setScale(kPhoneFromScale);
    // Until the callback moves the step from 0 to 1, the key handlers turn presses away, so the
    // keys can be in place while the phone is still growing from 0.3 to full size.
    _phone->runAction(Sequence::create(ScaleTo::create(kPhoneGrowSeconds, 1),
                                       CallFunc::create(this, &TOV_DialNumberLayer::bgScaleEndCallBack)));
    const float phoneWidth = _phone->getContentSize().width;

    if (Sprite* screen = Sprite::create(kScreenPicture)) {
        screen->setPosition(phoneWidth * 0.5f, kScreenY);
        _phone->addChild(screen);
    }
    addDigits();

    _oneKey = MenuItemImage::create(kOnePicture, kOnePicture, this, &TOV_DialNumberLayer::selectedOne);
    _nineKey = MenuItemImage::create(kNinePicture, kNinePicture, this, &TOV_DialNumberLayer::selectedNine);
    _callKey = MenuItemImage::create(kCallPicture, kCallPicture, this, &TOV_DialNumberLayer::selectedDial);
    // Without one of its keys the phone could not be dialled to the end, so the build fails; a
    // missing screen or ring picture is tolerated.
    if (!_oneKey || !_nineKey || !_callKey) return false;
    _oneKey->setPosition(kOneKeyAt);
    _nineKey->setPosition(kNineKeyAt);
    _callKey->setPosition(phoneWidth * 0.5f, kCallKeyY);
    _callKey->setVisible(false);
    Menu* keys = Menu::create();
    keys->setAnchorPoint(Vec2::ZERO);
    keys->setPosition(Vec2::ZERO);
    keys->addChild(_oneKey);
    keys->addChild(_nineKey);
    keys->addChild(_callKey);
    _phone->addChild(keys);
    addRing();
    return true;
}

void TOV_DialNumberLayer::addDigits() {
    _digits = KLImageLabelSprite::node();
    // Pictures are mapped for 1 and 9 alone, enough for the texts 9, 91 and 911. Another digit
    // would need its own mapping here.
    _digits->mapTextWithImageName("1", kDigitOne);
    _digits->mapTextWithImageName("9", kDigitNine);
    _digits->setPosition(_phone->getContentSize().width * 0.5f, kScreenY);
    _digits->setAnchorPoint(Vec2(0.5f, 0.5f));
    _digits->setTextWithSpace(std::to_string(kNineDialled), 0, kKLImageLabelFromFile, kKLImageLabelCenter);
    _digits->setVisible(false);
    _phone->addChild(_digits);
}

void TOV_DialNumberLayer::addRing() {
    _ring = Sprite::create(kRingPicture);
    if (!_ring) return;
    _ring->setPosition(Vec2::ZERO);
    _ring->setScale(kRingSmall);
    _ring->setVisible(false);
    _ring->runAction(RepeatForever::create(Sequence::create(
        Spawn::create(ScaleTo::create(kRingSeconds, kRingLarge), FadeIn::create(kRingSeconds)),
        Spawn::create(ScaleTo::create(kRingSeconds, kRingSmall), FadeTo::create(kRingSeconds, kRingDim)))));
    _phone->addChild(_ring, kRingZ);
}

// Null while the phone grows and after the call, when HomeShowPrompt() must place no hand.
MenuItemImage* TOV_DialNumberLayer::getDueKey() const {
    switch (_step) {
        case kStepNine: return _nineKey;
        case kStepFirstOne:
        case kStepSecondOne: return _oneKey;
        case kStepCall: return _callKey;
        default: return nullptr;
    }
}

void TOV_DialNumberLayer::bgScaleEndCallBack() {
    _step = kStepNine;
    HomeShowPrompt(nullptr);
}

void TOV_DialNumberLayer::HomeShowPrompt(Node*) {
    // One hand at a time: to move it, a caller must run HomeChangePrompt() first, or this returns
    // with the hand still on the old key.
    if (_hand || _step > kStepCall) return;
    MenuItemImage* key = getDueKey();
    if (!key) return;
    _hand = Sprite::create(kHandPicture);
    if (!_hand) return;
    _hand->setRotation(0);
    _phone->addChild(_hand, kHandZ);
    if (_ring) _ring->setVisible(false);

    // The point is taken in the key's own space and carried through world space into the phone's,
    // because the hand is a child of the phone and the key a child of the menu. A key of 100 by 80
    // gives (50, 44) as onKey.
    const Size keySize = key->getContentSize();
    const Vec2 onKey(keySize.width * kKeyPoint.x, keySize.height * kKeyPoint.y);
    const Vec2 p = _phone->convertToNodeSpace(key->convertToWorldSpace(onKey));
    if (_ring) _ring->setPosition(p);
    _hand->setPosition(HomeCareKit::fingerPoint(_hand, p));
    _hand->runAction(HomeCareKit::tapHint());
}

void TOV_DialNumberLayer::HomeChangePrompt() {
    if (!_hand) return;
    _hand->removeFromParentAndCleanup(true);
    _hand = nullptr;
}

void TOV_DialNumberLayer::showNumber(int number) {
    _digits->setTextWithSpace(StringUtils::format("%d", number), 0, kKLImageLabelFromFile, kKLImageLabelCenter);
    _digits->setVisible(true);
}

void TOV_DialNumberLayer::selectedNine(Ref*) {
    if (_step != kStepNine) return;
    HomeChangePrompt();
    _step = kStepFirstOne;
    showNumber(kNineDialled);
    HomeShowPrompt(nullptr);
}

void TOV_DialNumberLayer::selectedOne(Ref*) {
    if (_step != kStepFirstOne && _step != kStepSecondOne) return;
    // 91 after the first one, 911 after the second.
    int number = kNineDialled;
    // The number is rebuilt from 9 at each press. At step 2 the loop runs once, 9 * 10 + 1 = 91;
    // at step 3 it runs twice and ends with 91 * 10 + 1 = 911. The step may rise only after the
    // loop, or one 1 too many would be added.
    for (int s = kStepFirstOne; s <= _step; ++s) number = number * kNumberBase + kOneDigit;
    ++_step;
    showNumber(number);
    HomeChangePrompt();
    if (_step == kStepCall) _callKey->setVisible(true);
    HomeShowPrompt(nullptr);
}

void TOV_DialNumberLayer::selectedDial(Ref*) {
    if (_step != kStepCall) return;
    // Leaving step 4 at once makes a second press during the delay fail the test above, so the
    // close is scheduled only once.
    _step = kStepClosing;
    HomeChangePrompt();
    scheduleOnce(&TOV_DialNumberLayer::allToolsFinishCallBack, kCloseDelay);
}

void TOV_DialNumberLayer::allToolsFinishCallBack(float) { removeSp(nullptr); }

void TOV_DialNumberLayer::removeSp(Ref*) {
    // The listener comes first because removal can destroy this layer, after which its members
    // must not be read.
    if (_listener) _listener->dialNumberFinish();
    removeFromParentAndCleanup(true);
}
