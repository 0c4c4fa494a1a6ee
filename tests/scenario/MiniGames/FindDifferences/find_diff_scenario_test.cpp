// A child plays the odd picture game through the host: from the hub's cell to the result screen
// by taps, looking at each grid for the picture that differs and now and then tapping wrong.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/FindDifferences/MiniGameFindDiffScene.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Menu.h"
#include "support/Harness.h"

namespace {

constexpr int kLookFrames = 25;             // the child looks at a fresh grid before it taps
constexpr int kMissEvery = 5;               // one grid in five the child taps a wrong picture
constexpr int kGiveUpFrames = 2 * 60 * 60;  // a 45-second play is long over by then
constexpr int kLongestWaitFrames = 5 * 60;  // after a tap, far beyond any answer and next grid

class FindDiffScenario : public MiniGameScenario<MiniGameFindDiffScene> {
protected:
    void prepare() override {
        for (int n = 1; n <= 24; ++n) {
            ASSERT_FALSE(h.writePng("MiniGames/FindDifferences/a" + std::to_string(n) + ".png", 130, 130,
                                    engine::Color4B(10 * n, 255 - 10 * n, 90, 255))
                             .empty());
        }
    }

    // The picture whose look no other picture of the grid shares, or -1.
    int oddOne() const {
        std::map<std::string, int> seen;
        const auto& pictures = game()->getPictures();
        for (Picture* p : pictures) ++seen[p->getShown()->getTexture()->getName()];
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (seen[pictures.at(i)->getShown()->getTexture()->getName()] == 1) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(FindDiffScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameFindDiff));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());

    int grids = 0, misses = 0;
    const uint64_t giveUp = h.frames() + kGiveUpFrames;
    while (game()->getPlay().state() == 0) {
        ASSERT_LT(h.frames(), giveUp) << "the play never ended";
        h.step(kLookFrames);
        if (game()->getPlay().state() != 0) break;
        const int odd = oddOne();
        ASSERT_GE(odd, 0) << "every grid has one odd picture";
        ASSERT_EQ(odd, game()->getOddIndex());
        const bool miss = ++grids % kMissEvery == 0;
        const int target = miss ? (odd + 1) % static_cast<int>(game()->getPictures().size()) : odd;
        misses += miss;
        h.tapNode(game()->getPictures().at(static_cast<size_t>(target))->getShown());
        if (game()->getFinds() == 12) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "odd-picture-play.png"));
        }
        for (int wait = 0; game()->isWaiting(); ++wait) {
            ASSERT_LT(wait, kLongestWaitFrames) << "a tap left the grid waiting for good";
            h.step();
        }
    }
    const int score = game()->getPlay().score();
    EXPECT_GT(game()->getFinds(), 12);
    EXPECT_EQ(game()->getRows(), 4);
    EXPECT_EQ(score, 2 * game()->getFinds());
    EXPECT_GT(misses, 0);

    h.step(30);  // the panel pops in
    finishPracticeRound(h, score, {"GAME_ONE_HIGHSCORE", "odd-picture-result.png"});
}

}  // namespace
