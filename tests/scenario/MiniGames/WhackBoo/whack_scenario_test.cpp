// A child plays the whack game through the host: from the hub's cell through the intro and the
// count-down, tapping every coin and clock that is out (and leaving the bombs alone) until the
// clock runs out, then the game-over panel, the practice result and back to the hub.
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
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "support/Harness.h"

namespace {

constexpr int kPlayFrames = 2641;

class WhackScenario : public MiniGameScenario<MiniGameWhackBooLayer> {
protected:
    // The first item that is out and is not a bomb, or null.
    MiniGameWhackItem* somethingToHit() const {
        for (MiniGameWhackItem* it : game()->getItems()) {
            if (it->getState() == MiniGameWhackItem::kOut && it->getType() != kWhackBomb) return it;
        }
        return nullptr;
    }
    int effects(const std::string& file) const {
        int n = 0;
        for (const auto& e : h.audio().events())
            n += e.kind == engine::AudioEngine::EventKind::PlayEffect && e.file == file;
        return n;
    }
};

TEST_F(WhackScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameWhackBoo));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());

    int hits = 0;
    bool pictured = false;
    const uint64_t giveUp = h.frames() + kPlayFrames + 600;
    while (game()->getPlay().state() == 0) {
        if (MiniGameWhackItem* target = somethingToHit()) {
            const int before = MiniGameWhackBooLayer::score;
            const bool shielded = target->getType() == kWhackShieldedCoin && target->hasShield();
            if (hits == 5) pictured = h.screenshot(h.writableDir() + "whack-play.png");
            ASSERT_TRUE(h.tapNode(target));
            if (!shielded && game()->getPlay().state() == 0) {
                EXPECT_GT(MiniGameWhackBooLayer::score, before) << "a hit scores";
            }
            ++hits;
        } else {
            h.step();
        }
        ASSERT_LT(h.frames(), giveUp) << "the clock must end the play";
    }
    EXPECT_TRUE(pictured);
    EXPECT_GT(hits, 20) << "items come out all through the play";
    EXPECT_GT(effects("WhackBoo_normal.mp3"), 0);
    const int score = MiniGameWhackBooLayer::score;
    EXPECT_GT(score, 0);

    h.step(30);  // the panel pops in
    finishPracticeRound(h, score, {"GAME_FOUR_HIGHSCORE", "whack-result.png"});
}

}  // namespace
