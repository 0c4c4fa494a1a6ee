/*
 * Builds pickups and backdrop pictures and works out their motion for each frame. A pickup reaches
 * bird and scene through its layer, a backdrop picture asks the scene directly, so each factory
 * sets just the pointer its kind needs and the other stays null. A pickup's step runs in a fixed
 * order: rise, leave if far behind, test for contact, take effect. The Step it returns says
 * whether the element stays or leaves.
 */
#include "MiniGames/BirdFly/BirdFlyElement.h"

#include <cmath>
#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/BirdFly/BirdFlyGameLayer.h"
#include "MiniGames/Protocol/MiniGamePlayState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"

using namespace engine;
using namespace BirdFly;

namespace {

constexpr float kCloudLowOfHeight = 0.4f;
constexpr float kCloudHighOfHeight = 0.6f;
const Vec2 kStringAnchor(0.5f, 1.0f);
const Vec2 kSceneryAnchor(0.5f, 0.0f);

std::string picture(const std::string& name) { return MiniGameUtil::getBirdFlyPath(name); }

// Null for a backdrop kind, which is how createPickup recognises and refuses one.
const char* pickupPicture(BirdFlyKind kind) {
    switch (kind) {
        case BirdFlyKind::Heart: return "xin.png";
        case BirdFlyKind::WhiteBalloon: return "qiqiu1.png";
        case BirdFlyKind::BlackBalloon: return "qiqiu2.png";
        case BirdFlyKind::StormCloud: return "wuyun.png";
        default: return nullptr;
    }
}

const char* balloonString(BirdFlyKind kind) {
    if (kind == BirdFlyKind::WhiteBalloon) return "xian1.png";
    if (kind == BirdFlyKind::BlackBalloon) return "xian2.png";
    return nullptr;
}

// A storm cloud passes this test too, but the game layer sets a rise speed for balloons only, so a
// cloud keeps speed 0 and its height.
bool rises(BirdFlyKind kind) { return kind != BirdFlyKind::Heart; }

}  // namespace

BirdFlyElement* BirdFlyElement::createPickup(BirdFlyKind kind, BirdFlyGameLayer* layer) {
    const char* name = pickupPicture(kind);
    if (!name || !layer) {
        logError("bird flight: no pickup of kind %d", static_cast<int>(kind));
        return nullptr;
    }
    BirdFlyElement* e = new (std::nothrow) BirdFlyElement();
    if (e) e->_layer = layer;
    if (e && e->initWithPicture(kind, picture(name))) {
        // The result is ignored: a balloon whose string picture is missing still flies, just
        // without a string.
        if (const char* string = balloonString(kind)) e->addString(picture(string));
        e->autorelease();
        return e;
    }
    delete e;
    return nullptr;
}

BirdFlyElement* BirdFlyElement::createBackdrop(BirdFlyKind kind, int number, BirdFlyPlayDelegate* play) {
    if (isPickup(kind)) {
        logError("bird flight: kind %d is not a backdrop picture", static_cast<int>(kind));
        return nullptr;
    }
    const char* pattern = kind == BirdFlyKind::Cloud ? "yun%d.png" : "bj%d.png";
    BirdFlyElement* e = new (std::nothrow) BirdFlyElement();
    if (e) e->_play = play;
    if (e && e->initWithPicture(kind, picture(StringUtils::format(pattern, number)))) {
        // With the anchor at the bottom, the y of 0 that CloudAndGrassProcess gives scenery stands
        // it on the lower edge.
        if (kind == BirdFlyKind::Scenery) e->_picture->setAnchorPoint(kSceneryAnchor);
        e->autorelease();
        return e;
    }
    delete e;
    return nullptr;
}

bool BirdFlyElement::initWithPicture(BirdFlyKind kind, const std::string& name) {
    if (!MiniGameActor::init()) return false;
    _kind = kind;
    _picture = Sprite::create(name);
    if (!_picture) return false;
    addChild(_picture);
    return true;
}

bool BirdFlyElement::addString(const std::string& name) {
    Sprite* string = Sprite::create(name);
    if (!string) return false;
    string->setAnchorPoint(kStringAnchor);
    // The picture is centred on the element's origin, so its lower edge lies half its height
    // below. For a picture 80 high the string's top hangs at -40.
    string->setPosition(0, -getPictureSize().height / 2);
    addChild(string);
    return true;
}

// Covers the main picture alone, so a balloon's string adds nothing to the contact box.
Size BirdFlyElement::getPictureSize() const { return _picture->getContentSize(); }

