/*
 * Assembles the intro in stages: scene() creates the layer, gives it the current game id and has
 * initReminderLayer fill the top layer, which is then attached to the scene. buildTopBar comes
 * first because its height decides where the challenge tips hang. Practice stops after the tips,
 * while a challenge goes on to buildDoctor, which starts the slide, the talking mouth and the
 * opening bubble together. The start button leads to closeReminder, whose delayed call to
 * closeScene swaps in the game.
 */
#include "MiniGameFrame/MiniGameReminder.h"

#include <algorithm>
#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

namespace {

constexpr float kTipsScale = 0.9f;
constexpr float kPracticeTipsHeightShare = 0.45f;
constexpr float kChallengeTipsScale = 0.6f;
constexpr float kDoctorDesignHeight = 960;
constexpr float kDoctorAnchorY = 0.23f;
constexpr float kDoctorXShare = 0.45f;
constexpr engine::Vec2 kMouthOffset(171, 199);  // x from the left, y down from the top
constexpr float kMouthFrameSeconds = 0.2f;
// One loop is two frames of 0.2 s, so 15 loops keep the mouth moving for 6 s when both pictures
// load.
constexpr unsigned kMouthLoops = 15;
constexpr float kBubbleXShare = 0.59f;
constexpr float kBubbleYShare = 0.6f;
constexpr float kBubbleTextX = 10;
constexpr engine::Vec2 kTargetInText(110, 185);
constexpr float kDoctorSlideSeconds = 0.3f;
// Equal to the slide time, so the bubble begins to open just as the doctor arrives and is full
// size 0.5 s after the start.
constexpr float kBubbleDelay = 0.3f;
constexpr float kBubbleGrowSeconds = 0.2f;
constexpr int kTopBarZ = 5;

std::string common(const std::string& name) { return MiniGameUtil::getUICommonPath(name); }
std::string numbered(const char* stem, int id) { return stem + MiniGameUtil::convertIntToString(id) + ".png"; }

}  // namespace

// The argument is ignored; the game comes from globle_GameId. A missing background picture is
// tolerated, but a failure of the layer itself gives null.
engine::Scene* MiniGameReminder::scene(int) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(common("tsbg.png")))
        scene->addChild(background, 0);
    MiniGameReminder* layer = create();
    if (!layer) return nullptr;
    scene->addChild(layer, 1);
    // Must precede initReminderLayer, which builds picture names from the id: game 3 needs
    // "name3.png" and "remind3.png". Until here the id is -1.
    layer->_gameId = globle_GameId;
    if (!layer->initReminderLayer()) return nullptr;
    layer->addTopLayerTo(scene);
    return scene;
}

bool MiniGameReminder::init() {
    VWAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    if (!initTopLayer()) return false;
    scheduleUpdate();
    return true;
}

// Reports the bar's height through barHeight, which is set only once the bar, the name bar and the
// start button have all loaded. The game's name picture is optional.
bool MiniGameReminder::buildTopBar(float& barHeight) {
    engine::Sprite* bar = engine::Sprite::create(common("bar1.png"));
    engine::Sprite* nameBar = engine::Sprite::create(common("gamenamebar.png"));
    _startItem = engine::MenuItemImage::create(common("start.png"), common("start1.png"), this,
                                               &MiniGameReminder::closeReminder);
    if (!bar || !nameBar || !_startItem) return false;
    const engine::Size barSize = bar->getContentSize();
    barHeight = barSize.height;
    bar->setPosition(_design.width / 2, _design.height - barSize.height / 2);
    // Only the width is stretched. The children are placed in the bar's unscaled coordinates, so a
    // 320 wide bar on a 640 wide design is scaled by 2, and a button ending at 320 inside it
    // reaches the screen edge at 640.
    bar->setScaleX(_design.width / barSize.width);
    const engine::Size nameBarSize = nameBar->getContentSize();
    nameBar->setPosition(nameBarSize.width / 2, barSize.height / 2);
    if (engine::Sprite* name = engine::Sprite::create(common(numbered("name", _gameId)))) {
        name->setPosition(nameBarSize.width / 2, nameBarSize.height / 2);
        nameBar->addChild(name);
    }
    bar->addChild(nameBar);
    const engine::Size startSize = _startItem->getContentSize();
    _startItem->setPosition(barSize.width - startSize.width / 2, barSize.height / 2);
    engine::Menu* menu = engine::Menu::createWithItem(_startItem);
    menu->setPosition(engine::Vec2::ZERO);
    bar->addChild(menu);
    _topLayer->addChild(bar, kTopBarZ);
    return true;
}

