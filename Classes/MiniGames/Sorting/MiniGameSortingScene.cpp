/*
 * Runs the sorting game as a layer that owns its MiniGamePlay. Set-up draws the box pictures,
 * fills the queue from them and then builds the boxes. A swipe is only judged and noted in the
 * touch handler; update carries it out over the following frames through the phases Answered,
 * Animating and Idle. While _busy is set no new swipe is taken, so the front of the queue cannot
 * change under a running animation. The clock is stepped first in each update and can cut an
 * animation short.
 */
#include "MiniGames/Sorting/MiniGameSortingScene.h"

#include <new>
#include <string>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace Sorting;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

constexpr const char* kWrongSound = "slWrong.mp3";

std::string kindPicture(int kind) { return MiniGameUtil::getSortingPath(StringUtils::format("d%d.png", kind)); }

// Its initializer registers the game while this file's static objects are set up, so no explicit
// call is needed for that.
const bool kRegisteredAtLoad = MiniGameSortingScene::registerInFrame();

}  // namespace

MiniGameSortingScene::MiniGameSortingScene() : _play(kMiniGameSorting) {}

bool MiniGameSortingScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameSorting, &MiniGameSortingScene::scene);
}

Scene* MiniGameSortingScene::scene() {
    MiniGameSortingScene* layer = create();
    if (!layer) {
        logError("sorting: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.assembleScene(layer);
    if (!scene) return nullptr;
    // Must come after assembleScene: the count-down is added to getParent(), which is the scene
    // only once the layer has been put into it.
    layer->initCountDownLayer();
    return scene;
}

bool MiniGameSortingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    _design = MiniGameUtil::designSize();
    _playLayer = Layer::create();
    if (!_playLayer) return false;
    addChild(_playLayer.get(), kPlayLayerZ);
    MiniGameUtil::scaleLayerToMiddleTop(_playLayer.get(), _design);
    InitSortArray();
    // SortInitOneActor adds nothing when a picture cannot be made, so a short queue is the sign of
    // a failed set-up.
    if (_queue.size() != static_cast<size_t>(kQueueLength)) {
        logError("sorting: the queue pictures are missing");
        return false;
    }
    if (Sprite* frame = Sprite::create(MiniGameUtil::getSortingPath("kuang.png"))) {
        frame->setPosition(kQueueX * _design.width, kQueueY * _design.height);
        _playLayer->addChild(frame);
    }
    // Needs the kinds drawn inside InitSortArray; before that call each entry of _kinds is still
    // 0.
    if (!buildBoxes()) return false;
    scheduleUpdate();
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// Makes all the boxes at once and hides the later ones, so opening a box during play only has to
// make it visible. The tag kBoxTagBase + i is how getBox finds a box again.
bool MiniGameSortingScene::buildBoxes() {
    for (int i = 0; i < kBoxes; ++i) {
        Sprite* box = Sprite::create(MiniGameUtil::getSortingPath("xiangzi.png"));
        Sprite* picture = Sprite::create(kindPicture(_kinds[i]));
        if (!box || !picture) {
            logError("sorting: the box pictures are missing");
            return false;
        }
        _boxPositions[i] = Vec2(kBoxX[i] * _design.width, kBoxY[i] * _design.height);
        box->setScale(kBoxScale);
        box->setPosition(_boxPositions[i]);
        _playLayer->addChild(box, 0, kBoxTagBase + i);
        const Size size = box->getContentSize();
        picture->setScale(kBoxPictureScale);
        picture->setPosition(size.width * 0.5f, size.height * kBoxPictureYOfHeight);
        box->addChild(picture);
        box->setVisible(i < kFirstBoxes);
    }
    return true;
}

Node* MiniGameSortingScene::getBox(int slot) const { return _playLayer->getChildByTag(kBoxTagBase + slot); }

// Redraws a kind until it differs from those before it. This can end only if kPictures is at least
// kBoxes.
void MiniGameSortingScene::ConfirmActorId() {
    for (int i = 0; i < kBoxes; ++i) {
        bool taken = true;
        while (taken) {
            _kinds[i] = createRandomInt(1, kPictures);
            taken = false;
            for (int j = 0; j < i; ++j) taken = taken || _kinds[j] == _kinds[i];
        }
    }
}

int MiniGameSortingScene::confirmNameId() { return kindSlotForRoll(_boxCount, createRandomInt(0, 99)); }

void MiniGameSortingScene::InitSortArray() {
    ConfirmActorId();
    for (int i = 0; i < kQueueLength; ++i) SortInitOneActor(i);
}

void MiniGameSortingScene::SortInitOneActor(int i) {
    int slot = confirmNameId();
    // No more than three equal pictures in a row.
    while (slot == _lastSlot && _runLength == kLongestRun) slot = confirmNameId();
    if (slot == _lastSlot) {
        ++_runLength;
    } else {
        _lastSlot = slot;
        _runLength = 1;
    }
    SortActor* actor = SortActor::create(_kinds[slot], slot, kindPicture(_kinds[slot]));
    if (!actor) {
        logError("sorting: no picture for kind %d", _kinds[slot]);
        return;
    }
    const float h = actor->getPicture()->getContentSize().height;
    // Index 0 stands in the frame and each further one a picture height higher. An index of
    // kQueueLength gives the place just beyond a full queue, where a new picture waits to move in.
    actor->setPosition(kQueueX * _design.width, kQueueY * _design.height + static_cast<float>(i) * h);
    _playLayer->addChild(actor, kQueueZ);
    _queue.pushBack(actor);
}

void MiniGameSortingScene::initCountDownLayer() { _play.addCountDown(getParent(), this); }

void MiniGameSortingScene::goStart() { _play.goStart(); }

void MiniGameSortingScene::update(float) {
    if (_play.state() != kPlayPlaying) return;
    GameTimeUpdate();
    if (_busy) ChangeSortArray();
}

void MiniGameSortingScene::GameTimeUpdate() {
    if (!_play.clockStep()) return;
    // Drops an animation in progress, so update does not go on to ChangeSortArray in this frame. A
    // picture still on its way to its box is therefore not counted.
    _busy = false;
    _play.endPlay(getParent(), this);
}

bool MiniGameSortingScene::onTouchBegan(Touch* touch, Event*) {
    _touchStart = touch->getLocation();
    return true;
}

void MiniGameSortingScene::onTouchMoved(Touch* touch, Event*) {
    // _swipeUsed stays set until the touch ends, so a finger held down cannot give a second answer
    // once the animation is over.
    if (_busy || _swipeUsed || !_play.isPlaying() || _queue.empty()) return;
    const Vec2 now = touch->getLocation();
    if (!isSwipe(_touchStart, now, _design)) return;
    answer(now.x > _touchStart.x);
}

void MiniGameSortingScene::answer(bool right) {
    const SwipeJudgement j = judgeSwipe(_queue.front()->getSlot(), right, _boxCount);
    _correct = j.correct;
    if (j.correct) {
        // _target is set only for a correct answer, the only case in which sendFrontToBox reads
        // it.
        _target = _boxPositions[j.box];
        playMiniGameEffect(StringUtils::format("slRight%d.mp3", createRandomInt(1, kRightSounds)));
    } else {
        playMiniGameEffect(kWrongSound);
    }
    _phase = Answered;
    _busy = true;
    _swipeUsed = true;
}

void MiniGameSortingScene::onTouchEnded(Touch*, Event*) { _swipeUsed = false; }

void MiniGameSortingScene::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

// The first call after an answer starts the actions and resets the frame count; the answer is
// completed on the kPhaseFrames-th call after that one.
void MiniGameSortingScene::ChangeSortArray() {
    if (_phase == Answered) {
        if (_correct) {
            // The new picture joins before the moves start, so it moves up with the rest. The
            // queue is one longer until finishCorrect drops the front.
            SortInitOneActor(kQueueLength);
            sendFrontToBox();
        } else {
            _queue.front()->runAction(Blink::create(kPhaseSeconds, kBlinks));
        }
        _phase = Animating;
        _phaseFrames = 0;
        return;
    }
    if (_phase != Animating || ++_phaseFrames < kPhaseFrames) return;
    if (_correct) {
        finishCorrect();
    } else {
        _busy = false;
        _phase = Idle;
        _correct = false;
    }
}

// Each picture moves to where the one before it stood; the front one into its box.
void MiniGameSortingScene::sendFrontToBox() {
    // With pictures at heights 100, 150 and 200, the front one goes to the box, the second to 100
    // and the third to 150. Each old position is read before that picture's own move begins.
    Vec2 ahead = _target;
    for (size_t i = 0; i < _queue.size(); ++i) {
        SortActor* a = _queue.at(i);
        const Vec2 was = a->getPosition();
        if (i == 0) {
            a->runAction(
                Spawn::create(MoveTo::create(kPhaseSeconds, ahead), ScaleTo::create(kPhaseSeconds, kSortedScale)));
        } else {
            a->runAction(MoveTo::create(kPhaseSeconds, ahead));
        }
        ahead = was;
    }
}

void MiniGameSortingScene::finishCorrect() {
    // Has to come before the erase, after which front() is already the next picture.
    _queue.front()->removeFromParentAndCleanup(true);
    _queue.erase(0);
    _busy = false;
    _phase = Idle;
    _correct = false;
    ++_sorted;
    // _sorted grows by one at a time, so an exact match meets each threshold once. The picture
    // that refilled the queue was drawn before this point, so the new box's kind can turn up only
    // in pictures queued later.
    if (_sorted == kThirdBoxAt) revealBox(2);
    if (_sorted == kFourthBoxAt) revealBox(3);
    // The clock has already reported in this update, so the top bar shows the new score on the
    // next played frame.
    _play.setScore(_sorted);
}

void MiniGameSortingScene::revealBox(int slot) {
    if (Node* box = getBox(slot)) box->setVisible(true);
    // Slots count from 0, so revealing slot 2 makes three boxes, and later draws and judgements
    // work with three.
    _boxCount = slot + 1;
}

void MiniGameSortingScene::ToResult() { _play.toResult(); }
