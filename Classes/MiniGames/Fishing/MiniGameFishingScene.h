// The fishing game: a line swings from a boat, a touch casts its hook, and whatever the hook
// meets on its way out or back (a fish, an open shell) is reeled in and flies into the boat for
// points. Five fish swim at a time; a bonus fish gives five more seconds. 45 s a play.
//
//   MiniGameFishingScene::scene()     the game's scene, count-down first (the frame opens it)
//   MiniGameFishingScene::create()    the play layer alone
//   registerInFrame()                 puts scene() in the frame's table as game 5
//   goStart()                         the count-down ended: play, and the first five fish
//   GameTimeUpdate / fishHookUpdate / addShelleToScene / addBubbleToScene   the frame's steps
//   addOneFishToScene()               one new fish at an edge (a bonus fish when it is due)
//   playSoundLagan() / stopSoundLagan()   the reel sound, repeated every 2 s while it plays
//   onTouchesBegan                    casts when the hook swings
//   ToResult()                        the game-over panel's OK
//
// What the swimmers ask of the scene (FishTag, ShellTag):
//   hook() / isPlaying() / sizeFactor() / throwPoint() / boatPoint() / designSize()
//   giveTimeBack(frames) / landCatch(points) / shellGone() / showRisingPicture(name, at, rise)
//
// For tests: getPlay / getWaterline / getReelSoundId / isResumePending / getShells /
// getBonusCounter / getBonusTime / getShellTime / getBubbleTime / getBoat
#pragma once

#include <memory>
#include <string>

#include "MiniGameFrame/MiniGameBaseLayer.h"
#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGames/Fishing/FishingHook.h"
#include "MiniGames/Protocol/MiniGamePlay.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MiniGameFishingScene : public MiniGameBaseLayer,
                             public MiniGameCountDownFinishedDelegate,
                             public MiniGameGameOverDelegate {
public:
    static constexpr int kNoSound = -1;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MiniGameFishingScene)
    static bool registerInFrame();

    bool init() override;
    void update(float dt) override;
    void initCountDownLayer();
    void goStart() override;
    void ToResult() override;

    void GameTimeUpdate();
    void fishHookUpdate();
    void addShelleToScene();
    void addBubbleToScene();
    void addOneFishToScene();
    void playSoundLagan();
    void stopSoundLagan();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    FishingHook& hook() { return *_hook; }
    const FishingHook& hook() const { return *_hook; }
    bool isPlaying() const { return _play.isPlaying(); }
    int sizeFactor() const { return _s; }
    const engine::Vec2& throwPoint() const { return _throwPoint; }
    const engine::Vec2& boatPoint() const { return _boatPoint; }
    const engine::Size& designSize() const { return _design; }
    void giveTimeBack(int frames);
    void landCatch(int points);
    void shellGone();
    void showRisingPicture(const std::string& name, const engine::Vec2& at, float rise);

    const MiniGamePlayProtocol::MiniGamePlay& getPlay() const { return _play; }
    MiniGamePlayProtocol::MiniGamePlay& getPlay() { return _play; }
    float getWaterline() const { return _waterline; }
    int getReelSoundId() const { return _reelSound; }
    bool isResumePending() const { return _resumePending; }
    int getShells() const { return _shells; }
    int getBonusCounter() const { return _bonusCounter; }
    int getBonusTime() const { return _bonusTime; }
    int getShellTime() const { return _shellTime; }
    int getBubbleTime() const { return _bubbleTime; }
    engine::Sprite* getBoat() const { return _boat; }

protected:
    MiniGameFishingScene();

private:
    bool buildScenery();
    void replayReelSound();
    void restartReelSoundAfterPause();

    MiniGamePlayProtocol::MiniGamePlay _play;
    std::unique_ptr<FishingHook> _hook;
    engine::Size _design;
    int _s = 1;
    float _waterline = 0;
    engine::Sprite* _boat = nullptr;
    engine::Vec2 _throwPoint;
    engine::Vec2 _boatPoint;
    int _bonusCounter = 0;
    int _bonusTime = 0;
    int _shellCounter = 0;
    int _shellTime = 0;
    int _shells = 0;
    int _bubbleCounter = 0;
    int _bubbleTime = 0;
    int _reelSound = kNoSound;
    bool _resumePending = false;
};
