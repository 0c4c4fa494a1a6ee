/*
 * Runs the oil pop-up as a chain of callbacks, each step opening the next. The frame grows to full
 * size and only then frees the bottle; dragging the bottle onto the hidden marker starts the pour,
 * whose end sends the bottle away and allows rubbing. Touches on the layer itself then feed
 * countRub, which drives the bar and the look of the oil until the count is full. The hand in
 * _finger is shared by both hints and is also a condition for rubbing, so it must be cleared after
 * the first hint and set again for the second.
 */
#include "Story/TOV_GanLanYouLayer.h"

#include <cmath>
#include <cstdio>

#include "AppFrame/JXPopLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/ShadedModal.h"
#include "StageKit/HomeCareKit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kFrame = "zbjm_bjk.png";
constexpr const char* kPictureFormat = "zbjm_yf_%d.png";
constexpr const char* kPictureEdge = "zbjm_yf_zz.png";
constexpr const char* kBottle = "zbjm_xzt_jy.png";
constexpr const char* kBottlePouring = "zbjm_jy_1.png";
constexpr const char* kDrop = "zbjm_jy_2.png";
constexpr const char* kPuddle = "zbjm_jy_3.png";
constexpr const char* kSheen = "zbjm_jy_4.png";
constexpr const char* kBarFrame = "jindutiao1.png";
constexpr const char* kBar = "jindutiao2.png";
constexpr const char* kTargetMarker = "tool_tip.png";

// These orders compare only between children of one parent: the modal and the frame lie in the
// pop-up, the puddle and the sheen in the belly picture, and the rest in the frame, except the
// bar, which lies in its own bar frame.
constexpr int kModalZ = -1;
constexpr int kFrameZ = 1;
constexpr int kEdgeZ = 4;
constexpr int kBottleZ = 4;
constexpr int kBarZ = 1;
constexpr int kMarkerZ = 5;
constexpr int kFingerZ = 30;
constexpr int kDropZ = 1;
// The puddle covers the sheen, so the sheen comes through as the puddle fades.
constexpr int kPuddleZ = 3;
constexpr int kSheenZ = 2;
constexpr float kBottleY = 110;
constexpr float kBarY = 740;
constexpr float kMarkerScale = 0.5f;
const Vec2 kPourSpot(300, 402);  // in the belly picture
const Vec2 kDropSpout(38, 156);  // in the bottle
constexpr float kBottleLift = 80;
constexpr float kBottleFlySeconds = 0.5f;
constexpr float kBottleTilt = -110;
constexpr float kBottleTiltSeconds = 0.3f;
constexpr float kHomeSeconds = 0.2f;
constexpr unsigned kDrops = 3;
constexpr float kDropStep = 0.2f;
constexpr float kDropFall = 40;
constexpr float kDropReset = 0.01f;
constexpr float kPuddleStartScale = 0.5f;
constexpr float kPuddleWait = 0.5f;
constexpr float kPuddleGrowSeconds = 2.0f;
constexpr float kBottleLeaveWait = 0.1f;
constexpr float kBottleUprightSeconds = 0.2f;
constexpr float kBottleLeaveSeconds = 0.3f;
const Vec2 kBottleExit(-100, 0);  // in the pop-up, off the left edge
constexpr float kRubLeftSeconds = 0.4f;
constexpr float kRubPause = 0.2f;
constexpr float kRubRightSeconds = 0.5f;
constexpr float kRubRest = 0.3f;
// How the oil looks as the rubbing goes on.
constexpr int kSheenFrom = 50;
// The last count at which 255 - 4 * count still fits a byte: 63 gives 3, while 64 would give -1
// and wrap round to full opacity.
constexpr int kPuddleFadeUntil = 63;
constexpr float kQuickSeconds = 0.1f;
constexpr float kSlowSeconds = 0.2f;

}  // namespace

