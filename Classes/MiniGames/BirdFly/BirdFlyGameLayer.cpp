/*
 * Runs the flight: sets up ground, bird and camera, then spawns pickups ahead of the bird and
 * turns touches into climbing. The touch handlers only switch a flag, which update turns into
 * vertical speed while the flight is on. Spawning follows the bird's x, not time: each batch sets
 * the x that the bird must pass before the next one. The bird must exist before update runs, so
 * createLevel hands out a layer only after loadLevel has succeeded.
 */
#include "MiniGames/BirdFly/BirdFlyGameLayer.h"

#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Protocol/MiniGamePlayState.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

using namespace engine;
using namespace BirdFly;

namespace {

constexpr const char* kForegroundPicture = "qianjing.png";
constexpr const char* kLightningFrames[] = {"dian1.png", "dian2.png", "dian1.png", "dian2.png"};
constexpr float kLightningFadeSeconds = 0.2f;

// Pickup i of a batch stands ahead of the bird by this share of the window plus i times twice a
// random gap and the width of the one before it.
constexpr float kBatchAheadOfWidth = 0.8f;
constexpr int kGapMin = 30, kGapMax = 50;
constexpr int kNextBatchMin = 150, kNextBatchMax = 300;
constexpr float kSpacingFactor = 2.0f;
constexpr int kRiseMin = 1, kRiseMax = 3;
constexpr float kRiseFactor = 2.0f;
constexpr int kRollMin = 1, kRollMax = 99;

// Heights, as shares of the design height (balloons start near the ground and rise).
constexpr float kHeartLowOfHeight = 0.35f;
constexpr float kStormLowOfHeight = 0.5f;
constexpr float kBalloonLowOfHeight = -0.1f;
constexpr float kBalloonHighOfHeight = 0.2f;

struct BatchSize {
    int min, max;
};

std::string picture(const std::string& name) { return MiniGameUtil::getBirdFlyPath(name); }

int randIn(float a, float b) { return createRandomInt(static_cast<int>(a), static_cast<int>(b)); }

bool isBalloon(BirdFlyKind k) { return k == BirdFlyKind::WhiteBalloon || k == BirdFlyKind::BlackBalloon; }

}  // namespace

