/*
 * Runs a talk from entrance to removal. initTalk builds the shade, the speaker and the bubble,
 * then starts a chain in which the end of the slide grows the bubble and the end of the growth
 * turns on the layer's own touch handling. A touch sets _closing and queues the exit, which ends
 * in removeSp, where the listener hook runs before the layer leaves its parent.
 */
#include "AppFrame/WelcomeTalk.h"

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/PopUpTouches.h"
#include "AppFrame/ShadedModal.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr int kModalZ = -1;
constexpr int kSpeakerZ = 2;
constexpr int kBubbleZ = 2;
const Vec2 kSpeakerAnchor(0.5f, 0.2f);
constexpr float kRestX = 0.45f;       // of the speaker's width
constexpr float kOffScreenX = -0.5f;  // of the design width
constexpr float kTextY = 0.5f;        // of the bubble's height
}  // namespace

bool WelcomeTalk::initTalk(Sprite* speaker, bool firstFlag, bool secondFlag, const Look& look) {
    if (!Layer::init()) return false;
    _designSize = kSizeDevice;
    _keyMovePosition = Vec2::ZERO;
    // The shade stands at the window's origin: the talk covers the whole window.
    _modalLayer = ShadedModal::create(kShadeSeconds, Director::getInstance()->getWinSize(), 0).layer;
    if (!_modalLayer) return false;
    addChild(_modalLayer, kModalZ);

    _speaker = speaker;
    if (!_speaker) return false;
    _speaker->setAnchorPoint(kSpeakerAnchor);
    // The speaker stands at its resting place while the bubble is built, because addBubble maps
    // bubblePoint through the speaker's current transform. Moving it off screen any earlier would
    // carry the bubble along.
    _speaker->setPosition(restingPlace());
    addChild(_speaker, kSpeakerZ);
    addSpeakerParts();
    if (!addBubble(firstFlag, secondFlag, look)) return false;

    // Now that the bubble is placed, the speaker goes to its starting point: x is -500 for a
    // design width of 1000. A speaker 400 wide then slides to x 180.
    _speaker->setPosition(_designSize.width * kOffScreenX, 0);
    _speaker->runAction(Sequence::create(MoveTo::create(kSlideSeconds, restingPlace()),
                                         CallFunc::create(this, &WelcomeTalk::afterWelcomePeopleMoveToTargetCallBack)));
    listenToTouches();
    return true;
}

Vec2 WelcomeTalk::restingPlace() const { return Vec2(_speaker->getContentSize().width * kRestX, 0); }

bool WelcomeTalk::addBubble(bool firstFlag, bool secondFlag, const Look& look) {
    _bubble = Sprite::create(look.bubblePicture);
    if (!_bubble) {
        log("welcome talk: no bubble picture \"%s\"", look.bubblePicture);
        return false;
    }
    // Scale 0 hides the bubble until the slide ends. With the anchor at its lower left corner, it
    // grows out of the mapped point.
    _bubble->setScale(0);
    _bubble->setAnchorPoint(Vec2::ZERO);
    _bubble->setPosition(_speaker->getNodeToParentTransform().apply(look.bubblePoint));
    addChild(_bubble, kBubbleZ);
    // The second flag wins when both are set.
    const Text& choice = secondFlag ? look.second : firstFlag ? look.first : look.neither;
    // A missing text picture is tolerated: the bubble then shows empty and _text stays null, so
    // users of getText() must check it.
    if ((_text = Sprite::create(choice.picture))) {
        const Size bubble = _bubble->getContentSize();
        _text->setPosition(bubble.width * choice.x, bubble.height * kTextY);
        _bubble->addChild(_text);
    }
    return true;
}

void WelcomeTalk::listenToTouches() { PopUpTouches::listenBesideModal(this); }

void WelcomeTalk::afterWelcomePeopleMoveToTargetCallBack() {
    _bubble->runAction(Sequence::create(ScaleTo::create(kBubbleSeconds, 1),
                                        CallFunc::create(this, &WelcomeTalk::setLayerTouchEnableTrue)));
}

void WelcomeTalk::setLayerTouchEnableTrue() {
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

void WelcomeTalk::setLayerTouchEnableFalse() { setTouchEnabled(false); }

bool WelcomeTalk::onTouchBegan(Touch*, Event*) {
    // Later touches are still claimed while the talk closes, but they queue nothing more.
    if (_closing) return true;
    _closing = true;
    // Queued as actions so that the layer is not removed while its own touch callback is still
    // running.
    runAction(Sequence::create(CallFunc::create([this] { welcomePlepleCompleteCallBack(nullptr); }),
                               CallFunc::create([this] { removeSp(nullptr); })));
    return true;
}

void WelcomeTalk::onTouchMoved(Touch*, Event*) {}
void WelcomeTalk::onTouchEnded(Touch*, Event*) {}
void WelcomeTalk::onTouchCancelled(Touch*, Event*) {}

// Called on its own, this lets the exit moves finish before removeSp. From onTouchBegan, the
// queued removeSp follows directly.
void WelcomeTalk::welcomePlepleCompleteCallBack(Ref*) {
    _bubble->runAction(ScaleTo::create(kExitSeconds, 0));
    _speaker->runAction(Sequence::create(MoveTo::create(kExitSeconds, Vec2(_designSize.width * kOffScreenX, 0)),
                                         CallFunc::create([this] { removeSp(nullptr); })));
}

void WelcomeTalk::removeSp(Ref*) {
    // Both exit routes can lead here. Once the layer has no parent, a further call returns before
    // the listener could be told twice.
    if (!getParent()) return;  // already gone
    // The listener hears first, because the removal may release the last reference to this layer.
    tellListener();
    removeFromParentAndCleanup(true);
}