TOV_GanLanYouLayer* TOV_GanLanYouLayer::create(TOV_GanLanYouLayerDelegate* listener, int pictureNumber) {
    auto* layer = new (std::nothrow) TOV_GanLanYouLayer();
    if (layer && layer->initWithDelegate(listener, pictureNumber)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Builds the picture, bottle and bar inside the frame, so that scaling the frame opens them all
// together. The bottle starts with its touches off, because the marker has no position until the
// opening has ended.
bool TOV_GanLanYouLayer::initWithDelegate(TOV_GanLanYouLayerDelegate* listener, int pictureNumber) {
    if (!Layer::init()) return false;
    _finger = nullptr;
    _rubbingEnabled = false;
    _progress = 0;
    _listener = listener;
    _pictureNumber = pictureNumber;

    _modalLayer = ShadedModal::create(HomeCareKit::kDimSeconds).layer;
    if (_modalLayer) addChild(_modalLayer, kModalZ);
    setTouchMode(TouchMode::OneByOne);
    // The layer claims touches without swallowing them, so they go on to other listeners as well.
    setSwallowsTouches(false);
    setTouchEnabled(true);

    Size win = Director::getInstance()->getWinSize();
    _frameSprite = Sprite::create(kFrame);
    if (!_frameSprite) return true;
    _frameSprite->setPosition(win.width / 2, win.height / 2);
    Size f = _frameSprite->getContentSize();

    char picture[32];
    std::snprintf(picture, sizeof picture, kPictureFormat, pictureNumber);
    _pictureSprite = Sprite::create(picture);
    if (_pictureSprite) {
        _pictureSprite->setPosition(f.width / 2, f.height / 2);
        _frameSprite->addChild(_pictureSprite, 0);
    }
    if (Sprite* edge = Sprite::create(kPictureEdge)) {
        edge->setPosition(f.width / 2, edge->getContentSize().height / 2);
        // Stretches the edge across the whole frame; the check avoids dividing by a zero width.
        if (edge->getContentSize().width > 0) edge->setScaleX(f.width / edge->getContentSize().width);
        _frameSprite->addChild(edge, kEdgeZ);
    }
    _oilBottle = KLTouchableSprite::create(kBottle);
    if (_oilBottle) {
        _oilBottle->setDelegate(this);
        _oilBottle->setTouchEnabled(false);
        _oilBottle->setPosition(f.width / 2, kBottleY);
        _frameSprite->addChild(_oilBottle, kBottleZ);
    }
    _frameSprite->setScale(HomeCareKit::kOpenFromScale);
    if (Sprite* barFrame = Sprite::create(kBarFrame)) {
        barFrame->setPosition(f.width / 2, kBarY);
        _frameSprite->addChild(barFrame, kBarZ);
        if (Sprite* bar = Sprite::create(kBar)) {
            _progressBar = ProgressTimer::create(bar);
            _progressBar->setType(ProgressTimer::Type::Bar);
            // Midpoint x 0 with a change rate along x only makes the bar grow from left to right.
            // The rub count is used directly as the percentage, which works because kFullProgress
            // is 100.
            _progressBar->setMidpoint(Vec2(0, 0));
            _progressBar->setBarChangeRate(Vec2(1, 0));
            _progressBar->setPercentage(_progress);
            Size b = barFrame->getContentSize();
            _progressBar->setPosition(b.width / 2, b.height / 2);
            barFrame->addChild(_progressBar, kBarZ);
        }
    }
    _frameSprite->runAction(Sequence::create(ScaleTo::create(HomeCareKit::kOpenSeconds, 1),
                                             CallFunc::create(this, &TOV_GanLanYouLayer::bgScaleEndCallBack)));
    addChild(_frameSprite, kFrameZ);
    // The marker is never shown: it only holds the pour spot in frame coordinates, for the hit
    // test and the hint.
    _pourTarget = Sprite::create(kTargetMarker);
    if (_pourTarget) {
        _pourTarget->setVisible(false);
        _pourTarget->setScale(kMarkerScale);
        _frameSprite->addChild(_pourTarget, kMarkerZ);
    }
    return true;
}

void TOV_GanLanYouLayer::bgScaleEndCallBack() {
    if (!_oilBottle) return;
    _oilBottle->setTouchEnabled(true);
    HomeShowPrompt(_oilBottle);
    HomeCareKit::markDue(_oilBottle);
}

// Shows the hand for the step at hand. Given the bottle, it places the marker, replaces an earlier
// hand and loops a drag from bottle to marker; given anything else, it shows the rubbing hand, but
// only if no hand is up and the puddle exists.
void TOV_GanLanYouLayer::HomeShowPrompt(Node* sprite) {
    if (!_frameSprite) return;
    if (sprite && sprite == _oilBottle) {
        if (!_pourTarget || !_pictureSprite) return;
        _pourTarget->setVisible(false);
        // The pour spot is given in the picture, while the marker is a child of the frame, so the
        // point goes through world space.
        _pourTarget->setPosition(_frameSprite->convertToNodeSpace(_pictureSprite->convertToWorldSpace(kPourSpot)));
        HomeChangePrompt();
        _finger = Sprite::create(HomeCareKit::kFinger);
        if (!_finger) return;
        _finger->setRotation(0);
        _frameSprite->addChild(_finger, kFingerZ);
        Size b = _oilBottle->getContentSize();
        Vec2 centre = _frameSprite->convertToNodeSpace(_oilBottle->convertToWorldSpace(Vec2(b.width / 2, b.height / 2)));
        Vec2 start = HomeCareKit::fingerPoint(_finger, centre);
        _finger->setPosition(start);
        _finger->runAction(HomeCareKit::dragHint(start, HomeCareKit::fingerPoint(_finger, _pourTarget->getPosition())));
        return;
    }
    if (_finger || !_oilPuddle) return;
    Size p = _oilPuddle->getContentSize();
    // The hand starts at the middle of the puddle's right edge and sweeps one puddle width left
    // and back, 1.4 s a round with the pauses. The unscaled width is right here because the puddle
    // has reached scale 1 by the time this runs.
    Vec2 at = _frameSprite->convertToNodeSpace(_oilPuddle->convertToWorldSpace(Vec2(p.width, p.height / 2)));
    _finger = Sprite::create(HomeCareKit::kFinger);
    if (!_finger) return;
    _finger->setRotation(0);
    _finger->setAnchorPoint(Vec2(0, 1));
    _finger->setPosition(at);
    _frameSprite->addChild(_finger, kFingerZ);
    _finger->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(kRubLeftSeconds, Vec2(-p.width, 0)), DelayTime::create(kRubPause),
                         MoveBy::create(kRubRightSeconds, Vec2(p.width, 0)), DelayTime::create(kRubRest))));
}

