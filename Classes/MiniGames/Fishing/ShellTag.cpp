/*
 * Runs a shell through its states, one stepFrame() at a time. While lying it ages, opens and
 * watches for the hook; once hooked it rides on the hook until the reel is in, then flies to the
 * boat by actions. Both ways out, landing and fading, call shellGone() before Step::Leave, which
 * keeps the scene's count of shells in step.
 */
#include "MiniGames/Fishing/ShellTag.h"

#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Fishing/FishingRules.h"
#include "MiniGames/Fishing/MiniGameFishingScene.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace Fishing;

namespace {
constexpr const char* kShellFrames[] = {"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"};
constexpr uint8_t kOpaque = 255;
}  // namespace

ShellTag* ShellTag::create(MiniGameFishingScene* scene, int lifetime) {
    ShellTag* shell = Sprite::createSubclass<ShellTag>(MiniGameUtil::getFishingPath(kShellFrames[0]));
    if (shell) {
        shell->_scene = scene;
        shell->_lifetime = lifetime;
        shell->setOpacity(0);
        shell->runAction(FadeIn::create(kShellFadeSeconds));
    }
    return shell;
}

ShellTag::Step ShellTag::stepFrame() {
    FishingHook& hook = _scene->hook();
    switch (_state) {
        case Lying: return lie();
        case Hooked:
            // takeCatch() set Reeling, so a different state here means the hook has come home.
            if (hook.state() == FishingHook::Reeling) {
                setPosition(hook.hookPosition());
            } else {
                flyToTheBoat();
            }
            return Step::Stay;
        case Flying:
            if (!_landed) return Step::Stay;
            _scene->shellGone();
            _scene->landCatch(kShellPoints);
            return Step::Leave;
        case Fading:
            // 90 frames at 60 a second last as long as the 1.5 second fade-out started in lie().
            if (++_age < kShellFadeFrames) return Step::Stay;
            _scene->shellGone();
            return Step::Leave;
    }
    return Step::Stay;
}

ShellTag::Step ShellTag::lie() {
    ++_age;
    // The lifetime is tested first, so a shell that is due to fade can no longer be hooked; _age
    // then starts again from 0 to time the fade.
    if (_age >= _lifetime) {
        runAction(FadeOut::create(kShellFadeSeconds));
        _state = Fading;
        _age = 0;
        return Step::Stay;
    }
    if (_age == kShellOpensAtAge) open();
    FishingHook& hook = _scene->hook();
    // hasCatch() keeps this shell off a hook that already carries something.
    if (hook.isOut() && !hook.hasCatch() && _scene->isPlaying() && _age >= kShellOpensAtAge &&
        getBoundingBox().intersectsRect(hook.hookBox())) {
        _state = Hooked;
        hook.takeCatch(static_cast<float>(_scene->sizeFactor()));
        _scene->playSoundLagan();
    }
    return Step::Stay;
}

void ShellTag::open() {
    setOpacity(kOpaque);
    Animation* frames = Animation::create();
    for (const char* f : kShellFrames) frames->addSpriteFrameWithFile(MiniGameUtil::getFishingPath(f));
    frames->setDelayPerUnit(kShellFrameSeconds);
    runAction(RepeatForever::create(Animate::create(frames)));
}

void ShellTag::flyToTheBoat() {
    _state = Flying;
    // The actions run on their own; the last one just sets _landed, and stepFrame() books the
    // points and leaves the next time it runs.
    runAction(Sequence::create(
        Spawn::create(MoveTo::create(kFlightSeconds, _scene->throwPoint()),
                      ScaleTo::create(kFlightSeconds, kFishMidScale), RotateBy::create(kFlightSeconds, kFirstTurn)),
        Spawn::create(MoveTo::create(kFlightSeconds, _scene->boatPoint()),
                      ScaleTo::create(kFlightSeconds, kShellEndScale), RotateBy::create(kFlightSeconds, kSecondTurn)),
        CallFunc::create([this] { _landed = true; })));
}
