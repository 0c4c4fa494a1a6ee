/*
 * Runs the juicer pop-up as a chain in which each finished step opens the next: fruit into the
 * jar, lid on, start button, machine run, one pour per cup, then the report to the listener and
 * the layer's removal. At most one of the fruit, the lid and the jar accepts touches at a time.
 * HomeShowPrompt() places the invisible _targetMarker and didMoveSprite() tests drags against it,
 * so a step has to be prompted before its drag can land. _pourTarget names the cup whose turn it
 * is, and whatever goes into the jar becomes its child and travels with it.
 */
#include "Story/TOV_MakeOrageLayer.h"

#include <initializer_list>
#include <string>

#include "AppFrame/JXPopLayer.h"
#include "AppFrame/ShadedModal.h"
#include "StageKit/HomeCareKit.h"
#include "Story/StoryKit.h"
#include "engine/actions/Actions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kPanel = "zbjm_zz_tool_k.png";
constexpr const char* kMachineBody = "zbjm_zz_tool_zzj_1.png";
constexpr const char* kLidPicture = "zbjm_zz_tool_zzj_2.png";
constexpr const char* kGlassFront = "zbjm_zz_tool_zzj_3.png";
constexpr const char* kJarPicture = "zbjm_zz_tool_zzj_4.png";
constexpr const char* kStartNormal = "zbjm_zz_tool_zzj_5.png";
constexpr const char* kStartPressed = "zbjm_zz_tool_zzj_6.png";
constexpr const char* kFruitPicture = "zbjm_zz_tool_hg.png";
constexpr const char* kCupPicture = "zbjm_zz_tool_bz_3.png";
constexpr const char* kCupFront = "zbjm_zz_tool_bz_2.png";
constexpr const char* kCupFill = "zbjm_zz_tool_juice.png";
constexpr const char* kJuiceStill = "zbjm_zz_tool_zz_6.png";
constexpr const char* kJuicePouring = "zbjm_zz_tool_zz_7.png";
constexpr const char* kStream = "zbjm_zz_tool_zz_8.png";
constexpr const char* kStreamOther = "zbjm_zz_tool_zz_9.png";
constexpr const char* kTargetMarker = "tool_tip.png";

constexpr int kMarkerZ = 5;
constexpr int kDragFingerZ = 30;
constexpr int kTapFingerZ = 10;
constexpr int kJuiceZ = 1;
constexpr int kFrontZ = 2;
constexpr int kFruitInJarZ = 1;
constexpr int kLidInJarZ = 5;
constexpr int kStreamZ = 0;
constexpr int kStreamTag = 10;
constexpr int kFillZ = 1;
constexpr float kSmallScale = 0.7f;
constexpr float kMarkerScale = 0.5f;
constexpr float kFrameSeconds = 0.2f;
constexpr float kHomeSeconds = 0.2f;
constexpr float kFruitInSeconds = 0.2f;
constexpr float kLidInSeconds = 0.5f;
constexpr float kJarToCupSeconds = 0.5f;
constexpr float kCupWait = 0.5f;
constexpr float kFruitDrop = 220;
constexpr float kFruitDropSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kPourTilt = -50;
constexpr float kStreamTilt = 50;
constexpr float kFillSeconds = 1.6f;
constexpr float kFillFrom = 18.367348f;
constexpr float kFillTo = 76.53061f;
constexpr float kJarBackWait = 0.2f;
constexpr float kJarBackSeconds = 0.3f;
constexpr float kCloseWait = 1.0f;
const Vec2 kStreamAnchor(1, 0.8778626f);
const Vec2 kStreamPosition(16, 220);
const Vec2 kJarFruitPoint(124, 286);
const Vec2 kJarLidPoint(126, 228);
const Vec2 kStartTapPoint(0.5f, 0.6f);  // of the start item's size
const Vec2 kJarOverCup(0.62f, 0.4f);    // of the jar's size, past the cup's top-right corner

// Each picture stays for 0.2 s, so the two stream pictures loop in 0.4 s and the five juice
// pictures in 1 s.
ActionInterval* frames(std::initializer_list<const char*> files) {
    Animation* animation = Animation::create();
    for (const char* f : files) animation->addSpriteFrameWithFile(f);
    animation->setDelayPerUnit(kFrameSeconds);
    return Animate::create(animation);
}

}  // namespace

