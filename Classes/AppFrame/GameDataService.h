// The player's saved coin balance, level and the coins won in the last mini-game, kept in the
// settings store (every write is flushed at once).
//
//   GameDataService::getGameInstance()
//   getCurrentCoins() / setCurrentCoins(n)      "My_Coins"; a change posts the coins notification
//   getCurrentLevel() / setCurrentLevel(n)      "CURRENT_LEVEL" (1 when never saved)
//   getCurrentMiniGameGetCoins() / setCurrentMiniGameGetCoins(n)   "CURRENT_MINI_GETCOINS"
//   levelUpInMiniGameUpLoadData()               adds the waiting mini-game coins to the balance
#pragma once

#include "engine/base/Ref.h"

extern const char* const kNotificationCoinsNumChange;

class GameDataService : public engine::Ref {
public:
    static GameDataService* getGameInstance();

    int getCurrentCoins() const;
    void setCurrentCoins(int coins);
    int getCurrentLevel() const;
    void setCurrentLevel(int level);
    void setCurrentMiniGameGetCoins(int coins);
    int getCurrentMiniGameGetCoins() const;
    void levelUpInMiniGameUpLoadData();

private:
    GameDataService() = default;
};
