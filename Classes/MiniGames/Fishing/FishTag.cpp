/*
 * Steps a fish through swimming, hooked and flying, reading the hook and the sizes from its scene.
 * A swimming fish tests its own box against the hook; once caught it copies the hook's position,
 * and when the reeling is over an action flies it to the boat and sets _landed. Both ways out ask
 * the scene for a new fish before reporting Leave.
 */
#include "MiniGames/Fishing/FishTag.h"

#include <string>

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Fishing/FishingRules.h"
#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/StringUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace Fishing;

namespace {

constexpr float kHookedTurn = 90.0f;
constexpr const char* kBonusPointsPicture = "j5s.png";

std::string fishPicture(const std::string& name) { return MiniGameUtil::getFishingPath(name); }

}  // namespace

FishTag* FishTag::create(MiniGameFishingScene* scene, int kind) {
    FishTag* fish = Sprite::createSubclass<FishTag>(fishPicture(StringUtils::format("y%d.png", kind)));
    if (fish) {
        fish->_scene = scene;
        fish->_kind = kind;
    }
    return fish;
}

void FishTag::swim(float speed) {
    _speed = speed;
    setFlippedX(speed > 0);
}

// Call it after swim(): only the sign of the old speed is kept, and an unset speed of 0 would
// count as leftward.
void FishTag::becomeBonus(int picture) {
    _bonus = true;
    if (Texture2D* first = TextureCache::getInstance()->addImage(
            fishPicture(StringUtils::format("y%d_%d.png", picture, 1)))) {
        setTexture(first);
        setTextureRect(Rect(Vec2::ZERO, first->getContentSize()));
    }
    Animation* frames = Animation::create();
    for (int i = 1; i <= kBonusAnimationFrames; ++i) {
        frames->addSpriteFrameWithFile(fishPicture(StringUtils::format("y%d_%d.png", picture, i)));
    }
    frames->setDelayPerUnit(kBonusFrameSeconds);
    runAction(RepeatForever::create(Animate::create(frames)));
    _speed = _speed > 0 ? kBonusSwimSpeed : -kBonusSwimSpeed;
}

FishTag::Step FishTag::stepFrame() {
    FishingHook& hook = _scene->hook();
    switch (_catchState) {
        case Swimming: {
            setPositionX(getPositionX() + _speed);
            const float w = getContentSize().width;
            // The fish goes two widths beyond either edge: 100 wide on a 960 wide design, that is
            // below -200 or above 1160.
            if (getPositionX() < -2 * w || getPositionX() > _scene->designSize().width + 2 * w) {
                _scene->addOneFishToScene();
                return Step::Leave;
            }
            // hasCatch() keeps the hook to one fish; others swim through it while it is loaded.
            if (hook.isOut() && !hook.hasCatch() && getBoundingBox().intersectsRect(hook.hookBox())) takeTheHook();
            return Step::Stay;
        }
        case Hooked:
            if (hook.state() == FishingHook::Reeling) {
                const Vec2 at = hook.hookPosition();
                setPosition(at.x, at.y - hook.hookHeight());
            } else {
                // Any hook state other than Reeling means the reel is over. The state turns to
                // Flying at once, so the flight starts only once.
                flyToTheBoat();
            }
            return Step::Stay;
        case Flying:
            // The flight's own end says it landed: a float position need not match the boat's.
            if (!_landed) return Step::Stay;
            _scene->addOneFishToScene();
            _scene->landCatch(fishPoints(_kind));
            return Step::Leave;
    }
    return Step::Stay;
}

void FishTag::takeTheHook() {
    _catchState = Hooked;
    _scene->hook().takeCatch(fishReelSpeed(_kind, _scene->sizeFactor()));
    _scene->playSoundLagan();
    // The mirroring is dropped so that the turn below looks the same whichever way the fish swam.
    setFlippedX(false);
    setRotation(_scene->hook().angle() + kHookedTurn);
    if (_bonus) {
        _scene->giveTimeBack(kBonusFramesBack);
        // Ends the endless bonus animation; the fish keeps the frame it had when caught.
        stopAllActions();
        _scene->showRisingPicture(kBonusPointsPicture, getPosition(), kBonusRise);
    }
}

void FishTag::flyToTheBoat() {
    // The turns of the flight are relative, so they start from level and not from the hook's
    // angle.
    setRotation(0);
    _catchState = Flying;
    // Two legs, first to the throw point and then to the boat, each moving, scaling and turning
    // together. The callback comes last, so _landed is set only after both.
    runAction(Sequence::create(
        Spawn::create(MoveTo::create(kFlightSeconds, _scene->throwPoint()),
                      ScaleTo::create(kFlightSeconds, kFishMidScale), RotateBy::create(kFlightSeconds, kFirstTurn)),
        Spawn::create(MoveTo::create(kFlightSeconds, _scene->boatPoint()),
                      ScaleTo::create(kFlightSeconds, kFishEndScale), RotateBy::create(kFlightSeconds, kSecondTurn)),
        CallFunc::create([this] { _landed = true; })));
}
