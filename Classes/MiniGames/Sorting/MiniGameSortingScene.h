// The sorting game: a queue of pictures stands in a frame at the bottom centre; the child swipes
// the front one left or right into the box that shows its picture. A right swipe scores a point
// and brings the next picture forward; a wrong one makes the picture blink. Two boxes at first,
// a third after 6 sorted pictures and a fourth after 12. 45 s a play.
//
//   MiniGameSortingScene::scene()     the game's scene, count-down first (the frame opens it)
//   MiniGameSortingScene::create()    the play layer alone
//   registerInFrame()                 puts scene() in the frame's table as game 8
//   goStart() / GameTimeUpdate() / ToResult()   the protocol's steps
//   ConfirmActorId()                  draws the four boxes' pictures, all different
//   confirmNameId()                   draws the box (0 to box count - 1) of the next queued picture
//   InitSortArray() / SortInitOneActor(slot) / ChangeSortArray()   the queue and its animation
//   onTouchBegan / Moved / Ended / Cancelled    one swipe per touch, none while one is animated
//
// For tests: getPlay / getQueue / getBoxCount / getKinds / getBox / isBusy / getPhase /
// getPhaseFrames / getSorted / getPlayLayer
#pragma once

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/Protocol/MiniGamePlay.h"
#include "MiniGames/Sorting/SortActor.h"
#include "MiniGames/Sorting/SortingRules.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {
class Scene;
}

class MiniGameSortingScene : public MiniGameBaseLayer,
                             public MiniGameCountDownFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    static constexpr int kPlayLayerZ = 1;
    static constexpr int kQueueZ = 1;

    enum Phase { Idle = 0, Answered = 1, Animating = 2 };

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameSortingScene)
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void goStart() override;
    void ToResult() override;
    void GameTimeUpdate();

    void ConfirmActorId();
    int confirmNameId();
    void InitSortArray();
    void SortInitOneActor(int i);
    void ChangeSortArray();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    MiniGamePlayProtocol::MiniGamePlay& getPlay() { return _play; }
    const engine::Vector<SortActor*>& getQueue() const { return _queue; }
    int getBoxCount() const { return _boxCount; }
    int getKind(int slot) const { return _kinds[slot]; }
    engine::Node* getBox(int slot) const;
    engine::Vec2 getBoxPosition(int slot) const { return _boxPositions[slot]; }
    engine::Layer* getPlayLayer() const { return _playLayer.get(); }
    bool isBusy() const { return _busy; }
    int getPhase() const { return _phase; }
    int getPhaseFrames() const { return _phaseFrames; }
    bool isCorrect() const { return _correct; }
    int getSorted() const { return _sorted; }
    bool isSwipeUsed() const { return _swipeUsed; }

protected:
    MiniGameSortingScene();

private:
    bool buildBoxes();
    void answer(bool right);
    void sendFrontToBox();
    void finishCorrect();
    void revealBox(int slot);

    MiniGamePlayProtocol::MiniGamePlay _play;
    engine::RefPtr<engine::Layer> _playLayer;
    engine::Vector<SortActor*> _queue;  // front first
    engine::Size _design;
    int _boxCount = Sorting::kFirstBoxes;
    int _kinds[Sorting::kBoxes] = {};
    int _phaseFrames = 0;
    bool _busy = false;
    int _phase = Idle;
    bool _correct = false;
    int _sorted = 0;
    engine::Vec2 _touchStart;
    engine::Vec2 _target;
    engine::Vec2 _boxPositions[Sorting::kBoxes];
    int _lastSlot = -1;
    int _runLength = 0;
    bool _swipeUsed = false;
};