// Clears the pointer along with the sprite, since other methods read a null _finger as no hand
// showing.
void TOV_GanLanYouLayer::HomeChangePrompt() {
    if (!_finger) return;
    _finger->removeFromParentAndCleanup(true);
    _finger = nullptr;
}

void TOV_GanLanYouLayer::didStartMovingSprite(KLTouchableSprite* sprite) {
    if (sprite != _oilBottle) return;
    // Ends whatever still moves the bottle, such as the way home after an earlier drop, so that it
    // does not pull against the finger. The scale is set again because a stopped action can leave
    // it halfway.
    sprite->stopAllActions();
    sprite->setScale(1);
    sprite->setTexture(kBottlePouring);
}

// Tests the target during the drag, so the pour starts as soon as the bottle gets there, without
// waiting for the finger to lift.
void TOV_GanLanYouLayer::didMoveSprite(KLTouchableSprite* sprite) {
    if (sprite != _oilBottle || !_pourTarget) return;
    Vec2 targetWorld = _frameSprite->convertToWorldSpace(_pourTarget->getPosition());
    if (!HomeCareKit::isOnTarget(sprite, targetWorld)) return;
    // Touches go off before the flight starts, as the child must not drag the bottle while it
    // flies and pours.
    sprite->setTouchEnabled(false);
    Vec2 target = sprite->getParent()->convertToNodeSpace(targetWorld);
    // At -110 degrees the bottle's top points left and slightly down, so its centre is put half a
    // bottle length to the right, which brings the mouth roughly over the spot. The callback waits
    // for the longer action, the 0.5 s move, by which time the 0.3 s tilt is done.
    Vec2 over(target.x + 0.5f * sprite->getContentSize().height, target.y + kBottleLift);
    sprite->runAction(Sequence::create(
        Spawn::create(MoveTo::create(kBottleFlySeconds, over), RotateTo::create(kBottleTiltSeconds, kBottleTilt)),
        CallFunc::create(this, &TOV_GanLanYouLayer::ganLanYouMoveToTargetCallBack)));
    HomeChangePrompt();
}

