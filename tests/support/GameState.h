// Puts the process-wide game state back to how a launch finds it, for tests that share one process:
// no preload running, no notification node, no reward offer, music on, no stage ended, the first
// person, no mini-game level and an empty stage scratch. Only the public members are used.
#pragma once

#include "AppFrame/GameSharedService.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

inline void resetGameSharedState() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    engine::Director::getInstance()->getScheduler()->unschedule(&GameSharedService::preloadNextSound, shared);
    shared->setNotificationRootNode(nullptr);
    shared->setPreparedForRewardDownload(false);
    shared->setRewardInfoCorrect(false);
    for (auto set : {&GameSharedService::setRewardIconUrl, &GameSharedService::setRewardAppName,
                     &GameSharedService::setRewardAppID, &GameSharedService::setRewardAppUrl,
                     &GameSharedService::setRewardAppLocalUrl})
        (shared->*set)("");
    shared->setIsPlayMusic(true);
    shared->setSceneId(0);
    shared->setPeopleIndex(1);
    shared->setMiniGameLevelIndex(0);
    shared->getStageScratch() = GameSharedService::StageScratch();
}
