/*
 * Keeps the state that outlives a single scene and brings events from other threads to the frame
 * loop. Pass flags, locks, clothes and car indexes go to the settings store under keys built from
 * their arguments, so a setter and its getter must build the same key. Reward offer fields are
 * guarded by a mutex, while completed videos and coin rewards are queued in HandOver and become
 * notifications or balance changes there. Sound effects are preloaded by a timer that walks a
 * null-ended list.
 */
#include "AppFrame/GameSharedService.h"

#include "AppFrame/GameDataService.h"
#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Node.h"

const char* const kNotificationVideoCompleted = "NOTIFICATION_VIDEO_COMPLETED";
const char* const kNotificationMarlowUnlockFitness = "NOTIFICATION_MARLOW_UNLOCK_FITNESS";
const char* const kNotificationUnityAdsUnlockItemSuccess = "NOTIFICATION_UNITYADS_UNLOCK_ITEM_SUCCESS";

// The null must stay last, because preloadNextSound has no other way to find the end. New names go
// before it, and each one adds a timer tick.
const char* const soundEffectFileNames[] = {"chuifeng.mp3", "main_button.mp3", "penwu.mp3",      "sub_button.mp3",
                                            "shower.mp3",   "jianzi.mp3",      "cheer.mp3",      "babycry.mp3",
                                            "icemaker.mp3", "xintiao.mp3",     "pour_water.mp3", nullptr};

namespace {
const char* const kBackgroundMusic = "game.mp3";
constexpr float kPreloadInterval = 0.1f;
constexpr int kRewardCoins = 100;
constexpr int kRewardKindUnlockItem = 1;
constexpr int kRewardKindCoins = 2;
constexpr int kSeventhStage = 7;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// The lambda keeps the pointer and not the text, so the name must still exist when the queue runs.
// The constants passed here are string literals, which live as long as the process.
void postOnLoop(const char* name) {
    engine::HandOver::instance().post([name] { engine::NotificationCenter::getInstance()->postNotification(name); });
}

// Stage 3 and person 2 give "LEVEL_3_PASSED_2". Changing this format would leave flags that are
// already saved under keys nobody reads.
std::string passKey(int stage, int person) { return engine::StringUtils::format("LEVEL_%d_PASSED_%d", stage, person); }
}  // namespace

GameSharedService* GameSharedService::getGameInstance() {
    static GameSharedService* instance = new GameSharedService();
    return instance;
}

void GameSharedService::preloadSoundEffect() {
    _preloadCursor = 0;  // each call goes through the whole list
    engine::AudioEngine::getInstance().preloadBackgroundMusic(kBackgroundMusic);
    // With eleven effects, ticks one to eleven each load a file and the twelfth meets the null and
    // stops the timer, about 1.2 seconds in all. Spreading the loads keeps them from landing in a
    // single frame.
    engine::Director::getInstance()->getScheduler()->schedule(&GameSharedService::preloadNextSound, this,
                                                              kPreloadInterval, engine::kRepeatForever, 0.0f, false);
}

void GameSharedService::preloadNextSound(float) {
    // The cursor is not moved past the null, so it never points beyond the list;
    // preloadSoundEffect sets it back to 0 before a new run.
    const char* name = soundEffectFileNames[_preloadCursor];
    if (!name) {
        engine::Director::getInstance()->getScheduler()->unschedule(&GameSharedService::preloadNextSound, this);
        return;
    }
    engine::AudioEngine::getInstance().preloadEffect(name);
    ++_preloadCursor;
}

void GameSharedService::onVideoCompleted() { postOnLoop(kNotificationVideoCompleted); }

// Assigning a fresh StageScratch restores the defaults written in the struct, so a field added
// there is reset without a change here.
void GameSharedService::resetPart() { _scratch = StageScratch(); }

void GameSharedService::resetAll() {
    _peopleIndex = 0;
    resetPart();
}

// Shared by the six numbered setters, which differ only in the stage number they pass.
void GameSharedService::setPassFlag(int stage, bool passed, int person) {
    store().setBoolForKey(passKey(stage, person), passed);
    store().flush();
}

// A stage that was never saved for this person counts as not passed.
bool GameSharedService::getPassFlag(int stage, int person) const {
    return store().getBoolForKey(passKey(stage, person), false);
}

void GameSharedService::setIsPassLevelFirst(bool passed, int person) { setPassFlag(1, passed, person); }
void GameSharedService::setIsPassLevelSecond(bool passed, int person) { setPassFlag(2, passed, person); }
void GameSharedService::setIsPassLevelThird(bool passed, int person) { setPassFlag(3, passed, person); }
void GameSharedService::setIsPassLevelFourth(bool passed, int person) { setPassFlag(4, passed, person); }
void GameSharedService::setIsPassLevelFifth(bool passed, int person) { setPassFlag(5, passed, person); }
void GameSharedService::setIsPassLevelSixth(bool passed, int person) { setPassFlag(6, passed, person); }
bool GameSharedService::getIsPassLevelFirst(int person) const { return getPassFlag(1, person); }
bool GameSharedService::getIsPassLevelSecond(int person) const { return getPassFlag(2, person); }
bool GameSharedService::getIsPassLevelThird(int person) const { return getPassFlag(3, person); }
bool GameSharedService::getIsPassLevelFourth(int person) const { return getPassFlag(4, person); }
bool GameSharedService::getIsPassLevelFifth(int person) const { return getPassFlag(5, person); }
bool GameSharedService::getIsPassLevelSixth(int person) const { return getPassFlag(6, person); }
bool GameSharedService::getIsPassLevelSeventh(int person) const { return getPassFlag(kSeventhStage, person); }