bool MiniGameReminder::initReminderLayer() {
    if (!_topLayer) return false;
    float barHeight = 0;
    if (!buildTopBar(barHeight)) return false;
    _tipsBar = engine::Sprite::create(common("tsbar.png"));
    if (!_tipsBar) return false;
    const engine::Size tipsSize = _tipsBar->getContentSize();
    if (engine::Sprite* tips = engine::Sprite::create(common(numbered("remind", _gameId)))) {
        tips->setPosition(tipsSize.width / 2, tipsSize.height / 2);
        tips->setScale(kTipsScale);
        _tipsBar->addChild(tips);
    }
    if (isMiniGamePractice) {
        _tipsBar->setPosition(_design.width / 2, kPracticeTipsHeightShare * _design.height);
        _topLayer->addChild(_tipsBar, 0);
        return true;
    }
    // Scaling works around the anchor, so with the top centre as anchor the tips shrink upwards. A
    // 200 high picture becomes 120 high and its top edge still touches the bar.
    _tipsBar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _tipsBar->setPosition(_design.width / 2, _design.height - barHeight);
    _topLayer->addChild(_tipsBar, 0);
    _tipsBar->setScale(kChallengeTipsScale);
    buildDoctor();
    return true;
}

void MiniGameReminder::buildDoctor() {
    _doctor = engine::Sprite::create("zmys.png");
    if (!_doctor) return;
    const engine::Size size = _doctor->getContentSize();
    _doctor->setAnchorPoint(engine::Vec2(0.5f, kDoctorAnchorY));
    const float x = kDoctorXShare * size.width;
    // At the second value the picture's bottom edge rests on the bottom of the design; the first
    // pushes it lower on short designs. For a 600 high doctor, a design height of 1136 gives
    // min(176, 138) = 138, flush with the bottom, while 960 gives 0, which sinks the lowest 138
    // units out of view.
    const float y = std::min(_design.height - kDoctorDesignHeight, kDoctorAnchorY * size.height);
    _doctor->setPosition(x, y);
    _topLayer->addChild(_doctor, 0);

    if (engine::Sprite* mouth = engine::Sprite::create("yisheng1_zuishuo1.png")) {
        mouth->setAnchorPoint(engine::Vec2(1, 0));
        // The offset counts down from the top while node coordinates count up, hence the
        // subtraction: in a 600 high doctor the mouth's lower right corner sits at (171, 401).
        mouth->setPosition(kMouthOffset.x, size.height - kMouthOffset.y);
        _doctor->addChild(mouth, 1);
        engine::Animation* talk = engine::Animation::create();
        for (const char* file : {"yisheng1_zuishuo1.png", "yisheng1_zuishuo2.png"}) {
            if (engine::SpriteFrame* frame = engine::SpriteFrame::create(file)) talk->addSpriteFrame(frame);
        }
        talk->setDelayPerUnit(kMouthFrameSeconds);
        talk->setLoops(kMouthLoops);
        talk->setRestoreOriginalFrame(true);
        mouth->runAction(engine::Animate::create(talk));
    }

    engine::Sprite* bubble = engine::Sprite::create("ui_dhk.png");
    if (bubble) {
        bubble->setAnchorPoint(engine::Vec2::ZERO);
        bubble->setPosition(kBubbleXShare * size.width, kBubbleYShare * size.height);
        _doctor->addChild(bubble);
        if (engine::Sprite* text = engine::Sprite::create("ui_dhnr4.png")) {
            text->setAnchorPoint(engine::Vec2(0, 0.5f));
            text->setPosition(kBubbleTextX, bubble->getContentSize().height / 2);
            bubble->addChild(text);
            _targetLabel = MiniGameImageLabelSprite::node();
            _targetLabel->mapDigits("ui_szt_");
            _targetLabel->setPosition(kTargetInText);
            _targetLabel->setTextWithSpace(MiniGameUtil::convertIntToString(targetScore), 0, kMiniGameLabelFromFile,
                                           kMiniGameLabelCenter);
            text->addChild(_targetLabel);
        }
        // Scaled to nothing only after its content is in place, so the text and the target number
        // grow with the bubble from its lower left corner.
        bubble->setScale(0);
        bubble->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleDelay),
                                                   engine::ScaleTo::create(kBubbleGrowSeconds, 1.0f)));
    }
    // The resting place was set above; the doctor now starts one design width to its left and
    // slides back to it. With x at 180 on a 640 wide design the start is -460.
    _doctor->setPosition(x - _design.width, y);
    _doctor->runAction(engine::MoveTo::create(kDoctorSlideSeconds, engine::Vec2(x, y)));
}

void MiniGameReminder::closeReminder(engine::Ref*) {
    playMiniGameEffect(kMiniGameButtonSound);
    // Scheduling again keeps the one pending call.
    scheduleOnce(&MiniGameReminder::closeScene, kStartDelay);
}

// Uses the id stored when the intro was built, so a later change of globle_GameId doesn't alter
// which game starts.
void MiniGameReminder::closeScene(float) { MiniGameSceneFactory::replaceWithGame(_gameId); }
