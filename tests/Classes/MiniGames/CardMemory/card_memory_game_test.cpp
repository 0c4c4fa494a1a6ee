// The memory game in play: the deal, the grid, turning pairs, mismatches and the two ends.
#include <algorithm>
#include <map>
#include <set>

#include "CardMemoryFixture.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

// A card without a sprite or a texture gives an empty name, so the comparison fails with a message
// and the test doesn't crash on a null pointer.
std::string shownPicture(MiniGameCardItem* card) {
    auto* sprite = dynamic_cast<engine::Sprite*>(card->getNormalImage());
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size is compared first because the subtraction is unsigned and would wrap round for a
    // name shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Theme t has the picture types 2t and 2t + 1. The numbers 13 and 22 both give theme 4 again, so 0
// is taken next, and its roll of 50 is not above 50: type 1. For theme 8 the roll 150 % 100 = 50
// gives type 17. Each result fills two neighbouring slots.
TEST_F(CardMemoryTest, TheDealRedrawsATakenThemeAndPicksOneOfItsTwoPictures) {
    // Theme draws (R % 9) and picture rolls (R % 100 > 50 takes the first picture); a theme that
    // is taken already is drawn again, and its roll waits for a free one.
    build({4, 51, 13, 22, 0, 50, 8, 150, 1, 99, 2, 0, 3, 100, 5, 151, 6, 77});
    const std::array<int, 8> themes = {4, 0, 8, 1, 2, 3, 5, 6};
    const std::array<int, 8> types = {8, 1, 17, 2, 5, 7, 10, 12};
    EXPECT_EQ(game->getThemes(), themes);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(game->getSlots()[2 * i].pictureType, types[i]) << "pair " << i;
        EXPECT_EQ(game->getSlots()[2 * i + 1].pictureType, types[i]) << "pair " << i;
    }
    // A slot is marked as used when a card takes it. With 16 cards for 16 slots none may stay
    // free.
    for (const CarTpye& slot : game->getSlots()) EXPECT_TRUE(slot.used);
}

// Here nothing is scripted: fixed seeds give real deals that can be repeated. Half the type,
// rounded down, is the theme, so types 4 and 5 count as one theme and two pairs from it would fail
// the last check.
TEST_F(CardMemoryTest, EveryDealShowsEightPairsOfEightDifferentThemes) {
    for (std::uint32_t seed : {1u, 2u, 3u, 77u, 4242u}) {
        engine::Random::seed(seed);
        MiniGameCardMemoryLayer* layer = MiniGameCardMemoryLayer::create();
        ASSERT_NE(layer, nullptr);
        std::map<int, int> cardsOfType;
        std::set<int> themes;
        for (MiniGameCardItem* c : layer->getCards()) {
            ++cardsOfType[c->getPictureType()];
            themes.insert(c->getPictureType() / 2);
        }
        EXPECT_EQ(cardsOfType.size(), 8u) << "seed " << seed;
        for (const auto& [type, n] : cardsOfType) {
            EXPECT_EQ(n, 2) << "seed " << seed << " type " << type;
            EXPECT_TRUE(type >= 0 && type < 18) << type;
        }
        EXPECT_EQ(themes.size(), 8u) << "one theme of nine is left out, seed " << seed;
    }
}

TEST_F(CardMemoryTest, CardsTakeTheDealtFacesInRandomOrder) {
    // Deal as side by side, but the first card takes the last free slot (15 % 16) and the second
    // the first of the fifteen left (15 % 15 = 0).
    std::vector<double> r = pairsSideBySide();
    // The first 16 numbers are the eight themes with their rolls, so index 16 is the first card's
    // slot draw. After the two changed draws, each card k from 2 on takes slot k - 1. That is why
    // card 15 ends on slot 14, which holds type 14.
    r[16] = 15;
    r[17] = 15;
    build(r);
    EXPECT_EQ(card(0)->getPictureType(), 14);
    EXPECT_EQ(card(1)->getPictureType(), 0);
    EXPECT_EQ(card(2)->getPictureType(), 0);
    EXPECT_EQ(card(15)->getPictureType(), 14);
}

TEST_F(CardMemoryTest, TheSceneLaysOutAFaceDownGridAndWaitsForTheCountDown) {
    build();
    EXPECT_EQ(game->getLocalZOrder(), 1);
    EXPECT_EQ(game->getPlay().topBar()->getLocalZOrder(), 3);
    EXPECT_EQ(game->getPlay().topBar()->getClockLabel(), nullptr) << "no clock";
    EXPECT_EQ(game->getMenu()->getLocalZOrder(), 3);
    EXPECT_EQ(countNodes<MiniGameCountDownLayer>(scene), 1);
    EXPECT_EQ(game->getPlay().state(), -1);
    // The score starts at its best value and mismatches lower it, so 60 stands before any card is
    // turned.
    EXPECT_EQ(game->getPlay().score(), 60);

    ASSERT_EQ(game->getCards().size(), 16u);
    const float xs[] = {132.5f, 257.5f, 382.5f, 507.5f};
    const float ys[] = {631.5f, 466.5f, 301.5f, 136.5f};  // the top row first
    // Cards are numbered along the rows: i % 4 is the column and i / 4 the row. Card 5, for
    // example, is in the second column of the second row, at (257.5, 466.5).
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(card(i)->getPosition(), Vec2(xs[i % 4], ys[i / 4])) << "card " << i;
        EXPECT_EQ(card(i)->getState(), MiniGameCardItem::kFaceDown);
        EXPECT_TRUE(endsWith(shownPicture(card(i)), "MiniGames/CardMemory/p19.png")) << shownPicture(card(i));
    }
}