// Prefix "Dress" with index 12 gives the key "Dress12"; a null prefix leaves just "12". Nothing
// separates the two parts, so "Item1" with 2 and "Item" with 12 would share a key.
void GameSharedService::setLockStatus(int index, bool value, const char* prefix) {
    store().setBoolForKey(engine::StringUtils::format("%s%d", prefix ? prefix : "", index), value);
    store().flush();
}

void GameSharedService::setSelectedDress(int person, const char* part, int item) {
    // Person 2 and part "hat" give "body2_hat". A null part becomes empty text, because a null
    // pointer must not reach %s.
    store().setIntegerForKey(engine::StringUtils::format("body%d_%s", person, part ? part : ""), item);
    store().flush();
}

void GameSharedService::setLevelIndexCarIn(int value, int person) {
    store().setIntegerForKey(engine::StringUtils::format("LevelIndexCarIn_%d", person), value);
    store().flush();
}

int GameSharedService::getlevelIndexCarIn(int person) const {
    // The key must match the one in setLevelIndexCarIn; a person without a saved value gets 0.
    return store().getIntegerForKey(engine::StringUtils::format("LevelIndexCarIn_%d", person), 0);
}

void GameSharedService::setPreparedForRewardDownload(bool prepared) {
    std::lock_guard<std::mutex> lock(_rewardMutex);
    _rewardOffer.prepared = prepared;
}

void GameSharedService::setRewardInfoCorrect(bool correct) {
    std::lock_guard<std::mutex> lock(_rewardMutex);
    _rewardOffer.infoCorrect = correct;
}

// Takes a pointer to the member to fill, so the five text setters share one locked assignment. The
// characters are copied into the string, so the caller may release its buffer afterwards. Null is
// stored as empty text, since assigning a null char pointer to a std::string is undefined.
void GameSharedService::setRewardText(std::string RewardOffer::*field, const char* text) {
    std::lock_guard<std::mutex> lock(_rewardMutex);
    _rewardOffer.*field = text ? text : "";
}

void GameSharedService::setRewardIconUrl(const char* text) { setRewardText(&RewardOffer::iconUrl, text); }
void GameSharedService::setRewardAppName(const char* text) { setRewardText(&RewardOffer::appName, text); }
void GameSharedService::setRewardAppID(const char* text) { setRewardText(&RewardOffer::appId, text); }
void GameSharedService::setRewardAppUrl(const char* text) { setRewardText(&RewardOffer::appUrl, text); }
void GameSharedService::setRewardAppLocalUrl(const char* text) { setRewardText(&RewardOffer::localUrl, text); }

// Returns a copy made under the lock, so the caller can read the strings while the writer goes on.
// Each setter locks separately, so a copy taken between two calls can pair a new icon address with
// the previous name.
GameSharedService::RewardOffer GameSharedService::getRewardOffer() const {
    std::lock_guard<std::mutex> lock(_rewardMutex);
    return _rewardOffer;
}

void GameSharedService::unlockFitness() { postOnLoop(kNotificationMarlowUnlockFitness); }

namespace {
// There is no system message box on this platform: the box's title and text go to the log.
void giveRewardCoins() {
    engine::log("Congratulations! %s", engine::StringUtils::format("You've got %d coins!", kRewardCoins).c_str());
    GameDataService* data = GameDataService::getGameInstance();
    // Reading, adding and saving are separate steps, so both callers run this through HandOver
    // instead of on their own thread. A balance of 250 becomes 350, and setCurrentCoins posts the
    // change.
    data->setCurrentCoins(data->getCurrentCoins() + kRewardCoins);
}
}  // namespace

void GameSharedService::addCoins() { engine::HandOver::instance().post(giveRewardCoins); }

void GameSharedService::onUnityAdsVideoCompleted() {
    // Copied now, so the queued lambda works with the kind as it was when the video ended.
    const int kind = _pendingRewardKind;
    engine::HandOver::instance().post([kind] {
        if (kind == kRewardKindUnlockItem) {
            engine::NotificationCenter::getInstance()->postNotification(kNotificationUnityAdsUnlockItemSuccess);
        } else if (kind == kRewardKindCoins) {
            giveRewardCoins();
            engine::NotificationCenter::getInstance()->postNotification(kNotificationCoinsNumChange);
        } else {
            // An unknown kind gives no reward and only leaves a log entry.
            engine::logError("assertion failed: %s (Classes/GameSharedService, line %d): reward kind %d",
                             "onUnityAdsVideoCompleted", __LINE__, kind);
        }
    });
}
