/*
 * Drives one play of the fishing game, frame by frame. scene() builds the layer, has it assembled
 * into a scene and then adds the count-down; goStart() begins the play and puts in the first fish.
 * From then on update() runs the clock, the hook, the shells and the bubbles, with random waits
 * counted in frames. Fish and shells are handed the scene when they are created; a shell uses it
 * to reach the hook, report its score and free its place. The id in _reelSound tells whether the
 * reel sound is on.
 */
#include "MiniGames/Fishing/MiniGameFishingScene.h"

#include <algorithm>
#include <new>

#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Fishing/BubbleTag.h"
#include "MiniGames/Fishing/FishTag.h"
#include "MiniGames/Fishing/FishingRules.h"
#include "MiniGames/Fishing/ShellTag.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace Fishing;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

constexpr int kSceneryZ = 0;
constexpr float kSeaTopMargin = 300.0f;
constexpr float kPivotXPerSize = 2.0f;
constexpr float kPivotYOfBoat = 0.63f;
constexpr float kBoatSinkOfHeight = 0.2f;
constexpr float kBoatPointXOfWidth = 0.4f;
constexpr float kThrowXOfWidth = 0.1f;
constexpr float kThrowYOfHeight = 0.1f;
constexpr float kFishLowestYOfHeight = 0.1f;
constexpr float kShellYOfHeight = 0.1f;
constexpr float kShellYPerSize = 25.0f;
constexpr int kFramesPerSecond = 60;
constexpr const char* kReelRepeatKey = "fishing.reel";

std::string picture(const std::string& name) { return MiniGameUtil::getFishingPath(name); }

// A tenth of the width at one of the positions 2 to 8.
float tenthsOf(float length) { return length * static_cast<float>(createRandomInt(2, 8)) / 10.0f; }
float tenth(int r) { return static_cast<float>(r) / 10.0f; }

// Initialising this constant calls registerInFrame(), so the game enters the factory's table
// during static initialisation.
const bool kRegisteredAtLoad = MiniGameFishingScene::registerInFrame();

}  // namespace

MiniGameFishingScene::MiniGameFishingScene() : _play(kMiniGameFishing) {}

bool MiniGameFishingScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameFishing, &MiniGameFishingScene::scene);
}

