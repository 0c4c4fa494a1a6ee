/*
 * Bars a stage behind a lock until its mini-game has been won. addIfGateClosed() builds the gate
 * only while the saved flag is unset, and the play button pushes the challenge scene on top,
 * leaving the gate alive below. Coming back runs onEnter() again, which reads the result from the
 * global miniGameUnlockState: after a win the board goes, the lock opens and vanishes, and the
 * listener is told before the layer removes itself. After another result the board stays for a new
 * try, and the close button leads to the hall.
 */
#include "Stages/TOV_GoToMiniGameTipLayer.h"

#include <new>

#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/PopUpTouches.h"
#include "AppFrame/ShadedModal.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "StageKit/StagePopUpKit.h"
#include "Story/StoryKit.h"
#include "Story/TOV_HallScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// Indexed by stage minus kFirstGatedStage, so the entries must follow the order of the gated
// stages. If kGateCount grows without a new entry here, the added slot is zero-filled and the code
// still compiles.
const MiniGameId MinigameGateGameIds[kGateCount] = {kMiniGameJumpLadder, kMiniGameBirdFly, kMiniGameBreakOut,
                                                    kMiniGameJump};

namespace {

constexpr const char* kBoardPicture = "xiaobanzi1.png";
constexpr const char* kTitlePicture = "ui_wz_1.png";
constexpr const char* kPlayPictures[2] = {"anniu5.png", "anniu5_1.png"};
constexpr const char* kClosePictures[2] = {"gb1.png", "gb2.png"};
constexpr const char* kLockClosed = "ui_suo1.png";
constexpr const char* kLockOpen = "ui_suo2.png";

constexpr int kLockZ = 0;
constexpr int kBoardZ = 1;
const Vec2 kTitleAnchor(0.5f, 1.0f);
const Vec2 kTitleAt(0.5f, 0.72f);  // of the board's size
constexpr float kPlayY = 86;
const Vec2 kClosePosition(527, 490);

// Persons count from 1, so 0 is refused as well as values above kMiniGameMothers.
bool isValidPerson(int person) { return person >= 1 && person <= kMiniGameMothers; }

}  // namespace

bool TOV_GoToMiniGameTipLayer::bMiniGameLevelUnlocked(int person, int gate) {
    // The key takes the gate first and the person second, the reverse of this method's own order.
    // A flag that was never written reads as false, which means a closed gate.
    return UserDefault::getInstance().getBoolForKey(miniGameGateKey(gate, person), false);
}

TOV_GoToMiniGameTipLayer* TOV_GoToMiniGameTipLayer::addIfGateClosed(Node* popUpLayer, int person, int stage,
                                                                    TOV_GoToMiniGameTipLayerDelegate* listener) {
    if (!popUpLayer) return nullptr;
    if (bMiniGameLevelUnlocked(person, gateOfStage(stage))) return nullptr;
    TOV_GoToMiniGameTipLayer* gate = create(person, stage);
    if (!gate) return nullptr;
    popUpLayer->addChild(gate, StagePopUpKit::kPopUpZ);
    // Set after create(), because initialisation clears the listener. An onEnter() run by
    // addChild() does not need it yet, as initialisation has also reset the unlock state.
    gate->setGoToMiniGameTipDelegate(listener);
    return gate;
}

TOV_GoToMiniGameTipLayer* TOV_GoToMiniGameTipLayer::create(int person, int stage) {
    auto* gate = new (std::nothrow) TOV_GoToMiniGameTipLayer();
    if (gate && gate->initWithPerson(person, stage)) {
        gate->autorelease();
        return gate;
    }
    delete gate;
    return nullptr;
}

