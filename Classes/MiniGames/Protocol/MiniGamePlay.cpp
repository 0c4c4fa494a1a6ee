/*
 * Runs the shared course of a play around a game's own layer. A game has its scene assembled, puts
 * up a start overlay that sets the state to waiting, and goes back to playing through goStart.
 * Each played frame then goes through clockStep, whose answer tells the game when to call endPlay;
 * toResult later stores the score and shows the result. The catalog row steers these steps, and
 * two separate flags keep the end panel and the hand-over to one time each.
 */
#include "MiniGames/Protocol/MiniGamePlay.h"

#include <string>

#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGameFrame/MiniGameRules.h"
#include "MiniGameFrame/MiniGameTapLayer.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "MiniGames/Protocol/MiniGameHighScore.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace MiniGamePlayProtocol {

namespace {

// An unknown id is a programming error; it is logged by the lookup and played as the first game
// so that the scene still stands.
const MiniGameEntry* entryOrFirst(int gameId) {
    const MiniGameEntry* e = miniGameEntry(gameId);
    return e ? e : miniGameEntry(1);
}

// An empty path means no background. The folder is tested before the picture is used, because rows
// without a background hold a null picture, which must not be joined to a string.
std::string backgroundPath(const MiniGameEntry& e) {
    switch (e.background.folder) {
        case BackgroundFolder::Game: return MiniGameUtil::getGameFolder(e.id) + e.background.picture;
        case BackgroundFolder::UICommon: return MiniGameUtil::getUICommonPath(e.background.picture);
        case BackgroundFolder::None: break;
    }
    return std::string();
}

}  // namespace

// The initializers of the clock and the high score read through _entry, so _entry must stay
// declared before them in the class: members are initialized in declaration order.
MiniGamePlay::MiniGamePlay(int gameId)
    : _entry(entryOrFirst(gameId)), _clock(_entry->frameLimit, _entry->clockEnd), _highScore(readHighScore(*_entry)) {}

engine::Scene* MiniGamePlay::beginScene() const {
    engine::Scene* scene = engine::Scene::create();
    const std::string background = backgroundPath(*_entry);
    if (scene && !background.empty()) {
        if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(background)) {
            scene->addChild(bg, _entry->background.z);
        } else {
            engine::logError("mini-game %d: no background %s", _entry->id, background.c_str());
        }
    }
    return scene;
}

MiniGameCommomBgLayer* MiniGamePlay::addTopBar(engine::Node* scene) {
    _topBar = MiniGameCommomBgLayer::creatUILayer(_entry->clock.shown, _entry->clock.seconds);
    // A missing top bar does not stop the play: _topBar stays null, and clockStep and reportScore
    // skip their report.
    if (!_topBar) {
        engine::logError("mini-game %d: the top bar could not be made", _entry->id);
        return nullptr;
    }
    scene->addChild(_topBar, kTopBarZ);
    return _topBar;
}

engine::Scene* MiniGamePlay::assembleScene(engine::Layer* playLayer) {
    engine::Scene* scene = beginScene();
    if (!scene || !playLayer) return nullptr;
    addTopBar(scene);
    scene->addChild(playLayer, _entry->playLayerZ);
    return scene;
}

// The state turns to waiting even without a scene, so the play stands still until goStart is
// called.
void MiniGamePlay::addCountDown(engine::Node* scene, MiniGameCountDownFinishedDelegate* game) {
    if (scene) scene->addChild(MiniGameCountDownLayer::scene(game), kOverlayZ);
    _state = kPlayWaiting;
}

void MiniGamePlay::addTapOverlay(engine::Node* scene, MiniGameTapLayerFinishedDelegate* game) {
    if (scene) scene->addChild(MiniGameTapLayer::scene(game), kOverlayZ);
    _state = kPlayWaiting;
}

void MiniGamePlay::addTapLayer(engine::Node* scene, MiniGameTapLayerFinishedDelegate* game) {
    if (scene) scene->addChild(MiniGameTapLayer::create(game), kOverlayZ);
}

// Only reports that the time is up; the state is left alone, so the caller has to follow a true
// answer with endPlay.
bool MiniGamePlay::clockStep() {
    const MiniGameFrameClock::Tick t = _clock.tick();
    if (_topBar) _topBar->getScoreAndTimer(t.secondsLeft, _score);
    return t.ended;
}

void MiniGamePlay::reportScore() {
    if (_topBar) _topBar->getScoreAndTimer(0, _score);
}

// A play can meet two ends in one frame (the clock's last frame and a bomb's last frame): only
// the first adds a panel, so the result is shown once.
bool MiniGamePlay::endPlay(engine::Node* scene, MiniGameGameOverDelegate* game, int stateAfter) {
    if (_ended) return false;
    _ended = true;
    _state = stateAfter;
    if (scene) {
        scene->addChild(MiniGameGameOver::scene(game), kOverlayZ);
    } else {
        engine::logError("mini-game %d: the play ended outside a scene", _entry->id);
    }
    return true;
}

void MiniGamePlay::toResult() {
    if (_handedOver) return;
    _handedOver = true;
    // The record is settled before the result scene is built, so a score of 12 over an old high
    // score of 10 is shown with 12 as the high score.
    _highScore = recordHighScore(*_entry, _score, _highScore);
    _coins = miniGameCoinsForScore(_entry->id, _score);
    engine::Scene* result = isMiniGamePractice ? MiniGameResult::scene(_score, _coins, _highScore)
                                               : MiniGameResultLayer::scene(_score, _coins, _highScore);
    // The result goes on top of the running scene as a child; the scene below is not replaced.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && result) {
        running->addChild(result, kOverlayZ);
    } else {
        engine::logError("mini-game %d: no scene to show the result on", _entry->id);
    }
}

}  // namespace MiniGamePlayProtocol
