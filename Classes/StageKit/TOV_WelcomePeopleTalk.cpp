/*
 * Puts a doctor with a moving mouth into the shared welcome talk and passes its end on to the
 * listener. A stage enters through greetAfterUnlock, which creates the talk, adds it to the pop-up
 * layer and then sets the listener. The mouth is built in an overridden hook, as a child of the
 * speaker.
 */
#include "StageKit/TOV_WelcomePeopleTalk.h"

#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "StageKit/StagePopUpKit.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kDoctorPicture = "zmys.png";
constexpr const char* kMouthPictures[2] = {"yisheng1_zuishuo1.png", "yisheng1_zuishuo2.png"};
constexpr int kMouthZ = 1;
const Vec2 kMouthAnchor(1, 0);
constexpr float kMouthX = 171;
constexpr float kMouthBelowTop = 199;
const WelcomeTalk::Look kLook{
    "ui_dhk.png", Vec2(214, 468), {"ui_dhnr3.png", 0.52f}, {"ui_dhnr1.png", 0.53f}, {"ui_dhnr2.png", 0.52f}};

}  // namespace

TOV_WelcomePeopleTalk* TOV_WelcomePeopleTalk::greetAfterUnlock(Node* popUpLayer, int person,
                                                               TOV_WelcomePeopleTalkDelegate* listener) {
    // Cleared before any early return, so the unlock outcome is used up even when there is no
    // layer or the doctor cannot be made.
    miniGameUnlockState = kMiniGameUnlockNone;
    if (!popUpLayer) return nullptr;
    TOV_WelcomePeopleTalk* doctor = create(person, true, true);
    if (!doctor) return nullptr;
    popUpLayer->addChild(doctor, StagePopUpKit::kPopUpZ);
    // Must follow create, because initWithPerson resets the listener to null.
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
    _listener = nullptr;
    Sprite* doctor = Sprite::create(kDoctorPicture);
    if (!doctor) log("welcome talk: no doctor picture \"%s\"", kDoctorPicture);
    return initTalk(doctor, firstFlag, secondFlag, kLook);
}

void TOV_WelcomePeopleTalk::addSpeakerParts() {
    _mouth = Sprite::create(kMouthPictures[0]);
    // Without the first mouth picture the doctor simply has no moving mouth.
    if (!_mouth) return;
    _mouth->setAnchorPoint(kMouthAnchor);
    // Measured down from the doctor's top: a picture 600 high puts the mouth at y 401. With anchor
    // (1, 0) this point is the mouth's bottom right corner.
    _mouth->setPosition(kMouthX, speaker()->getContentSize().height - kMouthBelowTop);
    speaker()->addChild(_mouth, kMouthZ);
    Animation* talk = Animation::create();
    for (const char* picture : kMouthPictures) talk->addSpriteFrameWithFile(picture);
    talk->setDelayPerUnit(kMouthFrameSeconds);
    // Two frames of 0.2 s, ten times over, make 4 s.
    talk->setLoops(kMouthLoops);
    // Brings back the picture from before the animation, so the mouth rests on the first frame and
    // not on the second.
    talk->setRestoreOriginalFrame(true);
    _mouth->runAction(Animate::create(talk));
}

void TOV_WelcomePeopleTalk::tellListener() {
    if (_listener) _listener->closeLevelTipAlert();
}
