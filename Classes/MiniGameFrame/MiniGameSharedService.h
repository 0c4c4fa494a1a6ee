// The mini-game service: the coins of a full-score play and the prize record of the current
// play (always empty in the game as built). Created on first use, kept for the process.
//
//   MiniGameSharedService::getGameInstance()
//   getMaxCoins()                  50
//   getPropInfoNode()              the prize record, or null
//   setPropInfoNode(info)          keeps one reference to info (null clears), drops the old one
#pragma once

#include "MiniGameFrame/MiniGamePropInfo.h"
#include "engine/base/Ref.h"

class MiniGameSharedService : public engine::Ref {
public:
    static constexpr int kMaxCoins = 50;

    static MiniGameSharedService* getGameInstance();
    ~MiniGameSharedService() override;

    int getMaxCoins() const { return kMaxCoins; }
    MiniGamePropInfo* getPropInfoNode() const { return _propInfo; }
    void setPropInfoNode(MiniGamePropInfo* info);

private:
    MiniGameSharedService() = default;

    MiniGamePropInfo* _propInfo = nullptr;
};