TEST_F(CardMemoryTest, ATapDuringTheCountDownTurnsNothing) {
    build();
    step(60);
    // A real tap is used here, not press(): calling the card's callback directly would skip the
    // menu's own handling of touches.
    tap(worldCentre(card(5)));
    EXPECT_EQ(card(5)->getState(), MiniGameCardItem::kFaceDown);
    step(kCountDownFrames);
    ASSERT_EQ(game->getPlay().state(), 0);
    tap(worldCentre(card(5)));
    EXPECT_EQ(card(5)->getState(), MiniGameCardItem::kTurning) << "a tap in play turns the card";
}

TEST_F(CardMemoryTest, AMatchingPairTurnsUpAndStays) {
    buildAndStart();
    press(6);
    EXPECT_EQ(card(6)->getState(), MiniGameCardItem::kTurning);
    EXPECT_EQ(card(6)->getPartner(), nullptr);
    // 18 frames are the 0.3 seconds of narrowing. At its narrowest, 0.2 of the width, the card
    // already has its face picture, which is numbered one above its type.
    step(18);
    EXPECT_FLOAT_EQ(card(6)->getScaleX(), 0.2f);
    EXPECT_TRUE(endsWith(shownPicture(card(6)), "p7.png")) << "type 6 shows picture 7";
    step(18);
    EXPECT_FLOAT_EQ(card(6)->getScaleX(), 1.0f);
    EXPECT_EQ(card(6)->getState(), MiniGameCardItem::kTurning) << "shown half a second first";
    // The second card may be pressed before the first has settled. From here card 6 needs 30 more
    // frames and card 7 all 66, so the two waits below end at different cards.
    press(7);
    EXPECT_EQ(card(7)->getPartner(), card(6));
    step(30);
    EXPECT_EQ(card(6)->getState(), MiniGameCardItem::kFaceUp);
    step(kTurnUpFrames - 30);
    EXPECT_EQ(card(7)->getState(), MiniGameCardItem::kFaceUp);
    step(kTurnBackFrames + 10);
    EXPECT_EQ(card(6)->getState(), MiniGameCardItem::kFaceUp);
    EXPECT_EQ(card(7)->getState(), MiniGameCardItem::kFaceUp);
    EXPECT_EQ(game->getPlay().score(), 60);

    // The next tap starts a new pair.
    press(0);
    EXPECT_EQ(game->getFirstCard(), card(0));
    EXPECT_EQ(game->getSecondCard(), nullptr);
}

// The pair is compared when the second card has been shown, 66 frames after its press, however
// early the first one was turned. The step of 65 frames stops just short of that, and the single
// step after it takes the point and starts both cards turning back.
TEST_F(CardMemoryTest, AMismatchCostsAPointAndTurnsBothBack) {
    buildAndStart();
    press(0);
    step(40);
    press(2);  // while the first card is still being shown
    step(kTurnUpFrames - 1);
    EXPECT_EQ(card(2)->getState(), MiniGameCardItem::kTurning);
    EXPECT_EQ(game->getPlay().score(), 60);
    step();
    EXPECT_EQ(game->getPlay().score(), 59) << "tested when the second card has been shown";
    EXPECT_EQ(card(0)->getState(), MiniGameCardItem::kTurning);
    EXPECT_EQ(card(2)->getState(), MiniGameCardItem::kTurning);

    // The press is ignored and not remembered: card 4 is still face down once the pair is back,
    // and has to be pressed again.
    press(4);  // a third card while the pair turns back
    EXPECT_EQ(card(4)->getState(), MiniGameCardItem::kFaceDown);
    step(kTurnBackFrames);
    EXPECT_EQ(card(0)->getState(), MiniGameCardItem::kFaceDown);
    EXPECT_EQ(card(2)->getState(), MiniGameCardItem::kFaceDown);
    EXPECT_TRUE(endsWith(shownPicture(card(0)), "p19.png"));
    EXPECT_EQ(game->getPlay().score(), 59);

    press(4);
    EXPECT_EQ(card(4)->getState(), MiniGameCardItem::kTurning);
    EXPECT_EQ(game->getFirstCard(), card(4));
    EXPECT_TRUE(game->getSecondCard() == nullptr);
}

