// A child plays a practice round of sorting through the host: from the hub's cell, swiping each
// front picture towards its box (and now and then the wrong way), to the result screen and back.
#include <gtest/gtest.h>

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

constexpr int kStartDelayFrames = 31;
constexpr int kCountDownFrames = 241;
constexpr int kDragFrames = 4;
constexpr int kMistakeEvery = 5;
constexpr int kGiveUpFrames = 2 * 60 * 60;  // a 45-second play is long over by then

class SortingScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.start());
        MiniGameSortingScene::registerInFrame();
    }
    void TearDown() override {
        globle_GameId = -1;
        isMiniGamePractice = true;
        h.stop();
    }
    template <class T>
    T* on() const { return findLayer<T>(h.runningScene()); }
    Harness h;
};

TEST_F(SortingScenario, APracticeRoundFromTheHubToItsResult) {
    h.director()->pushScene(MiniGameMainPage::scene(4, false));
    h.step(3);
    auto* grid = on<MiniGameScrollView>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(h.tapNode(grid->getMenu()->getChildByTag(kMiniGameSorting)));
    h.step();
    ASSERT_NE(on<MiniGameReminder>(), nullptr);
    ASSERT_TRUE(h.tapNode(on<MiniGameReminder>()->getStartItem()));
    h.step(kStartDelayFrames);
    auto* game = on<MiniGameSortingScene>();
    ASSERT_NE(game, nullptr);
    h.step(kCountDownFrames);
    ASSERT_EQ(game->getPlay().state(), 0);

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
