/*
 * Shows a modal pop-up in which a doctor slides in, moves her mouth and gets a speech bubble,
 * until a touch takes it away. The entrance is a chain of actions: init starts the slide, its end
 * grows the bubble, and the bubble's end turns on the layer's own touch handling. The listener
 * registered in init takes touches before that, so the pop-up can be closed even during the slide.
 * Both touch routes end in onTouchBegan, where _closing lets only the first touch queue the exit.
 */
#include "Stages/TOV_WelcomePeopleTalk.h"

#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "Stages/StagePopUpKit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kDoctorPicture = "zmys.png";
constexpr const char* kMouthPictures[2] = {"yisheng1_zuishuo1.png", "yisheng1_zuishuo2.png"};
constexpr const char* kBubblePicture = "ui_dhk.png";

constexpr int kDoctorZ = 2;
constexpr int kBubbleZ = 2;
constexpr int kMouthZ = 1;
const Vec2 kDoctorAnchor(0.5f, 0.2f);
constexpr float kDoctorRestX = 0.45f;  // of the doctor's width
constexpr float kOffScreenX = -0.5f;   // of the design width
const Vec2 kMouthAnchor(1, 0);
constexpr float kMouthX = 171;
constexpr float kMouthBelowTop = 199;
const Vec2 kBubblePoint(214, 468);  // in the doctor's own space, at her resting place
constexpr float kTextY = 0.5f;      // of the bubble's height

// The text picture by the creation flags.
struct TextChoice {
    const char* picture;
    float x;  // of the bubble's width
};
TextChoice textFor(bool firstFlag, bool secondFlag) {
    if (secondFlag) return {"ui_dhnr3.png", 0.52f};
    if (firstFlag) return {"ui_dhnr1.png", 0.53f};
    return {"ui_dhnr2.png", 0.52f};
}

}  // namespace

TOV_WelcomePeopleTalk* TOV_WelcomePeopleTalk::greetAfterUnlock(Node* popUpLayer, int person,
                                                              TOV_WelcomePeopleTalkDelegate* listener) {
    // Cleared before the null check, so the outcome is used up even when no pop-up can be shown.
    miniGameUnlockState = kMiniGameUnlockNone;
    if (!popUpLayer) return nullptr;
    TOV_WelcomePeopleTalk* doctor = create(person, true, true);
    if (!doctor) return nullptr;
    popUpLayer->addChild(doctor, StagePopUpKit::kPopUpZ);
    doctor->setWelcomePlepleTalkDelegate(listener);
    return doctor;
}

TOV_WelcomePeopleTalk* TOV_WelcomePeopleTalk::create(int person, bool firstFlag, bool secondFlag) {
    auto* talk = new (std::nothrow) TOV_WelcomePeopleTalk();
    if (talk && talk->initWithPerson(person, firstFlag, secondFlag)) {
        talk->autorelease();
        return talk;
    }
    delete talk;
    return nullptr;
}

bool TOV_WelcomePeopleTalk::initWithPerson(int /*person: every mother meets the same doctor*/, bool firstFlag,
                                           bool secondFlag) {
    if (!Layer::init()) return false;
    _designSize = kSizeDevice;
    _listener = nullptr;
    _keyMovePosition = Vec2::ZERO;
    _modalLayer = StagePopUpKit::shadedModalLayer(kShadeSeconds, 0);
    if (!_modalLayer) return false;
    addChild(_modalLayer, StagePopUpKit::kModalZ);

    _doctor = Sprite::create(kDoctorPicture);
    if (!_doctor) return false;
    _doctor->setAnchorPoint(kDoctorAnchor);
    // She must stand at her resting place while the bubble is laid out, because addBubble sends
    // kBubblePoint through her current transform. Laid out after the move below, the bubble would
    // end up off screen with her.
    _doctor->setPosition(restingPlace());
    addChild(_doctor, kDoctorZ);
    addMouth();
    addBubble(firstFlag, secondFlag);
    if (!_bubble) return false;

    // With a design width of 1000 she starts at x = -500 and, if her picture is 400 wide, stops at
    // 0.45 * 400 = 180.
    _doctor->setPosition(_designSize.width * kOffScreenX, 0);
    _doctor->runAction(Sequence::create(
        MoveTo::create(kSlideSeconds, restingPlace()),
        CallFunc::create(this, &TOV_WelcomePeopleTalk::afterWelcomePeopleMoveToTargetCallBack)));
    listenToTouches();
    return true;
}