Scene* MiniGameFishingScene::scene() {
    MiniGameFishingScene* layer = create();
    if (!layer) {
        logError("fishing: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.assembleScene(layer);
    if (!scene) return nullptr;
    // The count-down is attached through getParent(), so this must follow assembleScene().
    layer->initCountDownLayer();
    return scene;
}

bool MiniGameFishingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    _design = MiniGameUtil::designSize();
    MiniGameUtil::scaleLayerToMiddleBottom(this, _design);
    // Set before buildScenery(), which uses it for the pivot and hands it to the hook as its cast
    // speed.
    _s = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;
    if (!buildScenery()) return false;
    // Waits are drawn in whole seconds and kept in frames: 5 to 15 seconds become 300 to 900.
    _bonusTime = createRandomInt(5, 15) * kFramesPerSecond;
    _shellTime = createRandomInt(3, 8) * kFramesPerSecond;
    _bubbleTime = createRandomInt(3, 6) * kFramesPerSecond;
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

bool MiniGameFishingScene::buildScenery() {
    const float w = _design.width;
    Sprite* sea = Sprite::create(picture("sea.png"));
    Sprite* land = Sprite::create(picture("bg.png"));
    _boat = Sprite::create(picture("chuan.png"));
    Sprite* line = Sprite::create(picture("xian.png"));
    Sprite* hook = Sprite::create(picture("gou.png"));
    if (!sea || !land || !_boat || !line || !hook) {
        logError("fishing: the scenery pictures are missing");
        return false;
    }
    const Size seaSize = sea->getContentSize();
    const float stretch = w / seaSize.width;
    // The waterline may not come closer than 300 to the top of the design area: with a height of
    // 960 a sea picture 700 high gives 660, one 500 high gives 500.
    _waterline = std::min(seaSize.height, static_cast<float>(static_cast<int>(_design.height - kSeaTopMargin)));
    sea->setAnchorPoint(Vec2(0.5f, 0));
    sea->setPosition(w / 2, 0);
    sea->setScaleX(stretch);
    addChild(sea, kSceneryZ);
    land->setAnchorPoint(Vec2(0.5f, 0));
    land->setPosition(w / 2, _waterline);
    land->setScaleX(stretch);
    addChild(land, kSceneryZ);

    const Size boat = _boat->getContentSize();
    _boat->setAnchorPoint(Vec2::ZERO);
    _boat->setPosition(w / 2, _waterline - kBoatSinkOfHeight * boat.height);
    addChild(_boat, kSceneryZ);
    _boatPoint = Vec2(w / 2 + kBoatPointXOfWidth * boat.width, _waterline);

    const Vec2 pivot(w / 2 + kPivotXPerSize * _s, _waterline + kPivotYOfBoat * boat.height);
    // First stop of a caught shell's flight, a tenth of the width left of the pivot and a tenth of
    // the height above it; _boatPoint is the second.
    _throwPoint = Vec2(pivot.x - kThrowXOfWidth * w, pivot.y + kThrowYOfHeight * _design.height);
    addChild(line, kLineZ);
    addChild(hook, kLineZ);
    _hook = std::make_unique<FishingHook>(line, hook, pivot, _s, w);
    return true;
}

void MiniGameFishingScene::initCountDownLayer() { _play.addCountDown(getParent(), this); }

void MiniGameFishingScene::goStart() {
    _play.goStart();
    for (int i = 0; i < kFishOnField; ++i) addOneFishToScene();
}

void MiniGameFishingScene::update(float) {
    if (_play.state() != kPlayPlaying) {
        if (_reelSound != kNoSound) stopSoundLagan();
        return;
    }
    restartReelSoundAfterPause();
    if (!_hook->hasCatch() && _reelSound != kNoSound) stopSoundLagan();
    ++_bonusCounter;
    // The clock can end the play here, in the middle of a frame, which is why the three steps
    // after it each test isPlaying() themselves.
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

// The pause button silenced every effect; the reel of a catch still on the line starts again on
// the second frame after the game runs again.
void MiniGameFishingScene::restartReelSoundAfterPause() {
    MiniGameCommomBgLayer* bar = _play.topBar();
    if (!bar || !bar->isPausedFlag()) return;
    if (!_resumePending) {
        // The bar's flag stays set, so the next frame comes back here and passes this test.
        _resumePending = true;
        return;
    }
    if (_reelSound != kNoSound) playSoundLagan();
    bar->clearPausedFlag();
    _resumePending = false;
}

void MiniGameFishingScene::GameTimeUpdate() {
    if (_play.clockStep()) _play.endPlay(getParent(), this);
}

void MiniGameFishingScene::fishHookUpdate() {
    if (!_play.isPlaying()) return;
    if (_hook->step()) stopSoundLagan();
}

void MiniGameFishingScene::onTouchesBegan(const std::vector<Touch*>&, Event*) { _hook->cast(); }

void MiniGameFishingScene::addOneFishToScene() {
    const int kind = createRandomInt(1, kFishKinds);
    FishTag* fish = FishTag::create(this, kind);
    if (!fish) {
        logError("fishing: no picture for fish %d", kind);
        return;
    }
    const bool right = createRandomInt(0, 9) > 4;
    const float speed = fishSwimSpeed(createRandomInt(0, 10), _s);
    fish->swim(right ? speed : -speed);
    const Size size = fish->getContentSize();
    // A sea too low for the fish picture gives an empty range: the frame logs it and answers the
    // lower bound, so the fish swims at the bottom of the range instead of the game hanging.
    const int y = createRandomInt(static_cast<int>(kFishLowestYOfHeight * _design.height),
                                  static_cast<int>(_waterline - 2 * size.height));
    // Fish start 1.0 to 1.5 picture widths outside the edge they enter by: a fish 100 wide with
    // offset 1.2 stands at -120, or at the design width plus 120.
    const float offset = tenth(createRandomInt(0, 5)) + 1.0f;
    const float x = right ? -size.width * offset : size.width * offset + _design.width;
    fish->setAnchorPoint(Vec2(kFishAnchorX, 0.5f));
    fish->setPosition(x, static_cast<float>(y));
    addChild(fish, kSwimmerZ);
    // The counter grows in update(), yet the bonus waits for the next fish to be added: once over
    // the limit, that fish becomes the bonus and a new wait is drawn. A fish that could not be
    // created returned earlier, so the bonus stays due.
    if (_bonusCounter > _bonusTime) {
        fish->becomeBonus(createRandomInt(kFirstBonusPicture, kLastBonusPicture));
        _bonusCounter = 0;
        _bonusTime = createRandomInt(5, 15) * kFramesPerSecond;
    }
}

void MiniGameFishingScene::addShelleToScene() {
    if (!_play.isPlaying()) return;
    ++_shellCounter;
    // The counter runs on while two shells lie there, so an overdue shell comes as soon as a place
    // is free.
    if (_shellCounter <= _shellTime || _shells > kMaxShellsBeforeAdding) return;
    // Reset before the shell is made, so a missing picture costs one whole wait rather than an
    // error logged in every frame.
    _shellCounter = 0;
    _shellTime = createRandomInt(3, 8) * kFramesPerSecond;
    const float x = tenthsOf(_design.width);
    const float y = _design.height * Random::rand01() * kShellYOfHeight + kShellYPerSize * _s;
    ShellTag* shell = ShellTag::create(this, createRandomInt(4, 6) * kFramesPerSecond);
    if (!shell) {
        logError("fishing: no shell picture");
        return;
    }
    shell->setPosition(x, y);
    addChild(shell, kSwimmerZ);
    ++_shells;
}

void MiniGameFishingScene::addBubbleToScene() {
    if (!_play.isPlaying()) return;
    if (++_bubbleCounter < _bubbleTime) return;
    _bubbleCounter = 0;
    _bubbleTime = createRandomInt(3, 6) * kFramesPerSecond;
    const int count = createRandomInt(1, 4);
    for (int i = 0; i < count; ++i) {
        const float x = tenthsOf(_design.width);
        const float scale = tenth(createRandomInt(0, 10));
        const float above = static_cast<float>(createRandomInt(30, 100) * _s);
        const float rise = (tenth(createRandomInt(0, 10)) + 1.0f) * kBubbleRiseBase * _s;
        BubbleTag* bubble = BubbleTag::create();
        if (!bubble) {
            logError("fishing: no bubble picture");
            return;
        }
        const float h = bubble->getContentSize().height;
        // With a size factor of 1, a waterline of 600, 50 drawn and a picture 20 high, the top is
        // 530; the bubble itself starts one picture height below the screen's bottom edge.
        bubble->setTop(_waterline - above - h);
        bubble->setScale(scale);
        bubble->setPosition(x, -h);
        bubble->startRising(rise);
        addChild(bubble, kOverlayZ);
    }
}

void MiniGameFishingScene::playSoundLagan() {
    // The old effect is stopped first, since its id is about to be overwritten and could not be
    // stopped afterwards.
    if (_reelSound != kNoSound) AudioEngine::getInstance().stopEffect(static_cast<unsigned>(_reelSound));
    _reelSound = static_cast<int>(AudioEngine::getInstance().playEffect(kReelSound));
    schedule([this](float) { replayReelSound(); }, kReelRepeatSeconds, kReelRepeatKey);
}

void MiniGameFishingScene::replayReelSound() {
    if (_reelSound == kNoSound) return;
    AudioEngine::getInstance().stopEffect(static_cast<unsigned>(_reelSound));
    _reelSound = static_cast<int>(AudioEngine::getInstance().playEffect(kReelSound));
}

// Resetting the id matters as much as stopping the effect: update() and replayReelSound() read
// kNoSound as nothing to stop or repeat.
void MiniGameFishingScene::stopSoundLagan() {
    if (_reelSound != kNoSound) AudioEngine::getInstance().stopEffect(static_cast<unsigned>(_reelSound));
    _reelSound = kNoSound;
    unschedule(kReelRepeatKey);
}

void MiniGameFishingScene::giveTimeBack(int frames) { _play.clock().addFrames(-frames); }

void MiniGameFishingScene::landCatch(int points) {
    _play.addScore(points);
    // The sign's picture is named after the score, as in j10.png for a shell, so each new score
    // value needs its own picture.
    showRisingPicture(StringUtils::format("j%d.png", points), _boatPoint, kPointsRise);
    AudioEngine::getInstance().playEffect(kCatchSound);
}

// Held at zero so that a surplus call cannot push the count below zero and let in extra shells.
void MiniGameFishingScene::shellGone() { _shells = std::max(0, _shells - 1); }

void MiniGameFishingScene::showRisingPicture(const std::string& name, const Vec2& at, float rise) {
    Sprite* sign = Sprite::create(picture(name));
    if (!sign) return;
    sign->setPosition(at);
    addChild(sign, kOverlayZ);
    // Rises for half a second, fades for half a second, then takes itself out of the layer, so the
    // pointer need not be kept.
    sign->runAction(Sequence::create(MoveBy::create(kPointsRiseSeconds, Vec2(0, rise)),
                                     FadeOut::create(kPointsFadeSeconds), RemoveSelf::create()));
}

void MiniGameFishingScene::ToResult() { _play.toResult(); }
