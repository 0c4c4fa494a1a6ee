/*
 * Builds the bar across the top of the game screen and keeps its digits in step with values the
 * game reports. creatUILayer stores the clock settings and runs init, which hangs the strip, the
 * bar and the pause button on one scaled layer and then adds the clock, score and target parts to
 * it. From then on getScoreAndTimer only stores numbers, and update turns them into digits and
 * ticks. The target is written once during the build, so isMiniGamePractice and targetScore must
 * be set before the bar is created.
 */
#include "MiniGameFrame/MiniGameCommomBgLayer.h"

#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kBarDrop = 100;  // the bar hangs this far below the strip's top
constexpr float kPauseHeightShare = 0.6f;
constexpr float kIconRowDrop = 147;  // clock and score icons, from the top
constexpr float kDigitsDrop = 20;    // digits sit this far below their icon's centre
constexpr float kClockDigitsShare = 1.05f;
constexpr float kScoreIconShare = 0.45f;
constexpr float kScoreDigitsShare = 0.55f;
constexpr float kTargetDrop = 116;
constexpr uint8_t kTargetBarOpacity = 200;
constexpr float kTargetDigitsShare = 0.3f;
constexpr const char* kDigitPrefix = "time_";

engine::Sprite* commonSprite(const char* name) { return engine::Sprite::create(MiniGameUtil::getUICommonPath(name)); }

}  // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool showClock, int seconds) {
    auto* bar = new (std::nothrow) MiniGameCommomBgLayer();
    if (!bar) return nullptr;
    // init lays out the clock from these two values, so they have to be stored before it runs.
    bar->_showClock = showClock;
    bar->_seconds = seconds;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    // From here the autorelease pool holds the bar: the caller must add it to a node or retain it,
    // or it is freed.
    bar->autorelease();
    return bar;
}

engine::Scene* MiniGameCommomBgLayer::scene() { return engine::Scene::create(); }

MiniGameImageLabelSprite* MiniGameCommomBgLayer::makeDigits() const {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    if (label) label->mapDigits(MiniGameUtil::getUICommonPath(kDigitPrefix));
    return label;
}

bool MiniGameCommomBgLayer::init() {
    VWAD::showAD(true);
    if (!Layer::init()) return false;
    _design = MiniGameUtil::designSize();
    const float w = _design.width, h = _design.height;

    _uiLayer = engine::Layer::create();
    engine::Sprite* strip = commonSprite("ui_ad.png");
    engine::Sprite* bar = commonSprite("gamebar1.png");
    _pauseItem = engine::MenuItemImage::create(MiniGameUtil::getUICommonPath("pause1.png"),
                                               MiniGameUtil::getUICommonPath("pause2.png"), this,
                                               &MiniGameCommomBgLayer::Pause);
    // A missing pause item leaves the menu null as well, so the check below also covers the item.
    engine::Menu* menu = _pauseItem ? engine::Menu::createWithItem(_pauseItem) : nullptr;
    if (!_uiLayer || !strip || !bar || !menu) return false;
    MiniGameUtil::scaleLayerToMiddleTop(_uiLayer, _design);
    addChild(_uiLayer, 5);

    const engine::Size stripSize = strip->getContentSize();
    strip->setPosition(w / 2, h - stripSize.height / 2);
    // Only the width is stretched: a strip 320 wide on a design 640 wide gets a scale of 2, while
    // its height stays as drawn.
    strip->setScaleX(w / stripSize.width);
    _uiLayer->addChild(strip);

    const engine::Size barSize = bar->getContentSize();
    bar->setPosition(w / 2, h - barSize.height / 2 - kBarDrop);
    bar->setScaleX(w / barSize.width);
    const engine::Size itemSize = _pauseItem->getContentSize();
    // The button is a child of the bar, so it is placed in the bar's unstretched size and then
    // follows the bar's own scale.
    _pauseItem->setPosition(barSize.width - itemSize.width / 2, kPauseHeightShare * barSize.height);
    menu->setPosition(engine::Vec2::ZERO);
    bar->addChild(menu);
    _uiLayer->addChild(bar);

    initTimer();
    initScore();
    if (!isMiniGamePractice) initTarget(barSize.height);
    scheduleUpdate();
    return true;
}

