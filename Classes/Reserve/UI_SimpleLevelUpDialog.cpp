/*
 * Plays a timed banner on a shaded modal layer, with no button to end it. init builds the layer,
 * has buildBanner fill it, then starts two sequences of equal length, one moving the banner and
 * one fading the shade. The end of the banner's sequence calls removeAlert, which takes the dialog
 * away and reports to the listener. The listener is cleared in init, so it must be set after
 * creation.
 */
#include "Reserve/UI_SimpleLevelUpDialog.h"

#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "AppFrame/ShadedModal.h"
#include "Reserve/UI_DialogKit.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr const char* kBurstPicture = "ui_xzg.png";
constexpr const char* kPlatePicture = "ui_update_1.png";
constexpr int kBannerZ = 10;
constexpr int kBurstZ = 9;
constexpr int kPlateZ = 10;
constexpr float kBurstDegrees = 360;
constexpr float kLevelRightShift = 12;  // from the plate's centre
const Vec2 kDigitAnchor(0, 0.5f);
constexpr float kOffScreen = 1.5f;  // of the height, below at the start and above at the end
}  // namespace

bool UI_SimpleLevelUpDialog::init() {
    if (!Layer::init()) return false;
    _layoutScale = 1;
    _listener = nullptr;
    ShadedModal::Modal modal = ShadedModal::create(UI_DialogKit::kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;
    _shade = modal.shade;
    // buildBanner adds the banner to _modalLayer, so that must be set by now. The missing plate
    // fails the whole dialog, while a missing burst or level label is just left out.
    if (!buildBanner()) return false;

    const float windowHeight = Director::getInstance()->getWinSize().height;
    // The pictures sit at the window's centre within the banner, so the banner must move more than
    // half a height to hide them. With both heights 960 it starts at y -1440, which puts the
    // plate's centre at 480 - 1440 = -960.
    _banner->setPosition(0, -kSizeDevice.height * kOffScreen);
    // The flight lasts 0.4 + 1.5 + 0.4 = 2.3 s, and removeAlert runs only after the last move.
    _banner->runAction(Sequence::create(MoveTo::create(kFlySeconds, Vec2::ZERO), DelayTime::create(kShownSeconds),
                                        MoveTo::create(kFlySeconds, Vec2(0, windowHeight * kOffScreen)),
                                        CallFunc::create(this, &UI_SimpleLevelUpDialog::removeAlert)));
    // The same three durations keep the shade in step: it darkens as the banner arrives and is
    // clear when the banner has left.
    _shade->runAction(Sequence::create(FadeTo::create(kFlySeconds, ShadedModal::kOpacity),
                                       DelayTime::create(kShownSeconds), FadeOut::create(kFlySeconds)));
    addChild(_modalLayer);
    return true;
}

bool UI_SimpleLevelUpDialog::buildBanner() {
    _banner = Layer::create();
    if (!_banner) return false;
    _banner->setAnchorPoint(Vec2::ZERO);
    _modalLayer->addChild(_banner, kBannerZ);

    const Vec2 centre(kSizeDevice.width / 2, Director::getInstance()->getWinSize().height * 0.5f);
    if ((_burst = Sprite::create(kBurstPicture))) {
        _burst->setPosition(centre);
        // One full turn takes 2 s, so the burst turns without a stop until the clean-up ends its
        // action.
        _burst->runAction(RepeatForever::create(RotateBy::create(kBurstTurnSeconds, kBurstDegrees)));
        _banner->addChild(_burst, kBurstZ);
    }
    _plate = Sprite::create(kPlatePicture);
    if (!_plate) {
        log("level-up banner: no plate picture \"%s\"", kPlatePicture);
        return false;
    }
    _plate->setPosition(centre);
    _banner->addChild(_plate, kPlateZ);

    _levelLabel = JXUtilities::font_gk_number(kKLImageLabelFromFile, kKLImageLabelCenter, 0, 0);
    if (_levelLabel) {
        // Anchored at its left edge, the number begins 12 to the right of the plate's centre and
        // grows rightwards: on a plate 300 wide it starts at x 162 whatever its digit count.
        _levelLabel->setAnchorPoint(kDigitAnchor);
        _levelLabel->setText(JXUtilities::convertIntToString(GameDataService::getGameInstance()->getCurrentLevel()));
        const Size plate = _plate->getContentSize();
        _levelLabel->setPosition(plate.width / 2 + kLevelRightShift, plate.height / 2);
        _plate->addChild(_levelLabel);
    }
    return true;
}

void UI_SimpleLevelUpDialog::removeAlert() {
    // Removal may drop the last other reference to the dialog, so the guard keeps it alive until
    // this function ends. The listener is called after the removal and so finds the dialog already
    // off its parent.
    RefGuard keep(this);
    KLSimpleLevelUpDialogDelegate* listener = _listener;
    removeFromParentAndCleanup(true);
    if (listener) listener->simpleLevelUpFinish();
}