bool TOV_GoToMiniGameTipLayer::initWithPerson(int /*person: read again at play*/, int stage) {
    if (!isGatedStage(stage)) {
        logError("%s:%d %s: stage %d has no gate", __FILE__, __LINE__, __func__, stage);
        return false;
    }
    if (!JXBaseScene::init()) return false;
    _boardShown = false;
    _modalLayer = ShadedModal::create(kShadeSeconds).layer;
    if (!_modalLayer) return false;
    _stage = stage;
    _listener = nullptr;
    // A fresh gate never acts on the outcome of an earlier challenge.
    miniGameUnlockState = kMiniGameUnlockNone;
    if (!buildBoard()) return false;

    const Size design = kSizeDevice;
    _lock = Sprite::create(kLockClosed);
    if (!_lock) return false;
    _lock->setPosition(design.width / 2, design.height / 2);
    addChild(_lock, kLockZ);
    addChild(_board, kBoardZ);
    addChild(_modalLayer, StagePopUpKit::kModalZ);
    listenToTouches();
    return true;
}

bool TOV_GoToMiniGameTipLayer::buildBoard() {
    const Size design = kSizeDevice;
    _board = Sprite::create(kBoardPicture);
    if (!_board) return false;
    _board->setPosition(design.width / 2, design.height / 2);
    const Size board = _board->getContentSize();

    if (Sprite* title = Sprite::create(kTitlePicture)) {
        title->setAnchorPoint(kTitleAnchor);
        title->setPosition(board.width * kTitleAt.x, board.height * kTitleAt.y);
        _board->addChild(title);
    }
    _playItem = MenuItemImage::create(kPlayPictures[0], kPlayPictures[1], this,
                                      &TOV_GoToMiniGameTipLayer::clickUnLockStageByPlayCallback);
    _closeItem = MenuItemImage::create(kClosePictures[0], kClosePictures[1], this, &TOV_GoToMiniGameTipLayer::goBack);
    if (!_playItem || !_closeItem) return false;
    _playItem->setPosition(board.width * 0.5f, kPlayY);
    _closeItem->setPosition(kClosePosition);
    Menu* menu = Menu::create();
    menu->setAnchorPoint(Vec2::ZERO);
    menu->setPosition(Vec2::ZERO);
    menu->addChild(_playItem);
    menu->addChild(_closeItem);
    _board->addChild(menu);

    _board->setScale(0);
    // The callback marks the board as shown at the end of the sequence; a touch before that cuts
    // the sequence short in onTouchBegan().
    _board->runAction(Sequence::create(DelayTime::create(kBoardWait), ScaleTo::create(kBoardPopSeconds, kBoardPopScale),
                                       ScaleTo::create(kBoardGrowSeconds, 1),
                                       CallFunc::create(this, &TOV_GoToMiniGameTipLayer::bgDisplayFinishCallBack)));
    return true;
}

void TOV_GoToMiniGameTipLayer::listenToTouches() { PopUpTouches::listenBesideModal(this); }

void TOV_GoToMiniGameTipLayer::onEnter() {
    JXBaseScene::onEnter();
    if (miniGameUnlockState != kMiniGameUnlockWon) return;
    playUnlockAnimation();
    // The win is used up here, so a later return to this scene does not start the animation again.
    miniGameUnlockState = kMiniGameUnlockNone;
}

namespace {

// Another running back-key layer anywhere in the tree below `node`, other than `self`.
bool holdsOtherKeyLayer(const Node* node, const Node* self) {
    // The gate itself does not count, yet its children are still searched when it is the root.
    if (node != self) {
        auto* keyLayer = dynamic_cast<const JXKeyPadScence*>(node);
        // A layer with its keyboard off, or one that is not running, does not keep the gate from
        // answering the key.
        if (keyLayer && keyLayer->isKeyboardEnabled() && keyLayer->isRunning()) return true;
    }
    for (const Node* child : node->getChildren()) {
        if (child != self && holdsOtherKeyLayer(child, self)) return true;
    }
    return false;
}

}  // namespace

void TOV_GoToMiniGameTipLayer::onKeyPressed(int keyCode) {
    // The stage answers the back key too, wherever it put its pop-up layer (beside the stage
    // layer or inside it): one press asks for one exit dialog.
    const Node* root = this;
    while (root->getParent()) root = root->getParent();
    if (holdsOtherKeyLayer(root, this)) return;
    JXBaseScene::onKeyPressed(keyCode);
}

