/*
 * Plays four timed pictures on one sprite and then starts the game. init shows the first and sets
 * off a chain: runStep animates the sprite and names the callback to run next, and that callback
 * uses showStep to swap the picture and call runStep again. The last callback reports to the
 * delegate and removes the overlay.
 */
#include "MiniGameFrame/MiniGameCountDownLayer.h"

#include <new>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

engine::Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    engine::Scene* holder = engine::Scene::create();
    MiniGameCountDownLayer* layer = create();
    if (!holder || !layer) return nullptr;
    holder->addChild(layer, 1);
    // The first step is already set up by create, but the delegate is not used until the last
    // callback, so setting it here is early enough. It is a plain pointer and must stay valid
    // until then.
    layer->setDelegate(delegate);
    return holder;
}

bool MiniGameCountDownLayer::init() {
    VWAD::showAD(true);
    if (!Layer::init()) return false;
    const engine::Size design = MiniGameUtil::designSize();
    _popLayer = MINIGAMEUI::MiniGamePopLayer::create();
    _number = engine::Sprite::create(MiniGameUtil::getUICommonPath("daojishi_3.png"));
    if (!_popLayer || !_number) return false;
    _popLayer->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(_popLayer, design);
    addChild(_popLayer);
    _number->setPosition(design.width / 2, design.height / 2);
    _number->setScale(kStartScale);
    _popLayer->addChild(_number);
    runStep(_number, &MiniGameCountDownLayer::action3Callback);
    playMiniGameEffect(kMiniGameCountDownSound);
    return true;
}

void MiniGameCountDownLayer::runStep(engine::Node* sprite, void (MiniGameCountDownLayer::*next)(engine::Node*)) {
    // Growing and fading run side by side for one second, and only then does the sequence pass the
    // sprite to the next callback.
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kStepSeconds, kEndScale), engine::FadeOut::create(kStepSeconds)),
        engine::CallFuncN::create(this, next)));
}

// Every later picture is shown in the frame size of the first one.
void MiniGameCountDownLayer::showStep(engine::Node* node, const char* picture, const char* sound,
                                      void (MiniGameCountDownLayer::*next)(engine::Node*)) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    // Leaving here breaks the chain, so goStart would not follow; the callbacks must be given the
    // sprite.
    if (!sprite) return;
    const engine::Size size = sprite->getContentSize();
    // If the picture can't be loaded the old one stays, but the step still runs, so the count
    // keeps its length and reaches goStart.
    if (engine::SpriteFrame* frame = engine::SpriteFrame::create(MiniGameUtil::getUICommonPath(picture),
                                                                 engine::Rect(0, 0, size.width, size.height))) {
        sprite->setDisplayFrame(frame);
    }
    // The step before left the sprite at scale 1.5 and fully faded, so both are reset or the new
    // picture would stay invisible.
    sprite->setScale(kStartScale);
    sprite->setOpacity(255);
    playMiniGameEffect(sound);
    runStep(sprite, next);
}

// Runs when the step it is named after has ended, which is why it shows the following picture.
void MiniGameCountDownLayer::action3Callback(engine::Node* sprite) {
    showStep(sprite, "daojishi_2.png", kMiniGameCountDownSound, &MiniGameCountDownLayer::action2Callback);
}

void MiniGameCountDownLayer::action2Callback(engine::Node* sprite) {
    showStep(sprite, "daojishi_1.png", kMiniGameCountDownSound, &MiniGameCountDownLayer::action1Callback);
}

void MiniGameCountDownLayer::action1Callback(engine::Node* sprite) {
    showStep(sprite, "GO.png", kMiniGameCountDownGoSound, &MiniGameCountDownLayer::actionEndCallback);
}

void MiniGameCountDownLayer::actionEndCallback(engine::Node*) {
    // goStart may drop the overlay from the scene, so the guard keeps this object alive until
    // close has run.
    engine::RefGuard keep(this);
    if (_delegate) _delegate->goStart();
    close();
}

void MiniGameCountDownLayer::close() { removeFromParentAndCleanup(true); }
