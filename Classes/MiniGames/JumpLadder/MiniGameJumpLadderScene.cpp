/*
 * Runs a play of the ladder game from the count-down to the result. A button starts jump(), which
 * moves the stair's index at once and starts the child's and the stair's motions; 0.2 s later
 * land() looks at the cloud now under the child and either scores or sets off the bomb. Meanwhile
 * update() steps the clock and counts the frames after a bomb, and whichever finishes first ends
 * the play. The buttons are off from jump to landing, so two jumps never overlap.
 */
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"

#include <new>

#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameSceneFactory.h"
#include "MiniGameFrame/MiniGameSound.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/JumpLadder/LadderRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace JumpLadder;
using MiniGamePlayProtocol::kPlayPlaying;

namespace {

constexpr const char* kMiddleGroundPicture = "zhongjing.png";
constexpr const char* kJumpSound = "touchWrong.mp3";
constexpr const char* kBoomSound = "WhackBoo_boom.mp3";
constexpr const char* kRunFrames[] = {"ren1.png", "ren2.png", "ren3.png", "ren4.png"};
constexpr float kButtonsYOfHeight = 0.15f;

std::string picture(const std::string& name) { return MiniGameUtil::getGetJumpLadderPath(name); }

// Setting this constant runs registerInFrame() while the program's static objects are initialised,
// so the game enters the table without a call from elsewhere.
const bool kRegisteredAtLoad = MiniGameJumpLadderScene::registerInFrame();

}  // namespace

MiniGameJumpLadderScene::MiniGameJumpLadderScene() : _play(kMiniGameJumpLadder) {}

bool MiniGameJumpLadderScene::registerInFrame() {
    (void)kRegisteredAtLoad;
    return MiniGameSceneFactory::registerGame(kMiniGameJumpLadder, &MiniGameJumpLadderScene::scene);
}

Scene* MiniGameJumpLadderScene::scene() {
    MiniGameJumpLadderScene* layer = create();
    if (!layer) {
        logError("ladder: the game could not be set up");
        return nullptr;
    }
    Scene* scene = layer->_play.beginScene();
    if (!scene) return nullptr;
    layer->_play.addTopBar(scene);
    // Buttons and middle ground are layers of the scene, not of this layer, so the scaling of the
    // stair does not reach them. init() made them earlier, and the RefPtr members hold them until
    // they are added here.
    scene->addChild(layer->_buttonLayer.get(), kButtonLayerZ);
    scene->addChild(layer, kPlayLayerZ);
    scene->addChild(layer->_middleGroundLayer.get(), kMiddleGroundLayerZ);
    // Must come after this layer is added, since the count-down is attached through getParent().
    layer->initCountDownLayer();
    return scene;
}

bool MiniGameJumpLadderScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    _design = MiniGameUtil::designSize();
    _stairLayer = LadderStair::create(_design);
    _buttonLayer = Layer::create();
    _middleGroundLayer = Layer::create();
    if (!_stairLayer || !_buttonLayer || !_middleGroundLayer) return false;
    addChild(_stairLayer.get(), kStairZ);
    MiniGameUtil::scaleLayerToMiddleTop(_stairLayer.get(), _design);

    _stairLayer->initDaojuBeijing();
    _stairLayer->InitPropArray();
    // The game needs all six clouds and the child. A failure here makes create() return null, and
    // scene() then logs it and opens nothing, while a missing middle ground is tolerated.
    if (_stairLayer->getSteps().size() != static_cast<size_t>(kInitialClouds) || !_stairLayer->getChild()) {
        return false;
    }

    _middleGround = Sprite::create(picture(kMiddleGroundPicture));
    if (_middleGround) {
        _middleGround->setAnchorPoint(Vec2::ZERO);
        _middleGround->setPosition(Vec2::ZERO);
        _middleGroundLayer->addChild(_middleGround);
    }
    initButtons();
    // setButtonsEnabled() uses both items without a null test, so the game does not start without
    // them.
    if (!_oneStepItem || !_twoStepItem) return false;
    scheduleUpdate();
    return true;
}

void MiniGameJumpLadderScene::initButtons() {
    _oneStepItem = MenuItemImage::create(picture("anniu3.png"), picture("anniu4.png"), this,
                                         &MiniGameJumpLadderScene::oneGridItemClick);
    _twoStepItem = MenuItemImage::create(picture("anniu1.png"), picture("anniu2.png"), this,
                                         &MiniGameJumpLadderScene::twoGridItemClick);
    if (!_oneStepItem || !_twoStepItem) return;
    Menu* menu = Menu::create(_oneStepItem, _twoStepItem);
    menu->setPosition(_design.width / 2, _design.height * kButtonsYOfHeight);
    menu->alignItemsHorizontallyWithPadding(kButtonSpacing);
    _buttonLayer->addChild(menu);
}

void MiniGameJumpLadderScene::initCountDownLayer() { _play.addCountDown(getParent(), this); }

void MiniGameJumpLadderScene::goStart() { _play.goStart(); }

