// The end of a practice round as a child plays it, shared by the games' scenario tests: OK on the
// game-over panel, the practice result showing the score, Done back to the hub, and the high score
// stored under the game's key.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

struct PracticeRoundEnd {
    PracticeRoundEnd(std::string key, std::string shot = "", bool shows = true,
                     std::function<void(MiniGameResult*)> checks = nullptr)
        : highScoreKey(std::move(key)), resultShot(std::move(shot)), showsHighScore(shows), onResult(std::move(checks)) {}

    std::string highScoreKey;
    std::string resultShot;                         // a screenshot of the result under this name, or none
    bool showsHighScore = true;                     // the result shows the score as the high score
    std::function<void(MiniGameResult*)> onResult;  // further checks while the result shows
};

inline void finishPracticeRound(Harness& h, int score, const PracticeRoundEnd& end) {
    ASSERT_TRUE(h.tapNode(findLayer<MiniGameGameOver>(h.runningScene())->getOkItem()));
    h.step();
    auto* result = findLayer<MiniGameResult>(h.runningScene());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), score);
    if (end.showsHighScore) {
        EXPECT_EQ(result->getHighScore(), score);
    }
    if (end.onResult) end.onResult(result);
    h.step(40);
    if (!end.resultShot.empty()) {
        ASSERT_TRUE(h.screenshot(h.writableDir() + end.resultShot));
    }
    ASSERT_TRUE(h.tapNode(result->getDoneItem()));
    h.step(2);
    EXPECT_NE(findLayer<MiniGameMainPage>(h.runningScene()), nullptr) << "back on the hub";
    h.settings().reloadFromDisk();
    EXPECT_EQ(h.settings().getIntegerForKey(end.highScoreKey.c_str()), score);
}