// A card takes a press only while it is face down. If a turning card accepted a second one, it
// would be matched with itself.
TEST_F(CardMemoryTest, TapsOnATurningOrFaceUpCardDoNothing) {
    buildAndStart();
    press(0);
    press(0);  // turning: not its own pair
    EXPECT_EQ(game->getSecondCard(), nullptr);
    step(kTurnUpFrames);
    press(0);  // face up
    EXPECT_EQ(game->getSecondCard(), nullptr);
    press(1);
    step(kTurnUpFrames);
    press(1);
    press(0);
    EXPECT_EQ(card(0)->getState(), MiniGameCardItem::kFaceUp);
    EXPECT_EQ(card(1)->getState(), MiniGameCardItem::kFaceUp);
    EXPECT_EQ(game->getFirstCard(), card(0)) << "a settled pair is only cleared by a new card";
}

TEST_F(CardMemoryTest, APerfectPlayEndsWithSixtyWhenEveryCardIsUp) {
    // The stored best is lower than the 60 to come, so the result has to replace it. It is set
    // before the play starts.
    engine::UserDefault::getInstance().setIntegerForKey("GAME_TWO_HIGHSCORE", 55);
    buildAndStart();
    for (int pair = 0; pair < 8; ++pair) {
        press(2 * pair);
        press(2 * pair + 1);
        // Both cards are pressed in the same frame, so one full turn settles the pair. The panel
        // must come with the eighth pair and not before.
        step(kTurnUpFrames);
        if (pair < 7) {
            EXPECT_EQ(panels(), 0);
        }
    }
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_EQ(game->getPlay().score(), 60);
    step(30);
    EXPECT_EQ(panels(), 1);

    game->ToResult();
    auto* result = findLayer<MiniGameResult>(scene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 60);
    EXPECT_EQ(result->getCoins(), 50);
    EXPECT_EQ(result->getHighScore(), 60);
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_TWO_HIGHSCORE"), 60);
}

TEST_F(CardMemoryTest, SixtyMismatchesEndThePlayWithNothing) {
    buildAndStart();
    // Cards 0 and 2 are face down again after each mismatch, so the same two can be used every
    // time.
    for (int i = 0; i < 59; ++i) mismatch(0, 2);
    EXPECT_EQ(game->getPlay().score(), 1);
    EXPECT_EQ(panels(), 0);
    press(0);
    press(2);
    // The play ends in the frame of the comparison, without waiting for the cards to turn back.
    // The frames stepped afterwards check that the score doesn't fall below 0.
    step(kTurnUpFrames);
    EXPECT_EQ(game->getPlay().score(), 0);
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(game->getPlay().state(), 1);
    step(kTurnBackFrames);
    EXPECT_EQ(game->getPlay().score(), 0) << "the play is over: nothing more is taken";

    game->ToResult();
    auto* result = findLayer<MiniGameResult>(scene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCoins(), 0);
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_TWO_HIGHSCORE"), 0) << "0 does not beat 0";
}

// The coins grow evenly from 0 at a score of 40 to 50 at 56, and the fraction is dropped. A score
// of 48 gives 8 / 16 * 50 = 25, and 41 gives 3.125, so 3. The perfect play above shows that 60
// still pays 50.
TEST_F(CardMemoryTest, CoinsCountFromFortyToFiftySix) {
    // Matched pairs after a number of mismatches: 60 - mismatches is the score.
    struct Case {
        int mismatches;
        int coins;
    };
    for (const Case& c : {Case{4, 50}, Case{12, 25}, Case{19, 3}, Case{20, 0}}) {
        buildAndStart();
        for (int i = 0; i < c.mismatches; ++i) mismatch(0, 2);
        for (int pair = 0; pair < 8; ++pair) {
            press(2 * pair);
            press(2 * pair + 1);
            step(kTurnUpFrames);
        }
        ASSERT_EQ(game->getPlay().state(), 1);
        // The coins are read after this call, which closes the play and brings up the result.
        game->ToResult();
        EXPECT_EQ(game->getPlay().score(), 60 - c.mismatches);
        EXPECT_EQ(game->getPlay().coins(), c.coins) << "score " << 60 - c.mismatches;
    }
}

// Two mismatches leave 58, shown as one sprite a digit with the tens first. A label still showing
// the starting score would end in 6 and 0.
TEST_F(CardMemoryTest, TheTopBarShowsTheScoreEachPlayedFrame) {
    buildAndStart();
    mismatch(0, 2);
    mismatch(0, 2);
    step();
    MiniGameImageLabelSprite* label = game->getPlay().topBar()->getScoreLabel();
    ASSERT_NE(label, nullptr);
    const auto& digits = label->getSprites();
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_TRUE(endsWith(digits.at(0)->getTexture()->getName(), "5.png"));
    EXPECT_TRUE(endsWith(digits.at(1)->getTexture()->getName(), "8.png"));
}