Vec2 TOV_WelcomePeopleTalk::restingPlace() const {
    return Vec2(_doctor->getContentSize().width * kDoctorRestX, 0);
}

// The mouth is optional: without its picture the pop-up still opens, whereas a missing doctor or
// bubble makes init fail.
void TOV_WelcomePeopleTalk::addMouth() {
    _mouth = Sprite::create(kMouthPictures[0]);
    if (!_mouth) return;
    _mouth->setAnchorPoint(kMouthAnchor);
    _mouth->setPosition(kMouthX, _doctor->getContentSize().height - kMouthBelowTop);
    _doctor->addChild(_mouth, kMouthZ);
    Animation* talk = Animation::create();
    for (const char* picture : kMouthPictures) talk->addSpriteFrameWithFile(picture);
    talk->setDelayPerUnit(kMouthFrameSeconds);
    talk->setLoops(kMouthLoops);
    // After 10 loops of 2 frames at 0.2 s each, 4 s in all, the mouth goes back to the picture it
    // started with.
    talk->setRestoreOriginalFrame(true);
    _mouth->runAction(Animate::create(talk));
}

void TOV_WelcomePeopleTalk::addBubble(bool firstFlag, bool secondFlag) {
    _bubble = Sprite::create(kBubblePicture);
    if (!_bubble) return;
    _bubble->setScale(0);
    _bubble->setAnchorPoint(Vec2::ZERO);
    // The bubble belongs to the layer, not to the doctor, so it stays in place while she slides.
    // Its zero anchor makes it grow from its lower-left corner.
    _bubble->setPosition(_doctor->getNodeToParentTransform().apply(kBubblePoint));
    addChild(_bubble, kBubbleZ);
    const TextChoice choice = textFor(firstFlag, secondFlag);
    _text = Sprite::create(choice.picture);
    if (!_text) return;
    const Size bubble = _bubble->getContentSize();
    _text->setPosition(bubble.width * choice.x, bubble.height * kTextY);
    _bubble->addChild(_text);
}

void TOV_WelcomePeopleTalk::listenToTouches() {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);  // the modal layer beneath swallows them
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TOV_WelcomePeopleTalk::afterWelcomePeopleMoveToTargetCallBack() {
    if (!_bubble) return;
    _bubble->runAction(Sequence::create(ScaleTo::create(kBubbleSeconds, 1),
                                        CallFunc::create(this, &TOV_WelcomePeopleTalk::setLayerTouchEnableTrue)));
}

void TOV_WelcomePeopleTalk::setLayerTouchEnableTrue() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void TOV_WelcomePeopleTalk::setLayerTouchEnableFalse() { setTouchEnabled(false); }

bool TOV_WelcomePeopleTalk::onTouchBegan(Touch*, Event*) {
    if (_closing) return true;
    _closing = true;
    // Running the close as an action keeps the layer from being removed in the middle of touch
    // dispatch. Both calls are instant, so removeSp follows the start of the exit moves at once.
    runAction(Sequence::create(CallFuncN::create([this](Node*) { welcomePlepleCompleteCallBack(nullptr); }),
                               CallFuncN::create([this](Node*) { removeSp(nullptr); })));
    return true;
}

void TOV_WelcomePeopleTalk::onTouchMoved(Touch*, Event*) {}
void TOV_WelcomePeopleTalk::onTouchEnded(Touch*, Event*) {}
void TOV_WelcomePeopleTalk::onTouchCancelled(Touch*, Event*) {}

void TOV_WelcomePeopleTalk::welcomePlepleCompleteCallBack(Ref*) {
    if (_bubble) _bubble->runAction(ScaleTo::create(kExitSeconds, 0));
    if (_doctor) {
        // This removal at the end of the slide-out counts only when the method is called on its
        // own; after a touch, the clean-up in removeSp has already stopped the doctor's actions.
        _doctor->runAction(Sequence::create(MoveTo::create(kExitSeconds, Vec2(_designSize.width * kOffScreenX, 0)),
                                            CallFuncN::create([this](Node*) { removeSp(nullptr); })));
    }
}

void TOV_WelcomePeopleTalk::removeSp(Ref*) {
    if (!getParent()) return;  // already gone
    // The listener is told while the layer still has its parent. The removal comes last because it
    // may release the layer, so no member may be used after it.
    if (_listener) _listener->closeLevelTipAlert();
    removeFromParentAndCleanup(true);
}