void TOV_GanLanYouLayer::didEndMovingSprite(KLTouchableSprite* sprite) {
    if (sprite != _oilBottle) return;
    // Goes back to the same point at which initWithDelegate placed the bottle.
    sprite->runAction(MoveTo::create(kHomeSeconds, Vec2(_frameSprite->getContentSize().width / 2, kBottleY)));
}

void TOV_GanLanYouLayer::ganLanYouMoveToTargetCallBack() {
    if (Sprite* drop = Sprite::create(kDrop)) {
        drop->setAnchorPoint(Vec2(0.5f, 1));
        drop->setOpacity(0);
        // Converting the spout point through the bottle takes in its present tilt and place, so
        // this must run after the flight.
        drop->setPosition(_frameSprite->convertToNodeSpace(_oilBottle->convertToWorldSpace(kDropSpout)));
        _frameSprite->addChild(drop, kDropZ);
        // One drop sprite plays all three drops: it fades in, falls, fades out and jumps back up
        // unseen. A round takes 0.61 s, so the last ends after 1.83 s, before the puddle's 2.7 s
        // are over and the bottle leaves.
        drop->runAction(
            Repeat::create(Sequence::create(FadeIn::create(kDropStep), MoveBy::create(kDropStep, Vec2(0, -kDropFall)),
                                            FadeOut::create(kDropStep), MoveBy::create(kDropReset, Vec2(0, kDropFall))),
                           kDrops));
    }
    if (!_pictureSprite) return;
    _oilPuddle = Sprite::create(kPuddle);
    _oilSheen = Sprite::create(kSheen);
    if (!_oilPuddle || !_oilSheen) return;
    _oilPuddle->setOpacity(0);
    _oilPuddle->setScale(kPuddleStartScale);
    _oilPuddle->setPosition(kPourSpot);
    _pictureSprite->addChild(_oilPuddle, kPuddleZ);
    _oilPuddle->runAction(Sequence::create(DelayTime::create(kPuddleWait), FadeIn::create(kDropStep),
                                           ScaleTo::create(kPuddleGrowSeconds, 1.0f),
                                           CallFunc::create(this, &TOV_GanLanYouLayer::diGanLanYouFinishCallBack)));
    // The sheen stays invisible until the count reaches kSheenFrom, but its box already serves as
    // the rubbing area.
    _oilSheen->setOpacity(0);
    _oilSheen->setScale(kPuddleStartScale);
    _oilSheen->setPosition(_oilPuddle->getPosition());
    _pictureSprite->addChild(_oilSheen, kSheenZ);
}