void MiniGameJumpLadderScene::setButtonsEnabled(bool enabled) {
    _oneStepItem->setEnabled(enabled);
    _twoStepItem->setEnabled(enabled);
}

void MiniGameJumpLadderScene::oneGridItemClick(Ref*) { jump(1); }
void MiniGameJumpLadderScene::twoGridItemClick(Ref*) { jump(2); }

void MiniGameJumpLadderScene::jump(int n) {
    // land() switches the buttons on again even after a bomb, so this test is what stops further
    // jumps while the explosion plays.
    if (_bombHit) return;
    setButtonsEnabled(false);
    playMiniGameEffect(kJumpSound);
    _stairLayer->advance(n);
    Sprite* child = _stairLayer->getChild();
    if (_firstJump) {
        _firstJump = false;
        // The first jump carries the child itself, by (124, 88) a step, and the stair rests. The
        // child then keeps that place for the rest of the play.
        child->runAction(JumpBy::create(kJumpSeconds, ladderStep(n), kFirstJumpHeight[n], 1));
    } else {
        // From now on the child only goes up and down while the stair brings the target to it.
        // After a first jump of two, a jump of one moves the stair by (-124, -88), and cloud 3
        // arrives where cloud 2 was.
        child->runAction(JumpBy::create(kJumpSeconds, Vec2::ZERO, kLaterJumpHeight[n], 1));
        moveBg(n);
    }
    Animation* run = Animation::create();
    for (const char* f : kRunFrames) run->addSpriteFrameWithFile(picture(f));
    // Four pictures of 0.05 s make 0.2 s, the length of the jump and the scroll. The landing is
    // called when this run ends, so the three times must change together; a shorter run would
    // judge and drop clouds in mid-scroll.
    run->setDelayPerUnit(kRunFrameSeconds);
    run->setRestoreOriginalFrame(true);
    auto landing = n == 1 ? &MiniGameJumpLadderScene::jumpOneGridEndCallBack
                          : &MiniGameJumpLadderScene::jumpTwoGridEndCallBack;
    child->runAction(Sequence::create(Animate::create(run), CallFuncN::create(this, landing)));
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack(Node*) { land(1); }
void MiniGameJumpLadderScene::jumpTwoGridEndCallBack(Node*) { land(2); }

// Only the cloud landed on counts: a two-step jump over a bomb is safe.
void MiniGameJumpLadderScene::land(int n) {
    if (LadderProp* cloud = _stairLayer->currentProp()) {
        if (cloud->isBomb()) {
            // The bomb goes off; the cloud stays under the child.
            cloud->getItemSprite()->stopAllActions();
            cloud->getItemSprite()->setVisible(false);
            propBombRunAction();
        } else {
            // A point for each step climbed, so a two-step jump scores 2 although the cloud
            // between was never touched.
            _play.addScore(n);
            cloud->propFadeOut();
            // Comes once the scroll is over, when the positions show which clouds have left. After
            // the first jump nothing has scrolled, so nothing is dropped.
            _stairLayer->dropPassedClouds(n);
        }
    }
    setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::moveBg(int n) {
    if (_middleGround) {
        _middleGround->runAction(MoveBy::create(kScrollSeconds, ladderStep(-n)));
        // The anchor is the lower left corner, so below minus its width the picture is wholly off
        // the left side. The move has only just been started, so the position tested is the one
        // the last scroll left. The pointer is cleared because the picture is not replaced and
        // later jumps test it.
        if (_middleGround->getPositionX() < -_middleGround->getContentSize().width) {
            _middleGround->removeFromParentAndCleanup(true);
            _middleGround = nullptr;
        }
    }
    _stairLayer->updateBeiJingDaoju(n);
    _stairLayer->ChangePropArray(n);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    _stairLayer->explodeAtChild();
    playMiniGameEffect(kBoomSound);
    _bombHit = true;
    _bombFrames = 0;
}

void MiniGameJumpLadderScene::update(float) {
    // The clock and the bomb count stand still until the count-down has ended. Both go by calls of
    // update(), not by the time passed in.
    if (_play.state() != kPlayPlaying) return;
    GameTimeUpdate();
    // The clock may have ended the play in this very frame; a bomb must not end it again.
    if (_play.state() != kPlayPlaying) return;
    hitBombProcess();
}

void MiniGameJumpLadderScene::GameTimeUpdate() {
    if (_play.clockStep()) endPlay();
}

void MiniGameJumpLadderScene::hitBombProcess() {
    if (!_bombHit) return;
    // The count is compared before it grows: the first call sees 0 and the 18th sees 17, which
    // ends the play. At 60 frames a second that is 0.3 s, as long as the three explosion pictures
    // of 0.1 s. Being an equality, it can be true only once for each bomb.
    if (_bombFrames++ == kBombEndFrames - 1) endPlay();
}

void MiniGameJumpLadderScene::endPlay() { _play.endPlay(getParent(), this); }

void MiniGameJumpLadderScene::ToResult() { _play.toResult(); }
