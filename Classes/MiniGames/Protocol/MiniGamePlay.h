// The play protocol every game scene follows, as one object the scene owns: it builds the scene
// around the game's play layer, adds the start overlay, runs the frame clock, ends the play once
// with the game-over panel, and hands the score over to the result screen once.
//
//   MiniGamePlay(id)                 the game's row; the high score is read here; state 0
//   beginScene()                     an empty scene with the game's background (if any)
//   addTopBar(scene)                 the top bar of the game's clock, kept here, at z 3
//   assembleScene(playLayer)         both, then the play layer at the game's z
//   addCountDown(scene, game) / addTapOverlay(scene, game) / addTapLayer(scene, game)
//                                    the start overlay at z 10; the first two set the state to -1
//   goStart()                        state 0: play
//   clockStep()                      one played frame of the clock: counts, tells the top bar,
//                                    and answers whether the clock ended the play
//   reportScore()                    the top bar's report for games without a clock (0 seconds)
//   markOver()                       state 1 without the panel, for the games that add it in the
//                                    update after the end (then endPlay with kPlayPanelShown)
//   endPlay(scene, game[, state])    the game-over panel at z 10 and the state, once per play;
//                                    false (nothing added) when the play already ended
//   toResult()                       the high score, the coins and the result screen (practice or
//                                    challenge) on the running scene at z 10, once per play
//   state / score / highScore / coins / clock / topBar / entry
#pragma once

#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/Protocol/MiniGameCatalog.h"
#include "MiniGames/Protocol/MiniGameFrameClock.h"
#include "MiniGames/Protocol/MiniGamePlayState.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine
class MiniGameCommomBgLayer;

namespace MiniGamePlayProtocol {

class MiniGamePlay {
public:
    explicit MiniGamePlay(int gameId);

    engine::Scene* beginScene() const;
    MiniGameCommomBgLayer* addTopBar(engine::Node* scene);
    engine::Scene* assembleScene(engine::Layer* playLayer);

    void addCountDown(engine::Node* scene, MiniGameCountDownFinishedDelegate* game);
    void addTapOverlay(engine::Node* scene, MiniGameTapLayerFinishedDelegate* game);
    void addTapLayer(engine::Node* scene, MiniGameTapLayerFinishedDelegate* game);
    void goStart() { _state = kPlayPlaying; }

    bool clockStep();
    void reportScore();
    void markOver() {
        if (!_ended) _state = kPlayOver;
    }
    bool endPlay(engine::Node* scene, MiniGameGameOverDelegate* game, int stateAfter = kPlayOver);
    void toResult();

    const MiniGameEntry& entry() const { return *_entry; }
    int state() const { return _state; }
    bool isPlaying() const { return _state == kPlayPlaying; }
    bool hasEnded() const { return _ended; }
    int score() const { return _score; }
    void setScore(int score) { _score = score; }
    void addScore(int points) { _score += points; }
    int highScore() const { return _highScore; }
    int coins() const { return _coins; }
    bool hasHandedOver() const { return _handedOver; }
    MiniGameFrameClock& clock() { return _clock; }
    const MiniGameFrameClock& clock() const { return _clock; }
    MiniGameCommomBgLayer* topBar() const { return _topBar; }

private:
    const MiniGameEntry* _entry;
    MiniGameFrameClock _clock;
    MiniGameCommomBgLayer* _topBar = nullptr;  // owned by the scene node
    int _state = kPlayPlaying;
    int _score = 0;
    int _highScore = 0;
    int _coins = 0;
    bool _ended = false;
    bool _handedOver = false;
};

}  // namespace MiniGamePlayProtocol
