// A child plays the memory game through the host: from the hub's cell to the result screen by
// taps, remembering every card it has seen.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Classes/MiniGameFrame/MiniGameScenario.h"
#include "Classes/MiniGameFrame/PracticeRoundEnd.h"
#include "Classes/MiniGameFrame/ScreenHelpers.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGameGlobals.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameScrollView.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Menu.h"
#include "support/Harness.h"

namespace {

constexpr int kFaceShownFrames = 20;        // the picture is swapped at the narrowest point
constexpr int kPairSettledFrames = 110;     // shown, tested and (after a mismatch) turned back
constexpr int kGiveUpFrames = 2 * 60 * 60;  // the play is long over by then

class CardMemoryScenario : public MiniGameScenario<MiniGameCardMemoryLayer> {
protected:
    MiniGameCardItem* card(int i) const { return game()->getCards().at(static_cast<size_t>(i)); }

    // Turns a card and looks at it.
    int turn(int i) {
        h.tapNode(card(i));
        h.step(kFaceShownFrames);
        seen[i] = card(i)->getPictureType();
        return seen[i];
    }
    // A card seen before with this face that is not yet matched, other than `except`.
    int remembered(int type, int except) const {
        for (const auto& [i, t] : seen) {
            if (t == type && i != except && !matched.count(i)) return i;
        }
        return -1;
    }
    int unseen() const {
        for (int i = 0; i < 16; ++i) {
            if (!seen.count(i)) return i;
        }
        return -1;
    }
    // One pair: a known pair when there is one, else a new card and its remembered partner or
    // another new card.
    void playPair() {
        for (const auto& [i, t] : seen) {
            const int partner = remembered(t, i);
            if (!matched.count(i) && partner >= 0) {
                turn(i);
                turn(partner);
                settle(i, partner);
                return;
            }
        }
        const int a = unseen();
        const int type = turn(a);
        const int partner = remembered(type, a);
        const int b = partner >= 0 ? partner : unseen();
        turn(b);
        settle(a, b);
    }
    void settle(int a, int b) {
        h.step(kPairSettledFrames);
        if (card(a)->getState() == MiniGameCardItem::kFaceUp && card(b)->getState() == MiniGameCardItem::kFaceUp) {
            matched.insert(a);
            matched.insert(b);
        } else {
            ++mismatches;
        }
    }

    std::map<int, int> seen;
    std::set<int> matched;
    int mismatches = 0;
};

TEST_F(CardMemoryScenario, APracticeRoundFromTheHubToItsResult) {
    ASSERT_NO_FATAL_FAILURE(openFromHub(kMiniGameCardMemory));
    ASSERT_NO_FATAL_FAILURE(startFromIntro());

    h.tapNode(card(0));  // the count-down covers the cards
    EXPECT_EQ(card(0)->getState(), MiniGameCardItem::kFaceDown);
    ASSERT_NO_FATAL_FAILURE(waitForCountDown());

    const uint64_t giveUp = h.frames() + kGiveUpFrames;
    while (game()->getPlay().state() == 0) {
        ASSERT_LT(mismatches, 16) << "a child who remembers needs few tries";
        ASSERT_LT(h.frames(), giveUp) << "the play never ended";
        playPair();
        if (matched.size() == 6) {
            ASSERT_TRUE(h.screenshot(h.writableDir() + "cards-play.png"));
        }
    }
    EXPECT_EQ(matched.size(), 16u);
    const int score = game()->getPlay().score();
    EXPECT_EQ(score, 60 - mismatches);

    h.step(30);  // the panel pops in
    finishPracticeRound(h, score, {"GAME_TWO_HIGHSCORE", "cards-result.png"});
}

}  // namespace
