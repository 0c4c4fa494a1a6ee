// A child plays a practice round of fishing through the host: from the hub's cell, through the
// count-down, casting when a fish swims below the boat, to the result screen and back.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "Classes/MiniGames/Fishing/FishingFixture.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

constexpr int kGiveUpFrames = 2 * 60 * 60;  // a 45-second play is long over by then

class FishingScenario : public MiniGameScenario<MiniGameFishingScene> {
protected:
    void prepare() override {
        writeFishingPictures([this](const std::string& name, int w, int hgt) {
            h.writePng(name, w, hgt, engine::Color4B(30, 120, 200, 255));
        });
    }

    // The child casts when the line hangs nearly straight and a fish swims beneath it.
    bool fishBelowTheBoat(MiniGameFishingScene* game) const {
        const FishingHook& hook = game->hook();
        if (hook.isOut() || std::fabs(hook.angle()) > 6) return false;
        for (FishTag* f : childrenOf<FishTag>(game)) {
            if (f->getCatchState() == FishTag::Swimming && std::fabs(f->getPositionX() - hook.pivot().x) < 50) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(FishingScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameFishing));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());
    auto* game = this->game();

    int casts = 0;
    bool shot = false;
    const uint64_t giveUp = h.frames() + kGiveUpFrames;
    while (game->getPlay().state() == 0) {
        ASSERT_LT(h.frames(), giveUp) << "the play never ended";
        if (fishBelowTheBoat(game)) {
            h.tapAt(engine::Vec2(320, 300));
            ++casts;
        } else {
            h.step();
        }
        if (!shot && game->getPlay().score() > 0) {
            shot = h.screenshot(h.writableDir() + "fishing-play.png");
        }
    }
    EXPECT_GT(casts, 0);
    h.step(150);  // the last catches land under the panel
    const int score = game->getPlay().score();
    EXPECT_GT(score, 0) << "the child caught something in 45 seconds";
    finishPracticeRound(h, score, {"GAME_FISHING_HIGHSCORE", ""});
}

}  // namespace