bool TOV_GoToMiniGameTipLayer::onTouchBegan(Touch*, Event*) {
    if (_boardShown) return true;
    _boardShown = true;
    if (_board) {
        // Stopping the sequence also drops its final callback, which is why _boardShown is set by
        // hand above. With the flag set, further taps leave the quick growth alone.
        _board->stopAllActions();
        _board->runAction(ScaleTo::create(kBoardHurrySeconds, 1));
    }
    return true;
}

void TOV_GoToMiniGameTipLayer::onTouchMoved(Touch*, Event*) {}
void TOV_GoToMiniGameTipLayer::onTouchEnded(Touch*, Event*) {}
void TOV_GoToMiniGameTipLayer::onTouchCancelled(Touch*, Event*) {}

void TOV_GoToMiniGameTipLayer::clickUnLockStageByPlayCallback(Ref*) {
    StoryKit::playClick(kButtonSound);
    const int person = GameSharedService::getGameInstance()->getPeopleIndex();
    // Out-of-range values would index past the tables: refuse instead of starting anything.
    if (!isValidPerson(person) || !isGatedStage(_stage)) {
        logError("%s:%d %s: no challenge for person %d on stage %d", __FILE__, __LINE__, __func__, person, _stage);
        return;
    }
    // The first gated stage gives index 0 and kMiniGameJumpLadder, the one two further on gives
    // index 2 and kMiniGameBreakOut. The global must be set before the target score and the scene,
    // as both are made from it.
    globle_GameId = MinigameGateGameIds[_stage - kFirstGatedStage];
    isMiniGamePractice = false;
    targetScore = miniGameChallengeTarget(person, globle_GameId);
    // Replacing the scene instead would discard the gate, and no onEnter() would be left to pick
    // up the result.
    Director::getInstance()->pushScene(MiniGameReminder::scene(globle_GameId));
    GameSharedService::getGameInstance()->setMiniGameLevelIndex(gateOfStage(_stage));
}

void TOV_GoToMiniGameTipLayer::goBack(Ref*) {
    StoryKit::playClick(kButtonSound);
    // The stage stays locked on this way out: the saved flag and the unlock state are not touched
    // here, and the listener is not called.
    Director::getInstance()->replaceScene(TOV_HallScene::scene());
}

void TOV_GoToMiniGameTipLayer::bgDisplayFinishCallBack() { _boardShown = true; }

void TOV_GoToMiniGameTipLayer::playUnlockAnimation() {
    if (!_board) return;
    _board->removeFromParentAndCleanup(true);
    // The two buttons hang in the board's menu and go with it, so their pointers are cleared too.
    // A null _board also makes a second call return at the top.
    _board = nullptr;
    _playItem = nullptr;
    _closeItem = nullptr;
    if (!_lock) return;
    _lock->setTexture(kLockOpen);
    // The open lock shows whole, whatever its size beside the closed one.
    if (Texture2D* open = _lock->getTexture()) _lock->setTextureRect(Rect(Vec2::ZERO, open->getContentSize()));
    // The open lock stays in view for a moment, then shrinks and fades at the same time; the
    // callback closes the gate only once both have ended.
    _lock->runAction(
        Sequence::create(DelayTime::create(kLockOpenWait),
                         Spawn::create(ScaleTo::create(kLockVanishSeconds, 0), FadeOut::create(kLockVanishSeconds)),
                         CallFunc::create(this, &TOV_GoToMiniGameTipLayer::lockDisapareCallBack)));
}

void TOV_GoToMiniGameTipLayer::lockDisapareCallBack() { removeSp(nullptr); }

void TOV_GoToMiniGameTipLayer::removeSp(Ref*) {
    // Told while the layer still exists, since removal can destroy it and _listener could not be
    // read afterwards.
    if (_listener) _listener->unlockStageSucceeded();
    removeFromParentAndCleanup(true);
}
