#include "AppFrame/UI_CheerfulBalloon.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kCheerSound = "cheer.mp3";

struct Balloon {
    float xOfWidth;
    const char* pictures[2];
    float delay;
    float riseSeconds;
};
// Balloons 1 and 2 leave together at 1.5 s; the last one, balloon 4, at 1.7 s.
constexpr Balloon kBalloons[UI_CheerfulBalloon::kBalloonCount] = {
    {0.14f, {"common/ui_qiqiu_1.png", "common/ui_qiqiu_2.png"}, 0.5f, 1.0f},
    {0.35f, {"common/ui_qiqiu_3.png", "common/ui_qiqiu_4.png"}, 0.7f, 0.8f},
    {0.6f, {"common/ui_qiqiu_5.png", "common/ui_qiqiu_6.png"}, 0.4f, 0.9f},
    {0.86f, {"common/ui_qiqiu_7.png", "common/ui_qiqiu_8.png"}, 0.6f, 1.1f},
};

}  // namespace

UI_CheerfulBalloon::~UI_CheerfulBalloon() {
    // A balloon still rising must not call back into a celebration that is gone.
    if (_modalLayer)
        for (Node* balloon : _modalLayer->getChildren()) balloon->stopAllActions();
}

bool UI_CheerfulBalloon::init() {
    if (!Layer::init()) return false;
    _listener = nullptr;
    _finishedBalloons = 0;
    _modalLayer = JXUI::JXPopLayer::create();
    if (!_modalLayer) return false;
    _modalLayer->setIsSelfDismiss(false);
    addChild(_modalLayer.get(), 0);
    AudioEngine::getInstance().playEffect(kCheerSound, false, 1.0f, 0.0f, 1.0f);
    for (int i = 0; i < kBalloonCount; ++i) launchBalloon(i, kSizeDevice.width, kSizeDevice.height);
    return true;
}

void UI_CheerfulBalloon::launchBalloon(int index, float windowWidth, float windowHeight) {
    const Balloon& balloonPlan = kBalloons[index];
    Sprite* balloon = Sprite::create(balloonPlan.pictures[0]);
    if (!balloon) return;
    balloon->setAnchorPoint(Vec2(0.5f, 1.0f));
    const float x = balloonPlan.xOfWidth * windowWidth;
    balloon->setPosition(Vec2(x, kStartY));
    _modalLayer->addChild(balloon);

    Animation* flap = Animation::create();
    for (const char* picture : balloonPlan.pictures) flap->addSpriteFrameWithFile(picture);
    flap->setDelayPerUnit(kFlapSeconds);
    flap->setRestoreOriginalFrame(false);
    balloon->runAction(RepeatForever::create(Animate::create(flap)));

    // Up until its bottom edge reaches the top of the design area.
    const Vec2 gone(x, windowHeight + balloon->getContentSize().height);
    balloon->runAction(Sequence::create(DelayTime::create(balloonPlan.delay),
                                        MoveTo::create(balloonPlan.riseSeconds, gone),
                                        CallFuncN::create(this, &UI_CheerfulBalloon::cheerfulBalloonActionEndCallback)));
}

void UI_CheerfulBalloon::cheerfulBalloonActionEndCallback(Node* balloon) {
    if (balloon) balloon->removeFromParentAndCleanup(true);
    if (++_finishedBalloons != kBalloonCount) return;
    RefGuard keep(this);
    if (_listener) _listener->CheerfulBalloonActionEnd();
    // The touches must come back whether or not anyone listens.
    if (_modalLayer) {
        _modalLayer->removeFromParentAndCleanup(true);
        _modalLayer.reset();
    }
}
