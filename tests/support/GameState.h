// The process-wide game state for tests that share one process, through public members only.
//
//   resetGameSharedState()        as a launch finds it: no preload running, no notification node,
//                                 no reward offer, music on, no stage ended, the first person, no
//                                 mini-game level and an empty stage scratch
//   resetVideoOfferBar()          the video offer bar down and not closed by hand
//   leaveAsAGateChallengeDoes()   the frame's globals as a gate challenge leaves them
#pragma once

#include "AppFrame/GameSharedService.h"
#include "AppFrame/JXAutoWarnVideo.h"
#include "MiniGameFrame/MiniGameGlobals.h"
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

// The video offer bar down and not closed by hand, as a launch finds it: what the bar's own slide
// out ends in, then the choice the Java layer can set.
inline void resetVideoOfferBar() {
    JXAutoWarnVideo* bar = JXAutoWarnVideo::getInstance();
    bar->_removeWarn();
    bar->setManuallyCloseWarn(false);
}

// The frame's globals as the first gate's challenge leaves them (the ladder game, played as a
// challenge for its target): a test that opens the hub from here checks that the hub itself makes
// its games practice rounds.
inline void leaveAsAGateChallengeDoes() {
    globle_GameId = kMiniGameJumpLadder;
    isMiniGamePractice = false;
    targetScore = 30;
}