BirdFlyGameLayer* BirdFlyGameLayer::createLevel(BirdFlyPlayDelegate* play) {
    BirdFlyGameLayer* p = new (std::nothrow) BirdFlyGameLayer();
    if (p && p->initWithPlay(play) && p->loadLevel()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool BirdFlyGameLayer::initWithPlay(BirdFlyPlayDelegate* play) {
    if (!Layer::init()) return false;
    _play = play;
    _design = MiniGameUtil::designSize();
    MiniGameUtil::scaleLayerToMiddleBottom(this, _design);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

bool BirdFlyGameLayer::loadLevel() {
    loadForeground();
    _bird = Bird::create(this);
    if (!_bird) {
        logError("bird flight: the bird could not be made");
        return false;
    }
    _bird->setPosition(_design.width * kBirdStartXOfWidth, _design.height * kBirdStartYOfHeight);
    addChild(_bird, kBirdZ);

    const Rect world(0, 0, birdFlyWorldWidth(_design.width), _design.height);
    _follow = BirdFollow::create(_bird, world);
    if (!_follow) return false;
    runAction(_follow);
    // Puts the layer in its scrolled place at once instead of leaving that to the action's first
    // regular step.
    _follow->step(0);
    return true;
}

// The strip repeats sideways under the whole flight; only its visible part is ever drawn.
void BirdFlyGameLayer::loadForeground() {
    _foreground = Sprite::create(picture(kForegroundPicture));
    // A missing strip is only logged. The flight works without it, unlike a missing bird, which
    // makes loadLevel fail.
    if (!_foreground) {
        logError("bird flight: no ground strip");
        return;
    }
    // The texture rectangle set below is wider than the picture, and sideways repeat is what fills
    // the excess with copies. With clamping, its last column would be smeared along the ground.
    _foreground->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Clamp);
    _foreground->getTexture()->setFilter(TextureFilter::Linear);
    const Size strip = _foreground->getContentSize();
    _foreground->setTextureRect(Rect(0, 0, birdFlyWorldWidth(_design.width), strip.height));
    _foreground->setAnchorPoint(Vec2::ZERO);
    _foreground->setPosition(Vec2::ZERO);
    addChild(_foreground, kForegroundZ);
}

bool BirdFlyGameLayer::isFlying() const {
    return _play && _play->playState() == MiniGamePlayProtocol::kPlayPlaying && _bird->getFlightState() == kBirdFlying;
}

// The offset is added to the current values, so a second call would shift the bands and the spawn
// point again.
void BirdFlyGameLayer::startFlight(float startOffset) {
    _bands.band2 += startOffset;
    _bands.band3 += startOffset;
    _bands.band4 += startOffset;
    _nextSpawnX += startOffset;
    _bird->takeOff();
}

void BirdFlyGameLayer::update(float) {
    if (!isFlying()) return;
    CreatWhiteBalloon_BlackBalloon();
    // This is a floor, not a fixed speed: gravity lowers the speed each frame and a held finger
    // lifts it back, while a faster climb is left alone.
    if (_rising && _bird->getVerticalSpeed() < kHoldLift) _bird->setVerticalSpeed(kHoldLift);
}

BirdFlyKind BirdFlyGameLayer::batchKind() const {
    const float x = _bird->getPositionX();
    // birdFlyRollKind would also give a heart here, whatever the roll. Returning early saves the
    // draw, and removing this line would shift the random numbers that follow.
    if (!birdFlyNeedsRoll(x, _bands)) return BirdFlyKind::Heart;
    return birdFlyRollKind(x, _bands, createRandomInt(kRollMin, kRollMax));
}

int BirdFlyGameLayer::batchSize(BirdFlyKind kind) const {
    static constexpr BatchSize kHearts{1, 2}, kBlack{2, 3}, kWide{2, 5};
    // White balloons and storm clouds share the wide range.
    const BatchSize& s = kind == BirdFlyKind::Heart ? kHearts : kind == BirdFlyKind::BlackBalloon ? kBlack : kWide;
    return createRandomInt(s.min, s.max);
}

float BirdFlyGameLayer::pickupHeight(BirdFlyKind kind, float pictureHeight) const {
    const float top = birdFlyCeiling(Director::getInstance()->getWinSize().height, pictureHeight);
    const float h = _design.height;
    switch (kind) {
        case BirdFlyKind::Heart: return static_cast<float>(randIn(kHeartLowOfHeight * h, top));
        case BirdFlyKind::StormCloud: return static_cast<float>(randIn(kStormLowOfHeight * h, top));
        // Balloons may start below the lower edge: with a design height of 1000 the range is -100
        // to 200.
        default: return static_cast<float>(randIn(kBalloonLowOfHeight * h, kBalloonHighOfHeight * h));
    }
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const float birdX = _bird->getPositionX();
    if (!(birdX > _nextSpawnX)) return;
    const BirdFlyKind kind = batchKind();
    const int count = batchSize(kind);
    // With the bird at 1000 and a design width of 640, the batch starts at 1512.
    const float baseX = birdX + kBatchAheadOfWidth * _design.width;
    float x = baseX;
    float widthBefore = 0;
    for (int i = 0; i < count; ++i) {
        BirdFlyElement* e = BirdFlyElement::createPickup(kind, this);
        if (!e) {
            logError("bird flight: a pickup could not be made");
            // x still holds the last place worked out, so the next spawn point moves on below and
            // a failed batch is not tried again every frame.
            break;
        }
        const Size size = e->getPictureSize();
        if (i > 0) {
            const float gap = static_cast<float>(createRandomInt(kGapMin, kGapMax));
            // Measured from the start of the batch, not from the previous pickup. From 1512 with
            // pictures 60 wide, gap 40 puts pickup 1 at 1512 + 2 * 100 = 1712, and gap 30 puts
            // pickup 2 at 1512 + 4 * 90 = 1872.
            x = baseX + static_cast<float>(i) * kSpacingFactor * (gap + widthBefore);
        }
        e->setPosition(x, pickupHeight(kind, size.height));
        // Gives a speed of 2, 4 or 6 per frame. Other kinds keep 0.
        if (isBalloon(kind)) e->setRiseSpeed(kRiseFactor * static_cast<float>(createRandomInt(kRiseMin, kRiseMax)));
        addChild(e, kPickupZ);
        widthBefore = size.width;
    }
    // Counted from the last pickup, so a long batch delays the next one. After a last pickup at
    // 1872, the bird must pass a point between 2172 and 2472.
    _nextSpawnX = x + kSpacingFactor * static_cast<float>(createRandomInt(kNextBatchMin, kNextBatchMax));
}

void BirdFlyGameLayer::showLightning() {
    Sprite* flash = Sprite::create(picture(kLightningFrames[0]));
    if (!flash) return;
    // The flash is a child of the layer, not of the bird, so it stays at the point of the strike
    // while the bird falls.
    flash->setPosition(_bird->getPosition());
    addChild(flash, kLightningZ);
    Animation* frames = Animation::create();
    for (const char* f : kLightningFrames) frames->addSpriteFrameWithFile(picture(f));
    frames->setDelayPerUnit(kFrameSeconds);
    // The last action removes the flash, so nothing needs to keep a pointer to it.
    flash->runAction(
        Sequence::create(Animate::create(frames), FadeOut::create(kLightningFadeSeconds), RemoveSelf::create()));
}

bool BirdFlyGameLayer::onTouchBegan(Touch*, Event*) {
    if (_controlsOn) _rising = true;
    // The touch is claimed even while the controls are off; only the flag is left alone.
    return true;
}

void BirdFlyGameLayer::onTouchEnded(Touch*, Event*) {
    if (_controlsOn) _rising = false;
}

// A cancelled touch counts as a release, otherwise the bird would keep climbing with no finger
// down.
void BirdFlyGameLayer::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }
