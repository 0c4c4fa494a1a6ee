/*
 * Runs the screen from two timers and a pair of looping actions. The knob's callbacks only place
 * the knob and handle the sound; the probe timer reads the knob's offset by itself, moves an
 * invisible twin within bounds and copies its position to the visible probe. The twin's box is
 * also what is tested against the examined area. All of this rests on layOut having created every
 * sprite, so a failed init must not leave a usable scene behind.
 */
#include "Reserve/NV_BUltrasoundTestScene.h"

#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXBgLayer.h"
#include "AppFrame/VWAD.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "Bchao.png";
constexpr const char* kScanLines = "bc3.png";
constexpr const char* kProbePicture = "toujing.png";
constexpr const char* kProbeTwinPicture = "jingtou.png";
constexpr const char* kBasePicture = "caozong1.png";
constexpr const char* kKnobPicture = "caozong2.png";
constexpr const char* kBackNormal = "back1.png";
constexpr const char* kBackPressed = "back2.png";
constexpr const char* kAdStrip = "ui_ad.png";
constexpr const char* kFindPicture = "bzi.png";

// These orders count only among children of the same parent: the probe and the find share the
// probe layer, the base, menu and strip share the controls layer, and the knob is ordered inside
// the base.
constexpr int kBackLayerZ = 0, kProbeLayerZ = 1, kControlsLayerZ = 4;
constexpr int kProbeZ = 5, kFindZ = 6, kControlsZ = 6, kKnobZ = 5, kAdZ = 30, kScanZ = 2;
constexpr float kBaseTopMargin = 50;
constexpr float kBackTopMargin = 70;
constexpr float kProbeTopLimit = 50;
constexpr float kProbeEdge = 5;
constexpr float kProbeLeftShare = 0.7f, kProbeRightShare = 0.3f;
constexpr float kFindX = 0.5f, kFindY = 0.2f;
// The examined area, measured from the reference picture's lower left corner.
constexpr Rect kTargetInPicture{65, 340, 570, 333};

Sprite* picture(const char* file) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) logError("NV_BUltrasoundTestScene: no picture %s", file);
    return sprite;
}

}  // namespace

Scene* NV_BUltrasoundTestScene::scene() {
    // Unused textures go before create() loads the pictures of this screen.
    TextureCache::getInstance()->removeUnusedTextures();
    NV_BUltrasoundTestScene* layer = create();
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    if (JXBgLayer* background = JXBgLayer::layerWithFile(kBackground)) scene->addChild(background, 0);
    scene->addChild(layer, 0);
    // The member layers become siblings of this layer, not its children. Their RefPtr members keep
    // them alive between init and this point.
    scene->addChild(layer->_backLayer.get(), kBackLayerZ);
    scene->addChild(layer->_probeLayer.get(), kProbeLayerZ);
    scene->addChild(layer->_controlsLayer.get(), kControlsLayerZ);
    return scene;
}

NV_BUltrasoundTestScene::~NV_BUltrasoundTestScene() {
    // The knob hangs in the controls layer, which something else may still hold after this object
    // is gone, so its pointer back here is cleared. The member layers are released only after this
    // body, so the knob is still there to be told.
    if (_knob) _knob->setDelegate(nullptr);
}

bool NV_BUltrasoundTestScene::init() {
    if (!JXBaseScene::init()) return false;
    VWAD::showAD(true);
    VWAD::logFlurryEvent(kEventName);
    _design = kSizeDevice;
    _findPending = true;
    _backLayer = Layer::create();
    _probeLayer = Layer::create();
    _controlsLayer = Layer::create();
    initThroatInfo();
    // The order matters: the strips start only once the layout has succeeded.
    return layOut() && startScanLines();
}

bool NV_BUltrasoundTestScene::layOut() {
    const float W = _design.width, H = _design.height;
    _reference = picture(kBackground);
    _probe = picture(kProbePicture);
    _probeTwin = picture(kProbeTwinPicture);
    _joystickBase = picture(kBasePicture);
    _knob = KLTouchableSprite::create(kKnobPicture);
    _backItem = MenuItemImage::create(kBackNormal, kBackPressed, this, &NV_BUltrasoundTestScene::onClickBack);
    Sprite* ad = picture(kAdStrip);
    // Everything is created before anything is added, so a missing picture leaves the layers
    // empty.
    if (!_reference || !_probe || !_probeTwin || !_joystickBase || !_knob || !_backItem || !ad) {
        logError("NV_BUltrasoundTestScene: set-up failed");
        // The knob has no parent yet and nothing here retains it. Clearing the pointer keeps the
        // destructor from calling a sprite that may already be freed.
        _knob = nullptr;
        return false;
    }

    _reference->setPosition(Vec2(W / 2, H / 2));
    // The reference is never seen; its position and size serve targetArea.
    _reference->setVisible(false);
    _backLayer->addChild(_reference);

    _probe->setPosition(Vec2(W / 2, H / 4));
    _probeLayer->addChild(_probe, kProbeZ);
    _probeTwin->setPosition(_probe->getPosition());
    _probeTwin->setVisible(false);
    _probeLayer->addChild(_probeTwin, kProbeZ);

    const Size base = _joystickBase->getContentSize();
    _joystickBase->setPosition(Vec2(W - base.width / 2, H - kBaseTopMargin - base.height / 2));
    _controlsLayer->addChild(_joystickBase, kControlsZ);
    _knob->setPosition(Vec2(base.width / 2, base.height / 2));
    _joystickBase->addChild(_knob, kKnobZ);
    _knob->setDelegate(this);
    // Gives didMoveSprite a valid point to fall back on, even if the very first drag lands outside
    // the circle.
    _knobPoint = knobWorld();

    schedule(&NV_BUltrasoundTestScene::updateJingZiPosition, kProbeInterval);

    const Size item = _backItem->getContentSize();
    _backItem->setPosition(Vec2(item.width / 2, H - kBackTopMargin - item.height / 2));
    Menu* menu = Menu::createWithItem(_backItem);
    menu->setPosition(Vec2::ZERO);
    _controlsLayer->addChild(menu, kControlsZ);

    // With the anchor at the top left, the strip stretches rightwards from the corner. The width
    // test avoids a division by zero.
    ad->setAnchorPoint(Vec2(0, 1));
    ad->setPosition(Vec2(0, H));
    if (ad->getContentSize().width > 0) ad->setScaleX(W / ad->getContentSize().width);
    _controlsLayer->addChild(ad, kAdZ);
    return true;
}

bool NV_BUltrasoundTestScene::startScanLines() {
    const float winWidth = Director::getInstance()->getWinSize().width;
    for (int i = 0; i < 2; ++i) {
        Sprite* strip = picture(kScanLines);
        if (!strip) return false;
        const Size size = strip->getContentSize();
        strip->setAnchorPoint(Vec2::ZERO);
        if (size.width > 0) strip->setScaleX(winWidth / size.width);
        // The first strip leaves downwards while the second takes its place from above.
        const float from = i == 0 ? 0 : size.height;
        // With strips 960 high, the first runs from 0 to -960 and the second from 960 to 0, so
        // together they cover the screen without a gap.
        strip->setPosition(Vec2(0, from));
        addChild(strip, kScanZ);
        strip->runAction(Sequence::create(MoveTo::create(kScanSeconds, Vec2(0, from - size.height)),
                                          CallFuncN::create(this, &NV_BUltrasoundTestScene::diancipingmuCallback)));
    }
    return true;
}

void NV_BUltrasoundTestScene::diancipingmuCallback(Node* node) {
    if (!node) return;
    node->stopAllActions();
    // This is the unscaled height, which fits because startScanLines stretches the strips only
    // sideways.
    const float h = node->getContentSize().height;
    float from;
    // The place where a lap ended picks the next one. A strip at 0 goes on down to -h; one at -h
    // jumps up to h and comes down to 0. Each strip thus alternates between the two laps, and the
    // two stay one height apart. Exact comparison relies on laps ending on just these values; at
    // any other height the strip stays where it is.
    if (node->getPosition().y == 0) from = 0;
    else if (node->getPosition().y == -h) from = h;
    else return;
    node->setPosition(Vec2(0, from));
    node->runAction(Sequence::create(MoveTo::create(kScanSeconds, Vec2(0, from - h)),
                                     CallFuncN::create(this, &NV_BUltrasoundTestScene::diancipingmuCallback)));
}

// The base's position is in the controls layer's space and the knob's in the base's, so both are
// turned into world points before they are compared.
Vec2 NV_BUltrasoundTestScene::baseWorld() const {
    return _controlsLayer->convertToWorldSpace(_joystickBase->getPosition());
}

Vec2 NV_BUltrasoundTestScene::knobWorld() const { return _joystickBase->convertToWorldSpace(_knob->getPosition()); }

void NV_BUltrasoundTestScene::playMachineSound() {
    // A round is never cut by the next one; all are kept so the release silences every one.
    if (const unsigned id = AudioEngine::getInstance().playEffect(kSound)) _holdSounds.push_back(id);
}

void NV_BUltrasoundTestScene::didStartMovingSprite(KLTouchableSprite* sprite) {
    if (sprite != _knob) return;
    // A new hold takes the knob over from its way back to the centre.
    _knob->stopAllActions();
    // The first round plays at once; the timer brings the later ones every 1.5 seconds.
    playMachineSound();
    schedule(&NV_BUltrasoundTestScene::soundYaoganSchedule, kSoundInterval);
}

void NV_BUltrasoundTestScene::soundYaoganSchedule(float) { playMachineSound(); }

void NV_BUltrasoundTestScene::didMoveSprite(KLTouchableSprite* sprite) {
    if (sprite != _knob) return;
    const Vec2 knob = knobWorld();
    // A point outside the circle is refused, not pulled to the rim, so the knob stays at the last
    // accepted place. An offset of (12, 16) is 20 long and is kept; a following (15, 20) is 25
    // long and puts the knob back at (12, 16).
    if (knob.distance(baseWorld()) <= kKnobRadius) _knobPoint = knob;
    _knob->setPosition(_joystickBase->convertToNodeSpace(_knobPoint));
}

void NV_BUltrasoundTestScene::didEndMovingSprite(KLTouchableSprite* sprite) {
    if (sprite != _knob) return;
    for (unsigned id : _holdSounds) AudioEngine::getInstance().stopEffect(id);
    _holdSounds.clear();
    unschedule(&NV_BUltrasoundTestScene::soundYaoganSchedule);
    const Size base = _joystickBase->getContentSize();
    // The probe timer reads the knob's real position, so the probe keeps stepping during this
    // glide until the offset is back within the dead zone.
    _knob->runAction(MoveTo::create(kKnobReturnSeconds, Vec2(base.width / 2, base.height / 2)));
}

Rect NV_BUltrasoundTestScene::targetArea() const {
    const Vec2 r = _reference->getPosition();
    const Size size = _reference->getContentSize();
    // Half the size is taken off the centre to reach the lower left corner. A 640 by 960 reference
    // centred at (384, 512) has its corner at (64, 32), so the area starts at (129, 372).
    return Rect(r.x - size.width / 2 + kTargetInPicture.origin.x, r.y - size.height / 2 + kTargetInPicture.origin.y,
                kTargetInPicture.size.width, kTargetInPicture.size.height);
}

void NV_BUltrasoundTestScene::updateJingZiPosition(float) {
    const float W = _design.width, H = _design.height;
    const Vec2 d = knobWorld() - baseWorld();
    // Each axis is judged alone and has one speed: an offset of (10, -3) gives a step of (4, 0),
    // and a diagonal push moves 4 on both.
    const float dx = d.x > kKnobDeadZone ? kProbeStep : d.x < -kKnobDeadZone ? -kProbeStep : 0;
    const float dy = d.y > kKnobDeadZone ? kProbeStep : d.y < -kKnobDeadZone ? -kProbeStep : 0;
    Vec2 p = _probeTwin->getPosition() + Vec2(dx, dy);
    const float pw = _probeTwin->getContentSize().width;
    // The bounds are uneven because the shares differ. For a twin 100 wide, x stays between 75 and
    // W - 35.
    if (p.x < kProbeLeftShare * pw + kProbeEdge) p.x = kProbeLeftShare * pw + kProbeEdge;
    else if (p.x > W - (kProbeRightShare * pw + kProbeEdge)) p.x = W - (kProbeRightShare * pw + kProbeEdge);
    // The lower bound goes by the twin's width, as the probe picture is drawn.
    if (p.y < pw + kProbeEdge) p.y = pw + kProbeEdge;
    else if (p.y > H - kProbeTopLimit) p.y = H - kProbeTopLimit;

    // The box still belongs to the twin's position from the step before, since p is applied
    // further down.
    if (_findPending && _probeTwin->getBoundingBox().intersectsRect(targetArea())) {
        // Cleared before the picture is loaded, so a missing file is logged once and not on every
        // step.
        _findPending = false;
        _find = Sprite::create(kFindPicture);
        if (_find) {
            // Anchored at the bottom middle, the picture grows upwards from a fixed foot. It
            // starts at scale 0, waits 0.3 seconds and is full size after 0.6.
            _find->setAnchorPoint(Vec2(0.5f, 0));
            _find->setPosition(Vec2(kFindX * W, kFindY * H));
            _find->setScale(0);
            _probeLayer->addChild(_find, kFindZ);
            _find->runAction(Sequence::create(DelayTime::create(kFindDelay), ScaleTo::create(kFindGrowSeconds, 1)));
        } else {
            logError("NV_BUltrasoundTestScene: no picture %s", kFindPicture);
        }
    }
    _probeTwin->setPosition(p);
    _probe->setPosition(p);
}

void NV_BUltrasoundTestScene::onClickBack(Ref*) { Director::getInstance()->popScene(); }
