/*
 * Reads and writes the player's progress straight through the settings store, with no second copy
 * in memory that could drift from it. The coin and level setters skip unchanged values, and a real
 * coin change is saved first and then announced. Mini-game winnings wait under their own key until
 * they are added to the balance through the same coin setter.
 */
#include "AppFrame/GameDataService.h"

#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"

const char* const kNotificationCoinsNumChange = "NOTIFICATION_COINS_NUM_CHANGE";

namespace {
const char* const kKeyCoins = "My_Coins";
const char* const kKeyLevel = "CURRENT_LEVEL";
const char* const kKeyMiniGameCoins = "CURRENT_MINI_GETCOINS";
constexpr int kFirstLevel = 1;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

void saveInt(const char* key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}
}  // namespace

GameDataService* GameDataService::getGameInstance() {
    // Lives for the whole process, like every service of the game.
    static GameDataService* instance = new GameDataService();
    return instance;
}

int GameDataService::getCurrentCoins() const { return store().getIntegerForKey(kKeyCoins, 0); }

void GameDataService::setCurrentCoins(int coins) {
    if (coins == getCurrentCoins()) return;
    // Saved before the post, so an observer that reads the balance back gets the new amount.
    saveInt(kKeyCoins, coins);
    engine::NotificationCenter::getInstance()->postNotification(kNotificationCoinsNumChange);
}

int GameDataService::getCurrentLevel() const { return store().getIntegerForKey(kKeyLevel, kFirstLevel); }

void GameDataService::setCurrentLevel(int level) {
    if (level == getCurrentLevel()) return;
    saveInt(kKeyLevel, level);
}

void GameDataService::setCurrentMiniGameGetCoins(int coins) { saveInt(kKeyMiniGameCoins, coins); }

int GameDataService::getCurrentMiniGameGetCoins() const { return store().getIntegerForKey(kKeyMiniGameCoins, 0); }

void GameDataService::levelUpInMiniGameUpLoadData() {
    // With 250 saved and 40 won this stores 290 and posts; with 0 won the setter returns early.
    setCurrentCoins(getCurrentMiniGameGetCoins() + store().getIntegerForKey(kKeyCoins, 0));
}