// The parent scrolls and is scaled, so the element's own x does not tell where it stands in the
// window.
float BirdFlyElement::windowX() const { return convertToWorldSpaceAR(Vec2::ZERO).x; }

BirdFlyElement::Step BirdFlyElement::stepFrame() {
    if (isPickup(_kind)) return pickupStep();
    CloudAndGrassProcess();
    return Step::Stay;
}

BirdFlyElement::Step BirdFlyElement::pickupStep() {
    BirdFlyPlayDelegate* play = _layer->getPlay();
    Bird* bird = _layer->getBird();
    // A bird struck by a storm has forward speed 0, so from then on pickups neither rise, leave
    // nor act.
    if (!play || play->playState() != MiniGamePlayProtocol::kPlayPlaying || bird->getFlightState() != kBirdFlying ||
        !(bird->getHorizontalSpeed() > 0)) {
        return Step::Stay;
    }
    MoveProcess();
    const float W = _layer->getDesignSize().width;
    // The pickup leaves once its centre is more than half the design width plus half its own width
    // behind the bird. With widths 640 and 40 and the bird at 1000, that is any x below 660.
    if (bird->getPositionX() - (W + getPictureSize().width) / 2 > getPositionX()) return Step::Leave;
    if (!touchesBird()) return Step::Stay;
    takeEffect();
    // A storm cloud can stay without striking again, because its effect stops the bird's forward
    // motion and the test at the top then returns early.
    return _kind == BirdFlyKind::StormCloud ? Step::Stay : Step::Leave;
}

void BirdFlyElement::MoveProcess() {
    if (!rises(_kind)) return;
    // Waiting until the balloon is near keeps it from climbing out of reach before the bird
    // arrives. With a design width of 640 it starts below window x 896.
    if (windowX() < kRiseFromWindows * _layer->getDesignSize().width) setPositionY(getPositionY() + _riseSpeed);
}

bool BirdFlyElement::touchesBird() const {
    const Bird* bird = _layer->getBird();
    const Size mine = getPictureSize();
    const Size its = bird->getBirdSize();
    const float share = _kind == BirdFlyKind::Heart ? 1.0f : kBalloonContactShare;
    const float dx = std::fabs(bird->getPositionX() - getPositionX());
    const float dy = std::fabs(bird->getPositionY() - getPositionY());
    // Compares centre distances with half the summed sizes. For widths 100 and 60 a heart touches
    // within 80, a balloon or storm cloud within 56, and both axes must agree.
    return dx < share * (mine.width + its.width) / 2 && dy < share * (mine.height + its.height) / 2;
}

void BirdFlyElement::takeEffect() {
    const BirdFlyPickupEffect effect = birdFlyPickupEffect(_kind);
    BirdFlyPlayDelegate* play = _layer->getPlay();
    Bird* bird = _layer->getBird();
    playMiniGameEffect(effect.sound);
    if (_kind == BirdFlyKind::StormCloud) {
        _layer->setControlsOn(false);
        // onTouchEnded does nothing once the controls are off, so a climb held at this moment must
        // be cleared here, or the layer would go on lifting the bird.
        _layer->setRising(false);
        bird->struckByStorm();
        _layer->showLightning();
        // Returning here also keeps the storm's null sign away from picture(), which needs a real
        // string.
        return;
    }
    play->changeFrameLimit(effect.frames);
    // Replaces the vertical speed rather than adding to it, so a falling bird bounces as high as a
    // climbing one.
    if (effect.bounce) bird->setVerticalSpeed(kBalloonBounce);
    play->showPickupSign(picture(effect.sign), convertToWorldSpaceAR(Vec2::ZERO));
}

void BirdFlyElement::CloudAndGrassProcess() {
    if (!_play || !_play->isFlightOn()) return;
    const float half = getPictureSize().width / 2;
    // Recycled only when wholly past the left edge: a picture 200 wide waits until its centre is
    // below -100.
    if (!(windowX() < -half)) return;
    const Size design = MiniGameUtil::designSize();
    const float gap = static_cast<float>(
        createRandomInt(static_cast<int>(design.width / 2), static_cast<int>(design.width)));
    // The call also moves the scene's record of the last picture, so it must be made once per
    // recycling.
    const float x = _play->placeAfterLast(_kind, gap);
    float y = 0;
    if (_kind == BirdFlyKind::Cloud) {
        y = static_cast<float>(createRandomInt(static_cast<int>(kCloudLowOfHeight * design.height),
                                               static_cast<int>(kCloudHighOfHeight * design.height)));
    }
    setPosition(x, y);
}