void TOV_GanLanYouLayer::diGanLanYouFinishCallBack() {
    // The exit is given in the pop-up, but the bottle moves in frame coordinates.
    Vec2 exit = _frameSprite->convertToNodeSpace(convertToWorldSpace(kBottleExit));
    _oilBottle->runAction(Sequence::create(DelayTime::create(kBottleLeaveWait), RotateTo::create(kBottleUprightSeconds, 0),
                                           MoveTo::create(kBottleLeaveSeconds, exit)));
    // The hint of the pour was removed when the bottle hit the target; otherwise HomeShowPrompt
    // would return here without a new hand.
    HomeShowPrompt(_oilPuddle);
    _rubbingEnabled = true;
}

Vec2 TOV_GanLanYouLayer::rubPoint(Touch* touch) const {
    // The bounding box of the sheen is in its parent's coordinates, so the touch must be brought
    // into the same space.
    return JXUtilities::getPointInParentNode(touch, _oilSheen->getParent());
}

bool TOV_GanLanYouLayer::inRubbingArea(const Vec2& point) const {
    // The box follows the sheen's scale, so the area starts at half size and grows in the second
    // half of the rubbing.
    return _oilSheen->getBoundingBox().containsPoint(point);
}

bool TOV_GanLanYouLayer::onTouchBegan(Touch* touch, Event*) {
    if (_rubbingEnabled && _finger && _oilSheen) {
        Vec2 point = rubPoint(touch);
        if (inRubbingArea(point)) _lastTouch = point;
    }
    // Claims the touch even outside the oil, so that a finger that slides in later still counts.
    return true;
}

void TOV_GanLanYouLayer::onTouchMoved(Touch* touch, Event*) {
    if (!_rubbingEnabled || !_finger || !_oilSheen) return;
    Vec2 point = rubPoint(touch);
    // The step is measured on each axis alone: a move of 8 by 8 points does not count, one of 11
    // by 0 does.
    if (inRubbingArea(point) &&
        (std::fabs(point.x - _lastTouch.x) > kRubStep || std::fabs(point.y - _lastTouch.y) > kRubStep)) {
        countRub();
    }
    // Updated on every move, counted or not, so slow rubbing in small steps does not add up to a
    // count.
    _lastTouch = point;
}

void TOV_GanLanYouLayer::countRub() {
    ++_progress;
    // At the full count rubbing is switched off at once, so further moves in the 2 s before the
    // end cannot schedule the finish again.
    if (_progress >= kFullProgress) {
        _progress = kFullProgress;
        _rubbingEnabled = false;
        HomeChangePrompt();
        scheduleOnce(&TOV_GanLanYouLayer::allToolsFinishCallBack, kFinishDelay);
    } else if (_progress >= kSheenFrom) {
        // From 50 to 99 the opacity goes from 10 to 255 and the scale from 0.5 to about 0.98. The
        // count of 100 never gets here; its 260 would not fit a byte.
        _oilSheen->runAction(Sequence::create(FadeTo::create(kQuickSeconds, uint8_t(5 * (_progress - 48))),
                                              ScaleTo::create(kSlowSeconds, 0.5f + 0.0098f * (_progress - kSheenFrom))));
        if (_progress <= kPuddleFadeUntil)
            _oilPuddle->runAction(FadeTo::create(kSlowSeconds, uint8_t(255 - 4 * _progress)));
    } else {
        // In the first half the puddle spreads and thins: a count of 1 gives scale 1.02 and
        // opacity 253, a count of 49 gives 1.98 and 157.
        _oilPuddle->runAction(ScaleTo::create(kQuickSeconds, 1 + 0.02f * _progress));
        _oilPuddle->runAction(FadeTo::create(kQuickSeconds, uint8_t(255 - 2 * _progress)));
    }
    if (_progressBar) _progressBar->setPercentage(_progress);
}

void TOV_GanLanYouLayer::allToolsFinishCallBack(float) { removeSp(); }

void TOV_GanLanYouLayer::removeSp() {
    // The listener is told first, because leaving the parent may destroy this layer and its
    // members with it.
    if (_listener) _listener->ganLanYouFinish(_pictureNumber);
    removeFromParentAndCleanup(true);
}
