// The process-wide game state: who is played, which stage ended last, the music switch, the node
// above every scene, the saved pass flags and clothes keys, the sound preload at start-up and the
// relay of the Java layer's video completion to the frame loop.
//
//   GameSharedService::getGameInstance()
//   setNotificationRootNode(node) / getNotificationRootNode()
//   preloadSoundEffect()                      the music now, then one effect every 0.1 s
//   preloadNextSound(dt)                      the preload timer: the next effect, or stop at the end
//   onVideoCompleted()                        any thread: posts the video notification in a later frame
//   setSceneId / getSceneId, setPeopleIndex / getPeopleIndex,
//   setMiniGameLevelIndex / getMiniGameLevelIndex, setIsPlayMusic / getIsPlayMusic
//   resetPart() / resetAll()                  the per-stage scratch state (resetAll also the person)
//   setIsPassLevelFirst..Sixth(passed, person) / getIsPassLevelFirst..Seventh(person)
//   setLockStatus(index, value, prefix)       the key prefix + index
//   setSelectedDress(person, part, item)      "body<person>_<part>"
//   setLevelIndexCarIn(value, person) / getlevelIndexCarIn(person)
//   setPreparedForRewardDownload .. setRewardAppLocalUrl   the Java layer's reward offer (its thread)
//   unlockFitness / addCoins / onUnityAdsVideoCompleted    kept for the Java layer; nothing calls them
//   getShareNodes() / getStageScratch() / getRewardOffer()  what the service holds
//
// Every saved value is flushed as soon as it is written.
#pragma once

#include <mutex>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace engine {
class Node;
}

extern const char* const kNotificationVideoCompleted;
extern const char* const kNotificationMarlowUnlockFitness;
extern const char* const kNotificationUnityAdsUnlockItemSuccess;

// The sound effects preloaded at start-up, ended by a null entry.
extern const char* const soundEffectFileNames[];

class GameSharedService : public engine::Ref {
public:
    // Scratch values a stage keeps while it is played; only their reset is shared.
    struct StageScratch {
        bool toolDone = false;
        bool dressDone = false;
        int step = 0;
        int tries = 0;
        std::string texts[3];
    };
    struct RewardOffer {
        bool prepared = false;
        bool infoCorrect = false;
        std::string iconUrl, appName, appId, appUrl, localUrl;
    };

    static GameSharedService* getGameInstance();

    void setNotificationRootNode(engine::Node* node) { _notificationRootNode = node; }
    engine::Node* getNotificationRootNode() const { return _notificationRootNode; }

    void preloadSoundEffect();
    void preloadNextSound(float dt);
    void onVideoCompleted();

    void setSceneId(int id) { _sceneId = id; }
    int getSceneId() const { return _sceneId; }
    void setPeopleIndex(int index) { _peopleIndex = index; }
    int getPeopleIndex() const { return _peopleIndex; }
    void setMiniGameLevelIndex(int index) { _miniGameLevelIndex = index; }
    int getMiniGameLevelIndex() const { return _miniGameLevelIndex; }
    void setIsPlayMusic(bool on) { _playMusic = on; }
    bool getIsPlayMusic() const { return _playMusic; }

    void resetPart();
    void resetAll();

    void setIsPassLevelFirst(bool passed, int person);
    void setIsPassLevelSecond(bool passed, int person);
    void setIsPassLevelThird(bool passed, int person);
    void setIsPassLevelFourth(bool passed, int person);
    void setIsPassLevelFifth(bool passed, int person);
    void setIsPassLevelSixth(bool passed, int person);
    bool getIsPassLevelFirst(int person) const;
    bool getIsPassLevelSecond(int person) const;
    bool getIsPassLevelThird(int person) const;
    bool getIsPassLevelFourth(int person) const;
    bool getIsPassLevelFifth(int person) const;
    bool getIsPassLevelSixth(int person) const;
    bool getIsPassLevelSeventh(int person) const;

    void setLockStatus(int index, bool value, const char* prefix);
    void setSelectedDress(int person, const char* part, int item);
    void setLevelIndexCarIn(int value, int person);
    int getlevelIndexCarIn(int person) const;

    void setPreparedForRewardDownload(bool prepared);
    void setRewardInfoCorrect(bool correct);
    void setRewardIconUrl(const char* text);
    void setRewardAppName(const char* text);
    void setRewardAppID(const char* text);
    void setRewardAppUrl(const char* text);
    void setRewardAppLocalUrl(const char* text);
    RewardOffer getRewardOffer() const;

    void unlockFitness();
    void addCoins();
    void onUnityAdsVideoCompleted();

    const engine::Vector<engine::Node*>& getShareNodes() const { return _shareNodes; }
    const StageScratch& getStageScratch() const { return _scratch; }
    StageScratch& getStageScratch() { return _scratch; }

private:
    GameSharedService() = default;
    void setPassFlag(int stage, bool passed, int person);
    bool getPassFlag(int stage, int person) const;
    void setRewardText(std::string RewardOffer::*field, const char* text);

    engine::Node* _notificationRootNode = nullptr;
    int _preloadCursor = 0;
    engine::Vector<engine::Node*> _shareNodes;
    int _pendingRewardKind = 0;
    mutable std::mutex _rewardMutex;  // the Java layer writes the offer from its own thread
    RewardOffer _rewardOffer;
    bool _playMusic = true;
    int _sceneId = 0;
    int _peopleIndex = 1;
    int _miniGameLevelIndex = 0;
    StageScratch _scratch;
};
