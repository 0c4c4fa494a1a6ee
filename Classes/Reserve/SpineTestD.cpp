/*
 * Turns knob drags into animation time. Touch-down and move reports both end in sliderStep, which
 * corrects the knob's position, derives the progress from it and advances the skeleton by the
 * difference. The last accepted position, the direction and the progress carry over between steps.
 */
#include "Reserve/SpineTestD.h"

#include <cmath>

#include "AppFrame/GameApplication.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "Reserve/SkeletonBenchKit.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

Scene* SpineTestD::createScene() {
    Scene* scene = Scene::create();
    if (!scene) return nullptr;
    if (SpineTestD* layer = SpineTestD::create()) scene->addChild(layer);
    return scene;
}

bool SpineTestD::init() {
    if (!Layer::init()) return false;
    _skeleton = SkeletonAnimation::createWithFile(kJson, kAtlas, 1);
    if (!_skeleton) return false;
    installSkeletonLogListeners(_skeleton);
    _skeleton->setAnimation(0, kAnimation, true);
    _skeleton->advance(0);
    const Size win = Director::getInstance()->getWinSize();
    _skeleton->setPosition(Vec2(win.width / 2, kSkeletonY));
    addChild(_skeleton);

    _knob = KLTouchableSprite::create(kKnobPicture);
    if (!_knob) return false;
    _knob->setPosition(Vec2(win.width * 0.5f, kKnobY));
    _knob->setDelegate(this);
    addChild(_knob);

    // The first placement supplies the track height. The margin comes from the picture's width, so
    // the knob goes to the left end only now, and its position is recorded after that.
    _trackY = _knob->getPositionY();
    _margin = _knob->getContentSize().width * 0.5f;
    _knob->setPositionX(_margin);
    _lastKnobPosition = _knob->getPosition();
    _direction = kForward;
    _progress = _steppedProgress = 0;

    // the layer takes every touch the knob leaves
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void SpineTestD::onEnter() { Layer::onEnter(); }
void SpineTestD::onExit() { Layer::onExit(); }

float SpineTestD::fractionAt(float x) const {
    // With a width of 1000 and a margin of 50 the track is 900 long, so x = 500 gives 450 / 900 =
    // 0.5.
    const float length = kSizeDevice.width - (_margin + _margin);
    // a knob as wide as the design leaves no track: it stays at the start
    return length > 0 ? (x - _margin) / length : 0;
}

void SpineTestD::sliderStep() {
    if (!_knob) return;
    _knob->setPositionY(_trackY);
    const float right = kSizeDevice.width - _margin;
    const float x = _knob->getPositionX();
    if (x < _margin) _knob->setPositionX(_margin);
    if (x > right) _knob->setPositionX(right);

    const float f = fractionAt(_knob->getPositionX());
    // Going forward at 0.6, a drag to 0.5 puts the knob back at its last x; the progress stays 0.6
    // and the step advances by 0.
    if ((_direction == kForward && f < _progress) || (_direction == kBackward && f > _progress))
        _knob->setPositionX(_lastKnobPosition.x);

    _progress = fractionAt(_knob->getPositionX());
    _lastKnobPosition = _knob->getPosition();
    log(">>>: %f", static_cast<double>(_progress));

    // Clamping parks an overshooting knob on the end itself, which lets these exact tests succeed;
    // at 0.99 the knob must still go forward. The new direction counts from the next step.
    if (_direction == kForward && _progress == 1.0f) {
        _direction = kBackward;
    } else if (_direction == kBackward && _progress == 0.0f) {
        _direction = kForward;
    }
    // the animation only ever runs forward
    if (_skeleton) _skeleton->advance(std::fabs(_progress - _steppedProgress) * kSecondsPerSweep);
    // Going from 0.4 to 0.6 advances by 0.2 x 0.5 = 0.1 s, and so does the way back. Storing the
    // progress keeps travel from being counted twice.
    _steppedProgress = _progress;
}

void SpineTestD::didStartMovingSprite(KLTouchableSprite*) { sliderStep(); }
void SpineTestD::didMoveSprite(KLTouchableSprite*) { sliderStep(); }
void SpineTestD::didEndMovingSprite(KLTouchableSprite*) {}

void SpineTestD::toMiniMainPage(Ref*) {
    if (Scene* hub = MiniGameMainPage::scene(kHubArgument, true)) Director::getInstance()->pushScene(hub);
}

void SpineTestD::toMini(Ref*) {}
