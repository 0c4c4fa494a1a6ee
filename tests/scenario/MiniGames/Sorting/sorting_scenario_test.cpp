// A child plays a practice round of sorting through the host: from the hub's cell, swiping each
// front picture towards its box (and now and then the wrong way), to the result screen and back.
#include <gtest/gtest.h>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/Sorting/MiniGameSortingScene.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

constexpr int kDragFrames = 4;
constexpr int kMistakeEvery = 5;
constexpr int kGiveUpFrames = 2 * 60 * 60;  // a 45-second play is long over by then

class SortingScenario : public MiniGameScenario<MiniGameSortingScene> {};

TEST_F(SortingScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameSorting));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());
    auto* game = this->game();

    int swipes = 0;
    const uint64_t giveUp = h.frames() + kGiveUpFrames;
    while (game->getPlay().state() == 0) {
        ASSERT_LT(h.frames(), giveUp) << "the play never ended";
        if (game->isBusy()) {
            h.step();
            continue;
        }
        const int slot = game->getQueue().front()->getSlot();
        bool right = slot == 1 || slot == 2;
        if (++swipes % kMistakeEvery == 0) right = !right;
        const engine::Vec2 from = game->getQueue().front()->convertToWorldSpace(engine::Vec2::ZERO);
        h.drag(from, from + engine::Vec2(right ? 150.0f : -150.0f, 0), kDragFrames);
        if (swipes == 20) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "sorting-play.png"));
        }
    }
    const int score = game->getPlay().score();
    EXPECT_GE(score, 12) << "all four boxes came out";
    EXPECT_EQ(game->getBoxCount(), 4);
    EXPECT_LT(score, swipes) << "the wrong swipes scored nothing";
    h.step(30);
    finishPracticeRound(h, score, {"GAME_THREE_HIGHSCORE", "", false});
}

}  // namespace