// Gives back an autoreleased layer, or null when the dimmed layer or the panel cannot be made. The
// listener may be null; removeSp() tests it before reporting.
TOV_MakeOrageLayer* TOV_MakeOrageLayer::create(TOV_MakeOrageLayerDelegate* listener) {
    auto* layer = new (std::nothrow) TOV_MakeOrageLayer();
    if (layer && layer->initWithDelegate(listener)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TOV_MakeOrageLayer::initWithDelegate(TOV_MakeOrageLayerDelegate* listener) {
    if (!Layer::init()) return false;
    _finger = nullptr;
    _modalLayer = ShadedModal::create(HomeCareKit::kDimSeconds).layer;
    if (!_modalLayer) return false;
    _listener = listener;
    _pourTarget = kNoPourTarget;
    buildPanel();
    if (!_panel) return false;
    // The panel opens by scaling up. All tools are untouchable until bgScaleEndCallBack(), so
    // nothing can be dragged while positions are still changing with the scale.
    _panel->setScale(HomeCareKit::kOpenFromScale);
    _panel->runAction(Sequence::create(ScaleTo::create(HomeCareKit::kOpenSeconds, 1),
                                       CallFunc::create(this, &TOV_MakeOrageLayer::bgScaleEndCallBack)));
    _modalLayer->addChild(_panel);
    addChild(_modalLayer);
    return true;
}

// Every tool starts untouchable and is enabled by the step that needs it. The cups are never
// enabled: the jar is what gets dragged to them.
KLTouchableSprite* TOV_MakeOrageLayer::addTool(const char* picture, const Vec2& position) {
    KLTouchableSprite* tool = KLTouchableSprite::create(picture);
    if (!tool) return nullptr;
    tool->setDelegate(this);
    tool->setTouchEnabled(false);
    tool->setPosition(position);
    _panel->addChild(tool);
    return tool;
}

void TOV_MakeOrageLayer::buildPanel() {
    Size win = Director::getInstance()->getWinSize();
    _panel = Sprite::create(kPanel);
    if (!_panel) return;
    _panel->setPosition(win.width / 2, win.height / 2);
    Size p = _panel->getContentSize();

    _machineBody = Sprite::create(kMachineBody);
    if (_machineBody) {
        _machineBody->setPosition(294.5f, p.height - 500);
        _panel->addChild(_machineBody);
    }
    _jar = addTool(kJarPicture, Vec2(295, p.height - 315.5f));
    if (!_jar) return;
    Size jar = _jar->getContentSize();
    _juice = Sprite::create("zbjm_zz_tool_zz_1.png");
    if (_juice) {
        // The point is given in panel coordinates and converted, because the juice is a child of
        // the jar. With the jar at (295, h - 315.5) the juice's centre ends 2 to the right of and
        // 63 below the jar's centre.
        _juice->setPosition(_jar->getParentToNodeTransform().apply(Vec2(297, p.height - 378.5f)));
        _juice->setOpacity(0);
        _jar->addChild(_juice, kJuiceZ);
    }
    if (Sprite* glass = Sprite::create(kGlassFront)) {
        glass->setPosition(jar.width / 2, jar.height / 2);
        // Inside the jar the stream has z 0, juice and fruit 1, this glass 2 and the lid 5, so the
        // contents show behind the glass and the lid lies over it.
        _jar->addChild(glass, kFrontZ);
    }
    _homes.assign(kSecondCupHome + 1, Vec2());
    _homes[kJarHome] = _jar->getPosition();

    _startItem = MenuItemImage::create(kStartNormal, kStartPressed, this, &TOV_MakeOrageLayer::toStart);
    if (_startItem) {
        _startItem->setPosition(290, p.height - 492.5f);
        _startItem->setEnabled(false);
        _panel->addChild(StoryKit::menuAtOrigin(_startItem));
    }
    initTools();
}

void TOV_MakeOrageLayer::initTools() {
    Size p = _panel->getContentSize();
    _fruit = addTool(kFruitPicture, Vec2(p.width * 0.3f, 140));
    _lid = addTool(kLidPicture, Vec2(p.width * 0.6f, 140));
    if (_lid) _lid->setScale(kSmallScale);
    const Vec2 cupHomes[2] = {Vec2(p.width * 0.3f, p.height - 599), Vec2(p.width * 0.6f, p.height - 599)};
    KLTouchableSprite** cups[2] = {&_firstCup, &_secondCup};
    for (int i = 0; i < 2; ++i) {
        KLTouchableSprite* cup = addTool(kCupPicture, cupHomes[i]);
        *cups[i] = cup;
        if (!cup) continue;
        cup->setScale(kSmallScale);
        Size c = cup->getContentSize();
        if (Sprite* front = Sprite::create(kCupFront)) {
            front->setPosition(c.width / 2, c.height / 2);
            cup->addChild(front, kFrontZ);
        }
        cup->setVisible(false);
        // The cups wait hidden below the panel. Scaled by 0.7 around its centre, a cup 200 high at
        // y -200 has its top edge at -130; zhaZhiFinishCallBack() slides it up.
        cup->setPosition(cupHomes[i].x, -c.height);
    }
    if (_fruit) _homes[kFruitHome] = _fruit->getPosition();
    if (_lid) _homes[kLidHome] = _lid->getPosition();
    // Taken from cupHomes and not from the cups, whose current position is the hidden one.
    _homes[kFirstCupHome] = cupHomes[0];
    _homes[kSecondCupHome] = cupHomes[1];
    _done.assign(kDoneCount, false);
    _targetMarker = Sprite::create(kTargetMarker);
    if (_targetMarker) {
        // Never shown: only its position matters, as the drop point for the current step.
        _targetMarker->setVisible(false);
        _targetMarker->setScale(kMarkerScale);
        _panel->addChild(_targetMarker, kMarkerZ);
    }
}

void TOV_MakeOrageLayer::bgScaleEndCallBack() {
    if (!_fruit) return;
    _fruit->setTouchEnabled(true);
    playSweatSuitAnimation(_fruit);
    HomeShowPrompt(_fruit);
}

void TOV_MakeOrageLayer::playSweatSuitAnimation(Node* tool) { HomeCareKit::markDue(tool); }

// Goes through world space, so points of nodes with different parents and scales can be compared
// in the panel. For a cup of 100 x 200 at scale 0.7, its local corner (100, 200) comes out 35
// right of and 70 above the cup's position.
Vec2 TOV_MakeOrageLayer::inPanel(Node* node, const Vec2& local) const {
    return _panel->convertToNodeSpace(node->convertToWorldSpace(local));
}

// Sets the drop point and shows the finger for one step. The argument picks the step: the fruit or
// the lid is dragged itself, a cup means dragging the jar to that cup, and null means tapping the
// start button. While a finger is still up the call does nothing, not even move the marker, so
// HomeChangePrompt() has to come first.
void TOV_MakeOrageLayer::HomeShowPrompt(Node* tool) {
    if (_finger || !_targetMarker || !_jar) return;
    Vec2 from, marker;
    bool tap = false;
    auto centre = [this](Node* n) {
        return inPanel(n, Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
    };
    if (tool && tool == _fruit) {
        if (_done[kFruitDone]) return;
        from = centre(_fruit);
        marker = inPanel(_jar, kJarFruitPoint);
    } else if (tool && tool == _lid) {
        if (_done[kLidDone]) return;
        from = centre(_lid);
        marker = inPanel(_jar, kJarLidPoint);
    } else if (!tool) {
        if (!_done[kLidDone] || !_startItem) return;
        Size s = _startItem->getContentSize();
        marker = inPanel(_startItem, Vec2(kStartTapPoint.x * s.width, kStartTapPoint.y * s.height));
        tap = true;
    } else if (tool == _firstCup || tool == _secondCup) {
        if (_done[tool == _firstCup ? kFirstCupDone : kSecondCupDone]) return;
        from = centre(_jar);
        marker = centre(tool);
    } else {
        return;
    }
    // Placed before the finger is created, so the drag has its target even if the finger's picture
    // fails to load.
    _targetMarker->setPosition(marker);
    _finger = Sprite::create(HomeCareKit::kFinger);
    if (!_finger) return;
    _finger->setRotation(0);
    if (tap) {
        _finger->setPosition(HomeCareKit::fingerPoint(_finger, marker));
        _panel->addChild(_finger, kTapFingerZ);
        _finger->runAction(HomeCareKit::tapHint());
    } else {
        Vec2 start = HomeCareKit::fingerPoint(_finger, from);
        _finger->setPosition(start);
        _panel->addChild(_finger, kDragFingerZ);
        _finger->runAction(HomeCareKit::dragHint(start, HomeCareKit::fingerPoint(_finger, marker)));
    }
}

void TOV_MakeOrageLayer::HomeChangePrompt() {
    if (!_finger) return;
    _finger->removeFromParentAndCleanup(true);
    // Cleared because HomeShowPrompt() takes a non-null _finger as a prompt still on show.
    _finger = nullptr;
}

void TOV_MakeOrageLayer::didStartMovingSprite(KLTouchableSprite* sprite) {
    if (sprite != _fruit && sprite != _lid && sprite != _jar) return;
    // Ends a move home or a hint that would pull against the drag. It comes before the scale,
    // which a running action could change again; the lid, for one, rests at 0.7 and is dragged at
    // full size.
    sprite->stopAllActions();
    sprite->setScale(1);
}

// A drop counts as soon as the dragged tool reaches the marker, without waiting for the release.
// Touch is switched off at once so that the step is not started twice.
void TOV_MakeOrageLayer::didMoveSprite(KLTouchableSprite* sprite) {
    if ((sprite != _fruit && sprite != _lid && sprite != _jar) || !_targetMarker) return;
    if (!HomeCareKit::isOnTarget(sprite, _panel->convertToWorldSpace(_targetMarker->getPosition()))) return;
    sprite->setTouchEnabled(false);
    HomeChangePrompt();
    if (sprite == _fruit || sprite == _lid) {
        float seconds = sprite == _fruit ? kFruitInSeconds : kLidInSeconds;
        sprite->runAction(Sequence::create(MoveTo::create(seconds, _targetMarker->getPosition()),
                                           CallFuncN::create(this, &TOV_MakeOrageLayer::toolMoveToTargetCallBack)));
        return;
    }
    // With kNoPourTarget neither cup is chosen and the jar is left where it is.
    KLTouchableSprite* cup = _pourTarget == 1 ? _firstCup : _pourTarget == 2 ? _secondCup : nullptr;
    if (!cup) return;
    Size c = cup->getContentSize();
    Size j = _jar->getContentSize();
    Vec2 corner = inPanel(cup, Vec2(c.width, c.height));
    // The jar stops up and to the right of the cup: one of 200 x 300 goes 124 right of and 120
    // above the cup's top-right corner. The move takes 0.5 s, as long as the cup's wait below, so
    // pouring starts on arrival; change both times together.
    _jar->runAction(MoveTo::create(kJarToCupSeconds, corner + Vec2(kJarOverCup.x * j.width, kJarOverCup.y * j.height)));
    cup->runAction(Sequence::create(DelayTime::create(kCupWait),
                                    CallFuncN::create(this, &TOV_MakeOrageLayer::toolMoveToTargetCallBack)));
}

void TOV_MakeOrageLayer::didEndMovingSprite(KLTouchableSprite* sprite) {
    // Any other sprite gives -1 and is left alone.
    int home = sprite == _jar ? kJarHome : sprite == _fruit ? kFruitHome : sprite == _lid ? kLidHome : -1;
    if (home < 0) return;
    sprite->runAction(MoveTo::create(kHomeSeconds, _homes[home]));
}

void TOV_MakeOrageLayer::toolMoveToTargetCallBack(Node* tool) {
    if (tool == _fruit) {
        // Removal drops the panel's reference, so the guard keeps the fruit alive until the jar
        // holds it. The world position is read first, while the fruit is still placed in the
        // panel.
        RefGuard keep(_fruit);
        Vec2 world = _panel->convertToWorldSpace(_fruit->getPosition());
        _fruit->removeFromParentAndCleanup(false);
        _fruit->setPosition(_jar->convertToNodeSpace(world));
        _jar->addChild(_fruit, kFruitInJarZ);
        // The fruit arrives at the marker, which is (124, 286) in the jar's space, and drops by
        // 220 to (124, 66).
        _fruit->runAction(MoveBy::create(kFruitDropSeconds, Vec2(0, -kFruitDrop)));
        _done[kFruitDone] = true;
        if (!_lid) return;
        _lid->setTouchEnabled(true);
        playSweatSuitAnimation(_lid);
        HomeShowPrompt(_lid);
    } else if (tool == _lid) {
        _done[kLidDone] = true;
        if (_startItem) _startItem->setEnabled(true);
        RefGuard keep(_lid);
        _lid->removeFromParentAndCleanup(false);
        // The lid snaps to its closed place, not to the marker: 23 left of and 106 above the jar's
        // centre, from 272 - 295 and 315.5 - 209.5.
        _lid->setPosition(_jar->getParentToNodeTransform().apply(Vec2(272, _panel->getContentSize().height - 209.5f)));
        _jar->addChild(_lid, kLidInJarZ);
        // Null asks for the tap on the start button, which needs the lid's done flag set above.
        HomeShowPrompt(nullptr);
    } else if (tool == _firstCup || tool == _secondCup) {
        pourInto(static_cast<KLTouchableSprite*>(tool));
    }
}

// Tilts the jar, starts the stream and fills the cup, all within kFillSeconds;
// daoGuoZhiFinishCallBack() undoes the tilt and the stream. The fill stays in the cup as its
// content.
void TOV_MakeOrageLayer::pourInto(KLTouchableSprite* cup) {
    _jar->setRotation(kPourTilt);
    if (_juice) _juice->setTexture(kJuicePouring);
    if (Sprite* stream = Sprite::create(kStream)) {
        stream->setAnchorPoint(kStreamAnchor);
        stream->setPosition(kStreamPosition);
        // Turned by +50 against the jar's -50, so the stream hangs straight although it is a child
        // of the tilted jar.
        stream->setRotation(kStreamTilt);
        stream->setOpacity(0);
        _jar->addChild(stream, kStreamZ, kStreamTag);
        stream->runAction(FadeIn::create(kFadeSeconds));
        stream->runAction(RepeatForever::create(frames({kStreamOther, kStream})));
    }
    if (Sprite* fillPicture = Sprite::create(kCupFill)) {
        ProgressTimer* fill = ProgressTimer::create(fillPicture);
        Size c = cup->getContentSize();
        fill->setType(ProgressTimer::Type::Bar);
        // With the midpoint at the bottom and change only in y, the bar rises from below at full
        // width. It goes from about 18.4 to 76.5 percent in 1.6 s and so stands near 47.4 after
        // 0.8 s.
        fill->setMidpoint(Vec2(1, 0));
        fill->setBarChangeRate(Vec2(0, 1));
        fill->setPercentage(0);
        fill->setPosition(c.width / 2, c.height / 2);
        cup->addChild(fill, kFillZ);
        fill->runAction(ProgressFromTo::create(kFillSeconds, kFillFrom, kFillTo));
    }
    cup->runAction(Sequence::create(DelayTime::create(kFillSeconds),
                                    CallFuncN::create(this, &TOV_MakeOrageLayer::daoGuoZhiFinishCallBack)));
}

// Starts the machine run, which ends in zhaZhiFinishCallBack() after kMachineSeconds. The pressed
// picture is used for both states so the button looks held down meanwhile, and disabling it
// prevents a second run.
void TOV_MakeOrageLayer::toStart(Ref*) {
    HomeChangePrompt();
    showStartPictures(kStartPressed, kStartPressed);
    _startItem->setEnabled(false);
    _machineSound = AudioEngine::getInstance().playEffect(kMachineSound);
    // Repeats the sound for as long as the machine runs. _machineSound holds the id of the latest
    // play, the one stopped at the end.
    schedule(&TOV_MakeOrageLayer::soundMachineSchedule, kMachineSoundInterval);
    // The fruit fades out while the juice fades in, both in 0.2 s, so one seems to turn into the
    // other.
    if (_fruit) _fruit->runAction(FadeOut::create(kFadeSeconds));
    if (_juice) {
        _juice->runAction(FadeIn::create(kFadeSeconds));
        _juice->runAction(
            RepeatForever::create(frames({"zbjm_zz_tool_zz_1.png", "zbjm_zz_tool_zz_2.png", "zbjm_zz_tool_zz_3.png",
                                          "zbjm_zz_tool_zz_4.png", "zbjm_zz_tool_zz_5.png"})));
    }
    runAction(Sequence::create(DelayTime::create(kMachineSeconds),
                               CallFunc::create(this, &TOV_MakeOrageLayer::zhaZhiFinishCallBack)));
}

void TOV_MakeOrageLayer::showStartPictures(const char* normal, const char* pressed) {
    if (!_startItem) return;
    if (Sprite* n = Sprite::create(normal)) _startItem->setNormalImage(n);
    if (Sprite* s = Sprite::create(pressed)) _startItem->setSelectedImage(s);
}

void TOV_MakeOrageLayer::soundMachineSchedule(float) {
    _machineSound = AudioEngine::getInstance().playEffect(kMachineSound);
}

void TOV_MakeOrageLayer::zhaZhiFinishCallBack() {
    if (_juice) {
        // The frame loop has to stop first, or its next frame would replace the still picture.
        _juice->stopAllActions();
        _juice->setTexture(kJuiceStill);
    }
    // Unscheduled before the sound is stopped, so no repeat starts afterwards.
    unschedule(&TOV_MakeOrageLayer::soundMachineSchedule);
    AudioEngine::getInstance().stopEffect(_machineSound);
    showStartPictures(kStartNormal, kStartPressed);
    if (_firstCup) {
        _firstCup->setVisible(true);
        // Both cups rise in the same 0.2 s, but only the first one's arrival continues the chain,
        // so the pouring step is opened once.
        _firstCup->runAction(Sequence::create(MoveTo::create(kHomeSeconds, _homes[kFirstCupHome]),
                                              CallFunc::create(this, &TOV_MakeOrageLayer::toolMoveToDeskCallBack)));
    }
    if (_secondCup) {
        _secondCup->setVisible(true);
        _secondCup->runAction(MoveTo::create(kHomeSeconds, _homes[kSecondCupHome]));
    }
}

void TOV_MakeOrageLayer::toolMoveToDeskCallBack() {
    // The cup and the marker are set before the jar accepts touches, so its first drag already has
    // a target.
    _pourTarget = 1;
    HomeShowPrompt(_firstCup);
    _jar->setTouchEnabled(true);
}

void TOV_MakeOrageLayer::daoGuoZhiFinishCallBack(Node* cup) {
    if (Node* stream = _jar->getChildByTag(kStreamTag)) {
        // Gone after 0.2 s, well before the next pour, so the tag then finds the new stream and
        // not this one.
        stream->runAction(Sequence::create(FadeOut::create(kFadeSeconds), RemoveSelf::create()));
    }
    _jar->setRotation(0);
    if (_juice) _juice->setTexture(kJuiceStill);
    // Wait and move add up to 0.2 + 0.3 = 0.5 s, the same as the cup's wait below, so the jar is
    // back home when toolUseFinishCallBack() makes it touchable again.
    _jar->runAction(Sequence::create(DelayTime::create(kJarBackWait), MoveTo::create(kJarBackSeconds, _homes[kJarHome])));
    cup->runAction(Sequence::create(DelayTime::create(kCupWait),
                                    CallFuncN::create(this, &TOV_MakeOrageLayer::toolUseFinishCallBack)));
}

// Closes one cup's turn: the first hands over to the second, and the second starts the 1 s wait
// before the pop-up closes. The jar stays untouchable after the second cup.
void TOV_MakeOrageLayer::toolUseFinishCallBack(Node* cup) {
    if (cup == _firstCup) {
        _done[kFirstCupDone] = true;
        _pourTarget = 2;
        HomeShowPrompt(_secondCup);
        _jar->setTouchEnabled(true);
    } else if (cup == _secondCup) {
        _done[kSecondCupDone] = true;
        runAction(Sequence::create(DelayTime::create(kCloseWait),
                                   CallFunc::create(this, &TOV_MakeOrageLayer::allToolsFinishCallBack)));
    }
}

void TOV_MakeOrageLayer::allToolsFinishCallBack() { removeSp(); }

void TOV_MakeOrageLayer::removeSp() {
    // The listener gets the jar's place in world coordinates, so it has to be worked out while the
    // jar still hangs in the panel. Removal comes last because it may destroy this layer.
    if (_listener) _listener->makeFinish(_jar->getParent()->convertToWorldSpace(_jar->getPosition()));
    removeFromParentAndCleanup(true);
}

// Gives only the click sound and leaves the pop-up open; closing goes through removeSp() after the
// second cup.
void TOV_MakeOrageLayer::goBack(Ref*) { StoryKit::playClick(StoryKit::kSubButtonSound); }
