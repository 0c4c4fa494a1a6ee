/*
 * Builds the flight's scene and runs its clock, score and ending. init makes the backdrop and the
 * play layer, goStart begins the flight, and update then counts while the bird is flying. Calls
 * come back through the delegate methods, which change the frame limit, show signs and mark the
 * play over; ChangeStateToResult turns that mark into the panel. The two last-x fields are filled
 * at set-up and moved on by placeAfterLast, so a recycled picture continues its row.
 */
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"

#include <cmath>
#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace BirdFly;
using MiniGamePlayProtocol::kPlayOver;
using MiniGamePlayProtocol::kPlayPanelShown;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

constexpr float kBackdropStartOfWidth = 0.2f;
constexpr float kBackdropGapMinOfWidth = 0.3f;
constexpr float kBackdropGapMaxOfWidth = 0.8f;
constexpr int kBackdropMin = 3, kBackdropMax = 5;
constexpr float kCloudLowOfHeight = 0.4f;
constexpr float kCloudHighOfHeight = 0.6f;
constexpr int kCloudPictureMin = 1, kCloudPictureMax = 3;
constexpr int kSceneryPictureMin = 3, kSceneryPictureMax = 5;

int randIn(float a, float b) { return createRandomInt(static_cast<int>(a), static_cast<int>(b)); }

const bool kRegisteredAtLoad = MiniGameBirdFlyScene::registerInFrame();

}  // namespace

MiniGameBirdFlyScene::MiniGameBirdFlyScene() : _play(kMiniGameBirdFly) {}

bool MiniGameBirdFlyScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameBirdFly, &MiniGameBirdFlyScene::scene);
}

Scene* MiniGameBirdFlyScene::scene() {
    MiniGameBirdFlyScene* layer = create();
    if (!layer) {
        logError("bird flight: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.beginScene();
    if (!scene) return nullptr;
    layer->_play.addTopBar(scene);
    scene->addChild(layer, kSceneObjectZ);
    // The overlay is added to getParent(), so the layer must already be a child of the scene here.
    layer->initTapLayer();
    return scene;
}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    _design = MiniGameUtil::designSize();
    MiniGameUtil::scaleLayerToMiddleBottom(this, _design);
    _middleLayer = Layer::create();
    if (!_middleLayer) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(_middleLayer, _design);
    addChild(_middleLayer, kMiddleLayerZ);
    _playLayer = BirdFlyGameLayer::createLevel(this);
    if (!_playLayer) return false;
    addChild(_playLayer, kPlayLayerZ);
    _playLayer->getFollow()->setMiddleLayer(_middleLayer);
    // The rows are placed by _design and added to _middleLayer, so both must be set before this
    // call.
    LoadMiddleLayer();
    scheduleUpdate();
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    _lastCloudX = loadBackdropRow(BirdFlyKind::Cloud);
    _lastSceneryX = loadBackdropRow(BirdFlyKind::Scenery);
}

// Walks x to the right by one random gap per picture and returns where it ended. With a design
// width of 1000 it starts at 200, so the first picture stands between 500 and 1000.
float MiniGameBirdFlyScene::loadBackdropRow(BirdFlyKind kind) {
    const bool cloud = kind == BirdFlyKind::Cloud;
    const int count = createRandomInt(kBackdropMin, kBackdropMax);
    float x = kBackdropStartOfWidth * _design.width;
    for (int i = 0; i < count; ++i) {
        x += static_cast<float>(randIn(kBackdropGapMinOfWidth * _design.width, kBackdropGapMaxOfWidth * _design.width));
        const float y = cloud ? static_cast<float>(
                                    randIn(kCloudLowOfHeight * _design.height, kCloudHighOfHeight * _design.height))
                              : 0.0f;
        const int number = cloud ? createRandomInt(kCloudPictureMin, kCloudPictureMax)
                                 : createRandomInt(kSceneryPictureMin, kSceneryPictureMax);
        BirdFlyElement* e = BirdFlyElement::createBackdrop(kind, number, this);
        // x has already moved on, so a picture that fails to load leaves a hole and the returned
        // end still holds.
        if (!e) continue;
        e->setPosition(x, y);
        _middleLayer->addChild(e);
    }
    return x;
}

void MiniGameBirdFlyScene::initTapLayer() { _play.addTapOverlay(getParent(), this); }

void MiniGameBirdFlyScene::goStart() {
    // Only a waiting play starts, so a second tap cannot take a new offset in mid-flight.
    if (_play.state() != MiniGamePlayProtocol::kPlayWaiting) return;
    _play.goStart();
    _startOffset = std::fabs(_playLayer->getPositionX());
    _playLayer->startFlight(_startOffset);
}

bool MiniGameBirdFlyScene::isFlightOn() const {
    return _play.state() == kPlayPlaying && _playLayer->getBird()->getFlightState() == kBirdFlying;
}

void MiniGameBirdFlyScene::update(float) {
    GameTimeUpdate();
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    if (!isFlightOn()) return;
    const float flown = _playLayer->getBird()->getPositionX() - _startOffset;
    _play.setScore(static_cast<int>(flown / kScoreDivisor));
    _play.clockStep();
    const MiniGamePlayProtocol::MiniGameFrameClock& clock = _play.clock();
    // The test is >= because a pickup can pull the limit below the count: at frame 500, a limit of
    // 520 cut by 60 is 460. The play itself goes on until birdTouchedDown marks it over.
    if (clock.frameCount() >= clock.frameLimit()) {
        _playLayer->setControlsOn(false);
        _playLayer->setRising(false);
    }
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    if (_play.state() != kPlayOver) return;
    _play.endPlay(getParent(), this, kPlayPanelShown);
}

void MiniGameBirdFlyScene::changeFrameLimit(int frames) {
    _play.clock().setFrameLimit(_play.clock().frameLimit() + frames);
}

void MiniGameBirdFlyScene::showPickupSign(const std::string& picture, const Vec2& world) {
    Sprite* sign = Sprite::create(picture);
    if (!sign) return;
    // The sign hangs on this layer, not on the scrolling play layer, so its world place must be
    // converted first.
    sign->setPosition(convertToNodeSpace(world));
    addChild(sign, kSignZ);
    sign->runAction(Sequence::create(MoveBy::create(kSignSeconds, Vec2(0, kSignRise)), FadeOut::create(kSignSeconds),
                                     RemoveSelf::create()));
}

float MiniGameBirdFlyScene::placeAfterLast(BirdFlyKind kind, float gap) {
    // A reference, so the row's stored end moves too: from 3000, gaps of 500 and 400 give 3500 and
    // then 3900.
    float& last = kind == BirdFlyKind::Cloud ? _lastCloudX : _lastSceneryX;
    last += gap;
    return last;
}

void MiniGameBirdFlyScene::ToResult() { _play.toResult(); }
