/*
 * Slides a bar offering a rewarded video in from the right edge and out again. Show and remove
 * requests are queued in HandOver, so the overlay and the bar are changed on the frame loop. The
 * overlay decides whether a bar is up, and _barUp mirrors that for the early test in removeWarn.
 * Removal runs in two stages: the bar slides out, and then a callback closes the overlay and
 * clears the state.
 */
#include "AppFrame/JXAutoWarnVideo.h"

#include "AppFrame/VWAD.h"
#include "engine/actions/Actions.h"
#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

namespace {
const char* const kBarPicture = "awv/bar.png";
const char* const kPlayNormal = "awv/f1.png";
const char* const kPlayPressed = "awv/f2.png";
const char* const kGlowPicture = "awv/bar1.png";
const char* const kCloseNormal = "awv/x1.png";
const char* const kClosePressed = "awv/x2.png";

const char* const kEventShown = "DisplayAutoVideoButton";
const char* const kEventPlay = "ClickAutoVideoButton";
const char* const kEventClose = "ClickAutoVideoCloseButton";

void addButton(engine::Node* parent, engine::MenuItemImage* item, const engine::Vec2& at, bool visible) {
    // A button whose picture is missing is left out, and the rest of the bar is still built.
    if (!item) return;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(at);
    menu->setVisible(visible);
    parent->addChild(menu);
}
}  // namespace

JXAutoWarnVideo* JXAutoWarnVideo::getInstance() {
    static JXAutoWarnVideo* instance = new JXAutoWarnVideo();
    return instance;
}

// Decided on the frame loop: a bar built by an earlier request in the same frame counts.
void JXAutoWarnVideo::showWarnVideo() {
    engine::HandOver::instance().post([this] {
        _barUp.store(_overlay.isUp());
        // A bar that is sliding out still counts as up, so a show request during the slide is
        // dropped.
        if (_overlay.isUp()) return;
        _showWarnVideo(0.0f);
    });
}

// A remove asked for before any bar was built does nothing, even if a show is already on its way.
void JXAutoWarnVideo::removeWarn() {
    if (!_barUp.load()) return;
    engine::HandOver::instance().post([this] {
        _barUp.store(_overlay.isUp());
        // Two removes queued in one frame both pass the early test. The first sets _slidingOut and
        // the second stops here, so the bar gets one slide and one close.
        if (!_overlay.isUp() || _slidingOut) return;
        _removeWarnSchedule(0.0f);
    });
}

void JXAutoWarnVideo::_showWarnVideo(float) {
    if (getManuallyCloseWarn()) return;
    engine::Sprite* bar = engine::Sprite::create(kBarPicture);
    if (!bar) {
        engine::log("video offer: no bar picture, nothing shown");
        return;
    }
    // Logged only once the picture is loaded, so a bar that could not be built is not reported as
    // shown.
    VWAD::logFlurryEvent(kEventShown);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size barSize = bar->getContentSize();
    engine::Node* holder = _overlay.open();
    // The anchor is the middle of the right edge. In a window 960 wide, a bar of 200 starts with
    // that edge at 1160, just out of view, and the move by -200 brings it to 960.
    bar->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    bar->setPosition(engine::Vec2(win.width + barSize.width, win.height / 2));
    bar->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-barSize.width, 0)));
    holder->addChild(bar);

    addButton(bar,
              engine::MenuItemImage::create(kPlayNormal, kPlayPressed, this, &JXAutoWarnVideo::menuPlayVideoCallback),
              engine::Vec2(barSize.width / 2 + kPlayButtonOffsetX, barSize.height / 2), true);

    // The glow is decoration: without its picture the bar works the same, only without the fading
    // light.
    if (engine::Sprite* glow = engine::Sprite::create(kGlowPicture)) {
        glow->setAnchorPoint(engine::Vec2::ZERO);
        glow->setPosition(engine::Vec2::ZERO);
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeIn::create(kGlowFadeSeconds), engine::FadeOut::create(kGlowFadeSeconds))));
        bar->addChild(glow);
    }

    addButton(bar, engine::MenuItemImage::create(kCloseNormal, kClosePressed, this, &JXAutoWarnVideo::menuCloseCallback),
              engine::Vec2(kCloseButtonX, kCloseButtonY), false);

    // The fields below are set only after a successful attach, so they describe a bar that is
    // really on screen.
    if (!_overlay.attach(kHolderZOrder)) return;
    _bar = bar;
    _slidingOut = false;
    _barUp.store(true);
}

void JXAutoWarnVideo::_removeWarnSchedule(float) {
    if (!_bar) return;
    // Set before the slide starts, so a remove request handled during the slide is ignored.
    _slidingOut = true;
    const float width = _bar->getContentSize().width;
    // Moves the bar back by its own width, the reverse of the entrance. The overlay must not be
    // closed before the move ends, or the bar would vanish at once.
    _bar->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, engine::Vec2(width, 0)),
                                             engine::CallFunc::create([this] { _removeWarn(); })));
}

void JXAutoWarnVideo::_removeWarn() {
    _overlay.close();  // the bar goes with the holder's children, its actions with it
    _bar.reset();
    _slidingOut = false;
    // With the overlay closed and the flags cleared, a later showWarnVideo can build a new bar.
    _barUp.store(false);
}

// Asks for the video and leaves the bar up; taking it down needs a separate removeWarn.
void JXAutoWarnVideo::menuPlayVideoCallback(engine::Ref*) {
    VWAD::logFlurryEvent(kEventPlay);
    VWAD::showRewardedVideo();
}

void JXAutoWarnVideo::menuCloseCallback(engine::Ref*) {
    VWAD::logFlurryEvent(kEventClose);
    // Uses the same path as an outside request, so the bar slides out and a second tap during the
    // slide changes nothing.
    removeWarn();
}