// A missing picture or label ends this part early without failing init, so _clockLabel can stay
// null and its users must check it.
void MiniGameCommomBgLayer::initTimer() {
    if (!_showClock) return;
    engine::Sprite* clock = commonSprite("clock.png");
    if (!clock) return;
    const engine::Size size = clock->getContentSize();
    clock->setPosition(size.width / 2, _design.height - kIconRowDrop);
    _uiLayer->addChild(clock);
    _clockLabel = makeDigits();
    if (!_clockLabel) return;
    // The clock's right edge lies at its full width, so for a picture 60 wide the digits start at
    // 63. Left alignment keeps that start fixed when 10 turns into 9.
    _clockLabel->setPosition(kClockDigitsShare * size.width, clock->getPositionY() - kDigitsDrop);
    _clockLabel->setTextWithSpace(MiniGameUtil::convertIntToString(_seconds), 0, kMiniGameLabelFromFile,
                                  kMiniGameLabelLeft);
    _uiLayer->addChild(_clockLabel);
}

void MiniGameCommomBgLayer::initScore() {
    engine::Sprite* icon = commonSprite("sc.png");
    if (icon) {
        icon->setPosition(kScoreIconShare * _design.width, _design.height - kIconRowDrop);
        _uiLayer->addChild(icon);
    }
    // The score digits do not depend on the icon: they are made even when its picture is missing.
    _scoreLabel = makeDigits();
    if (!_scoreLabel) return;
    _scoreLabel->setPosition(kScoreDigitsShare * _design.width, _design.height - kIconRowDrop - kDigitsDrop);
    _scoreLabel->setTextWithSpace(MiniGameUtil::convertIntToString(MiniGameUtil::shownScore(_score)), 0,
                                  kMiniGameLabelFromFile, kMiniGameLabelLeft);
    _uiLayer->addChild(_scoreLabel);
}

void MiniGameCommomBgLayer::initTarget(float barHeight) {
    engine::Sprite* targetBar = commonSprite("targetbar.png");
    if (!targetBar) return;
    const float targetHeight = targetBar->getContentSize().height;
    // The target's top edge ends up 16 below the bar's centre. With a design height of 960, a bar
    // 80 high and a target bar 40 high, the bar's centre is at 820, y is 784 and the target's top
    // edge is at 804.
    const float y = _design.height - kTargetDrop - (barHeight + targetHeight) / 2;
    targetBar->setPosition(_design.width / 2, y);
    targetBar->setOpacity(kTargetBarOpacity);
    _uiLayer->addChild(targetBar);
    _targetLabel = makeDigits();
    if (!_targetLabel) return;
    _targetLabel->setPosition(_design.width / 2, y - kTargetDigitsShare * targetHeight);
    _targetLabel->setTextWithSpace(MiniGameUtil::convertIntToString(targetScore), 0, kMiniGameLabelFromFile,
                                   kMiniGameLabelCenter);
    _uiLayer->addChild(_targetLabel);
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    _seconds = seconds;
    _score = score;
}

void MiniGameCommomBgLayer::update(float) {
    if (_showClock && _seconds >= 0) {
        // The threshold makes each value tick once although this runs every frame: 10 is below 11,
        // ticks and becomes the threshold, and the next frames at 10 stay silent until 9 arrives.
        // A jump from 10 to 7 gives one tick, and time added back stays silent until it falls
        // below the old low.
        if (_seconds < _tickThreshold) {
            playMiniGameEffect(kMiniGameTickSound);
            _tickThreshold = _seconds;
        }
        if (_clockLabel) {
            _clockLabel->setTextWithSpace(MiniGameUtil::convertIntToString(_seconds), 0, kMiniGameLabelFromFile,
                                          kMiniGameLabelLeft);
        }
    }
    if (_scoreLabel) {
        _scoreLabel->setTextWithSpace(MiniGameUtil::convertIntToString(MiniGameUtil::shownScore(_score)), 0,
                                      kMiniGameLabelFromFile, kMiniGameLabelLeft);
    }
}

void MiniGameCommomBgLayer::Pause(engine::Ref*) {
    // Silencing comes first, because the other way round it would also cut off the button's click.
    stopAllMiniGameEffects();
    playMiniGameEffect(kMiniGameButtonSound);
    engine::Scene* pause = MiniGamePause::scene();
    if (pause) engine::Director::getInstance()->pushScene(pause);
    _paused = true;
}
