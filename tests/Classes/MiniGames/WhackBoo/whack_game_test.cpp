// The whack game in play: its scene, the holes, waves going out and in, taps on each kind of
// item, the hit and points animations, the clock with its shifts, and the hand-over.
#include "WhackFixture.h"
#include "WhackProbe.h"

#include <algorithm>

#include "MiniGameFrame/MiniGameBgLayer.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "MiniGames/WhackBoo/WhackFadingNode.h"
#include "engine/platform/UserDefault.h"

using engine::Vec2;

// Runs the whack layer frame by frame and checks what it leaves behind: item states, slots,
// quotas, score, sounds and result screens. A test builds the game, then either lets its timers
// run or brings items out and makes waves by hand, with the random numbers queued in the order the
// game draws them. The score is a static of the layer, so it outlives a game and tests may set it
// directly after building. Time is counted in frames, 60 to a second: the seconds left are (2700 -
// frames) / 60 in whole numbers, and the frame count stands still during the count-down and after
// the end.
TEST_F(WhackTest, TheSceneStacksItsLayersAndTheClockWaitsAt45) {
    // A leftover score is planted because the static keeps its value from game to game; without it
    // the check for 0 below could pass by chance.
    MiniGameWhackBooLayer::score = 77;
    engine::UserDefault::getInstance().setIntegerForKey("GAME_FOUR_HIGHSCORE", 640);
    build();
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0) << "a new game starts from 0";
    EXPECT_EQ(game->getPlay().highScore(), 640);
    EXPECT_EQ(game->getLocalZOrder(), 4);
    EXPECT_EQ(game->getPlay().topBar()->getLocalZOrder(), 3);
    ASSERT_NE(findLayer<MiniGameBgLayer>(scene), nullptr);
    EXPECT_EQ(findLayer<MiniGameBgLayer>(scene)->getLocalZOrder(), 0);
    EXPECT_EQ(countNodes<MiniGameCountDownLayer>(scene), 1);
    EXPECT_EQ(game->getPlay().state(), -1);

    // Well inside the count-down: the bar already shows the full time, but neither the frame count
    // nor the played seconds have moved.
    step(100);
    EXPECT_EQ(shownDigits(game->getPlay().topBar()->getClockLabel()), "45");
    EXPECT_EQ(frameCount(), 0);
    EXPECT_EQ(game->getSecondsPlayed(), 0) << "seconds are not counted during the count-down";
    for (const MiniGameWhackItem* it : game->getItems()) EXPECT_FALSE(it->isVisible()) << "no wave yet";

    // 240 frames, 4 s, have now passed since the build, and the state has gone from -1
    // (count-down) to 0 (playing).
    step(140);
    ASSERT_EQ(game->getPlay().state(), 0);
    // A single counted frame is enough to leave 45: (2700 - 1) / 60 is 44 in whole numbers.
    step();
    EXPECT_EQ(shownDigits(game->getPlay().topBar()->getClockLabel()), "44");
}

TEST_F(WhackTest, NineHolesInAGridEachWithAHiddenItemTaggedInRowOrder) {
    build();
    ASSERT_EQ(game->getItems().size(), 9u);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row by row from the top: i = 1, j = 2 gives index 5, tag 6 and a hole at (520, 384).
            // Tags start at 1, indexes at 0.
            const int index = 3 * i + j;
            MiniGameWhackItem* it = item(static_cast<size_t>(index));
            EXPECT_EQ(it->getTag(), index + 1);
            EXPECT_EQ(game->getHole(index)->getPosition(), Vec2(120.0f + 200 * j, 569.0f - 185 * i)) << index;
            // The same point for all nine although the holes differ, since an item is placed
            // relative to its own hole. It is also the point an item must come back to after a
            // wave.
            EXPECT_EQ(it->getPosition(), Vec2(32, 16));
            EXPECT_EQ(it->getInitPosition(), Vec2(32, 16));
            EXPECT_FALSE(it->isVisible());
            EXPECT_EQ(it->getState(), MiniGameWhackItem::kIdle);
            EXPECT_EQ(it->getType(), kWhackNoType);
            EXPECT_EQ(pictureOf(it), "coins2.png");
        }
    }
    for (const whackSelectState* slot : game->getSlots()) EXPECT_TRUE(slot->isEmpty());
}

TEST_F(WhackTest, AWaveTakesFreeHolesAtRandomAndSendsItsItemsOut) {
    buildScripted();
    playUntilSecond(1);
    // Q1 = 2 % 3 + 3; r = 700 (two items); p = 10 (one double); then the holes: 4 of 9, 4 of 8.
    engine::Random::queue({2, 700, 10, 4, 4});
    game->createWhack(0);
    // An empty queue proves that the wave drew exactly these five numbers; one draw more or less
    // would shift the meaning of those that follow.
    EXPECT_EQ(engine::Random::queued(), 0u);
    // The quota is fixed by the first draw, 2 % 3 + 3 = 5, and the one double coin of this wave is
    // already taken off it.
    EXPECT_EQ(game->getSteps().quota(kWhackDoubleCoin), 5);
    EXPECT_EQ(game->getSteps().used(kWhackDoubleCoin), 1);
    EXPECT_EQ(game->getSlots().at(0)->type, kWhackPlainCoin);
    EXPECT_EQ(game->getSlots().at(1)->type, kWhackDoubleCoin);
    // A slot is marked as taken once an item has received its type, so the same slot is not handed
    // out twice.
    EXPECT_TRUE(game->getSlots().at(1)->taken);
    EXPECT_TRUE(game->getSlots().at(2)->isEmpty());

    // The second draw counts only the holes still free. With 4 gone these are 0, 1, 2, 3, 5, 6, 7
    // and 8, so the same number 4 now means hole 5.
    MiniGameWhackItem* plain = item(4);
    MiniGameWhackItem* dbl = item(5);  // the fifth of the eight holes left
    EXPECT_EQ(plain->getType(), kWhackPlainCoin);
    EXPECT_EQ(dbl->getType(), kWhackDoubleCoin);
    EXPECT_EQ(pictureOf(plain), "coins1.png");
    EXPECT_EQ(pictureOf(dbl), "coinsx2.png");
    for (size_t i = 0; i < 9; ++i) {
        const bool sent = i == 4 || i == 5;
        EXPECT_EQ(item(i)->isOut(), sent) << i;
        EXPECT_EQ(item(i)->isVisible(), sent) << i;
        EXPECT_EQ(item(i)->getState(), sent ? MiniGameWhackItem::kMoving : MiniGameWhackItem::kIdle) << i;
    }

    // Rising: a tap does nothing until the item is fully out.
    step(kMoveFrames - 1);
    // One frame before the item arrives, the last moment at which it must still ignore a tap; no
    // sound may play either.
    tapItem(plain);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
    EXPECT_TRUE(effectsPlayed().empty());
    step();
    EXPECT_EQ(plain->getState(), MiniGameWhackItem::kOut);
    // The item has risen 140 from its resting point at y 16, and its scale has grown from 0 to 1.
    EXPECT_EQ(plain->getPosition(), Vec2(32, 156));
    EXPECT_EQ(plain->getScale(), 1.0f);

    // Stays 2 s, then sinks in 0.3 s and is idle and hidden in its hole again.
    step(120 - 1);
    EXPECT_EQ(plain->getState(), MiniGameWhackItem::kOut);
    // The 120th frame of the stay is the one that starts the sinking, so the item could be hit for
    // 119 frames after the one it arrived on.
    step();
    EXPECT_EQ(plain->getState(), MiniGameWhackItem::kMoving);
    tapItem(plain);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0) << "a sinking item cannot be hit";
    step(kMoveFrames);
    EXPECT_EQ(plain->getState(), MiniGameWhackItem::kIdle);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_FALSE(plain->isOut());
    // The type is cleared together with the state; only then is the item ready for another wave.
    EXPECT_EQ(plain->getType(), kWhackNoType);
    EXPECT_EQ(plain->getPosition(), Vec2(32, 16));
    // At rest the scale is 0, not 1, as the next rise grows the item again.
    EXPECT_EQ(plain->getScale(), 0.0f);
}

TEST_F(WhackTest, ClocksBombsAndLatePlayStayOutForAShorterTime) {
    buildScripted();
    // The rows sit on both sides of the limit: coins stay 2 s up to second 20 and 1.5 s from
    // second 21, while clocks and bombs get 1.5 s even in the first second.
    const struct {
        whackType type;
        int seconds;
        int stayFrames;
    } cases[] = {
        {kWhackPlainCoin, 1, 120}, {kWhackDoubleCoin, 20, 120}, {kWhackShieldedCoin, 21, 90},
        {kWhackClock, 1, 90},      {kWhackBomb, 1, 90},         {kWhackPlainCoin, 44, 90},
    };
    // A fresh hole for each case, so that an item still sinking from the last one is not asked to
    // rise again.
    size_t hole = 0;
    for (const auto& c : cases) {
        MiniGameWhackItem* it = bringOut(hole++, c.type, c.seconds);
        int stayed = 0;
        // The limit of 300 frames turns an item that never sinks into a failed comparison instead
        // of an endless loop.
        while (it->getState() == MiniGameWhackItem::kOut && stayed < 300) {
            step();
            ++stayed;
        }
        EXPECT_EQ(stayed, c.stayFrames) << "type " << c.type << " at " << c.seconds << " s";
    }
}

TEST_F(WhackTest, EachKindScoresItsPointsWithItsSoundAndTimeShift) {
    buildScripted();
    const struct {
        whackType type;
        int points;
        const char* sound;
        // Change of the frame count. The count is time used up, so a clock takes 300 frames away
        // to give 5 s and a bomb adds 300 to cost 5 s.
        int frames;
        const char* shown;
    } cases[] = {
        {kWhackPlainCoin, 40, "WhackBoo_normal.mp3", 0, "40"},
        {kWhackDoubleCoin, 200, "WhackBoo_coin.mp3", 0, "200"},
        {kWhackClock, 5, "WhackBoo_time.mp3", -300, "+5s"},
        {kWhackBomb, -5, "WhackBoo_boom.mp3", 300, "-5s"},
    };
    size_t hole = 0;
    for (const auto& c : cases) {
        MiniGameWhackItem* it = bringOut(hole++, c.type);
        // Differences are compared because score and frame count run on from case to case. No
        // frame passes between the readings, so only the tap can change them.
        const int scoreBefore = MiniGameWhackBooLayer::score;
        const int framesBefore = frameCount();
        tapItem(it);
        EXPECT_EQ(MiniGameWhackBooLayer::score - scoreBefore, c.points) << c.type;
        EXPECT_EQ(frameCount() - framesBefore, c.frames) << c.type;
        EXPECT_EQ(effectsPlayed().back(), c.sound) << c.type;
        EXPECT_EQ(it->getState(), MiniGameWhackItem::kMoving);
        ASSERT_NE(it->getPointsNode(), nullptr);
        auto* label = findLayer<MiniGameImageLabelSprite>(it->getPointsNode());
        ASSERT_NE(label, nullptr);
        std::string shown;
        for (engine::Sprite* s : label->getSprites()) {
            const std::string& name = s->getTexture()->getName();
            const std::string file = name.substr(name.find_last_of('/') + 1);
            // Turns the picture names back into text. A digit is the character just before ".png",
            // so a name ending in "4.png" gives 4; the signs and the "s" have names of their own.
            shown += file == "jia.png" ? '+' : file == "jian.png" ? '-' : file == "s.png" ? 's' : file[file.size() - 5];
        }
        EXPECT_EQ(shown, c.shown) << c.type;
        // More sprites under the points node than the label owns means that there is a further
        // picture beside the digits.
        EXPECT_EQ(countNodes<engine::Sprite>(it->getPointsNode()) > static_cast<int>(label->getSprites().size()),
                  c.frames != 0)
            << c.type << ": the clock picture comes with time changes only";
        // Lets the points run out, so the item is idle before the next case begins.
        step(kPointsFrames);
    }
    // 40 + 200 + 5 - 5: the time items change the score as well as the clock.
    EXPECT_EQ(MiniGameWhackBooLayer::score, 240);
}

TEST_F(WhackTest, AShieldedCoinNeedsTwoTapsAndScoresOnTheSecond) {
    buildScripted();
    MiniGameWhackItem* it = bringOut(0, kWhackShieldedCoin);
    EXPECT_EQ(pictureOf(it), "coins2.png");
    // The first tap only breaks the shield: the picture changes to that of the plain coin, but the
    // item does not start its hit animation and shows no points.
    tapItem(it);
    EXPECT_EQ(MiniGameWhackBooLayer::score, 0);
    EXPECT_EQ(effectsPlayed().back(), "WhackBoo_baohu.mp3");
    EXPECT_EQ(pictureOf(it), "coins1.png");
    EXPECT_FALSE(it->hasShield());
    EXPECT_EQ(it->getState(), MiniGameWhackItem::kOut) << "it stays out";
    EXPECT_EQ(it->getPointsNode(), nullptr);

    // 30 frames is well within the shortest stay of 90, so the coin is still out for the second
    // tap.
    step(30);
    tapItem(it);
    // With the shield gone it sounds like a plain coin but scores 100 instead of 40, so the type
    // must survive the first tap.
    EXPECT_EQ(MiniGameWhackBooLayer::score, 100);
    EXPECT_EQ(effectsPlayed().back(), "WhackBoo_normal.mp3");
    EXPECT_EQ(effectsPlayed().size(), 2u);
}

TEST_F(WhackTest, AHitItemIsIdleAgainOnlyWhenItsAnimationAndItsPointsHaveBothEnded) {
    buildScripted();
    MiniGameWhackItem* coin = bringOut(0, kWhackPlainCoin);
    tapItem(coin);
    // Two separate flags, one for the item's own animation and one for the points. Whichever ends
    // last has to put the item back, so neither may do it alone.
    EXPECT_FALSE(coin->isFadeDone());
    EXPECT_FALSE(coin->isScoreShown());
    // The scale reaches its peak at frame 6 of the hit.
    step(6);
    EXPECT_FLOAT_EQ(coin->getScale(), MiniGameWhackItem::kHitScale);
    step(kHitFrames - 6);
    EXPECT_TRUE(coin->isFadeDone());
    EXPECT_EQ(coin->getOpacity(), 0);
    // Faded out completely but still busy: the points hang on this item, so hiding or reusing it
    // now would cut them short.
    EXPECT_EQ(coin->getState(), MiniGameWhackItem::kMoving);
    EXPECT_TRUE(coin->isVisible());
    // The sinking that was pending when it was hit never comes.
    EXPECT_EQ(coin->getPosition(), Vec2(32, 156));

    engine::Node* points = coin->getPointsNode();
    // Together with the steps above this makes kPointsFrames - 1 frames since the tap, the last
    // frame on which the points still exist.
    step(kPointsFrames - kHitFrames - 1);
    EXPECT_EQ(points->getPosition(), Vec2(0, 70));
    EXPECT_EQ(coin->getState(), MiniGameWhackItem::kMoving);
    step();
    EXPECT_EQ(coin->getState(), MiniGameWhackItem::kIdle);
    EXPECT_FALSE(coin->isVisible());
    EXPECT_FALSE(coin->isOut());
    EXPECT_EQ(coin->getType(), kWhackNoType);
    EXPECT_EQ(coin->getPosition(), Vec2(32, 16));
    // The opacity must be set back from 0, or the item would come out unseen in the next wave.
    EXPECT_EQ(coin->getOpacity(), 255);
    EXPECT_EQ(coin->getPointsNode(), nullptr);
    EXPECT_EQ(countNodes<WhackFadingNode>(coin), 0) << "the points are gone";

    // A bomb blows up from nothing into "boom.png".
    MiniGameWhackItem* bomb = bringOut(1, kWhackBomb);
    tapItem(bomb);
    EXPECT_EQ(pictureOf(bomb), "boom.png");
    // The new picture starts at scale 0 in the same call as the tap, so the explosion is never
    // drawn at full size first.
    EXPECT_EQ(bomb->getScale(), 0.0f);
    step(6);
    EXPECT_FLOAT_EQ(bomb->getScale(), MiniGameWhackItem::kBoomScale);
    step(kPointsFrames - 6);
    EXPECT_EQ(bomb->getState(), MiniGameWhackItem::kIdle);
}

TEST_F(WhackTest, ThePointsFadeWithTheirPictures) {
    buildScripted();
    MiniGameWhackItem* it = bringOut(0, kWhackClock);
    tapItem(it);
    // Three frames before the end the fade is under way and the points node still exists; after
    // the last frame the pointer would be null.
    step(kPointsFrames - 3);
    engine::Node* points = it->getPointsNode();
    ASSERT_NE(points, nullptr);
    const uint8_t faded = points->getOpacity();
    EXPECT_LT(faded, 255);
    auto* label = findLayer<MiniGameImageLabelSprite>(points);
    // The digits are sprites of their own, so the node has to pass its opacity on to each of them;
    // fading the node alone would leave them solid.
    for (engine::Sprite* s : label->getSprites()) EXPECT_EQ(s->getOpacity(), faded);
}

TEST_F(WhackTest, ThePlayEndsWhenTheClockShowsZero) {
    buildScripted();
    const int started = frameCount();
    // At frame 2640 there is (2700 - 2640) / 60 = 1 second left. The next frame gives 59 / 60 = 0,
    // which ends the play a whole second before frame 2700.
    step(2640 - started);
    EXPECT_EQ(game->getPlay().state(), 0);
    EXPECT_EQ(panels(), 0);
    step();
    EXPECT_EQ(frameCount(), 2641);
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_EQ(panels(), 1);
    // Further frames must neither move the clock nor put up a second panel.
    step(60);
    EXPECT_EQ(frameCount(), 2641) << "the clock stops with the play";
    EXPECT_EQ(panels(), 1);
}

TEST_F(WhackTest, ABombInTheLastFiveSecondsEndsThePlayAtOnce) {
    buildScripted();
    // Starting at 2330 leaves time for the rise, so that the tap falls between frames 2341 and
    // 2400, where 5 seconds are left. Adding 300 gives at least 2641, the first frame that shows
    // 0.
    step(2330 - frameCount());
    MiniGameWhackItem* bomb = bringOut(0, kWhackBomb);
    ASSERT_EQ(game->getPlay().clock().secondsLeft(), 5);
    tapItem(bomb);
    // The tap only shifts the clock; the end is noticed in the frame after it.
    step();
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(MiniGameWhackBooLayer::score, -5);
}

TEST_F(WhackTest, AnEarlyClockShowsMoreThan45Seconds) {
    buildScripted();
    MiniGameWhackItem* clock = bringOut(0, kWhackClock);
    tapItem(clock);
    step();
    // Taking 300 frames away this early makes the count negative. At -240, for example, (2700 +
    // 240) / 60 gives 49, so the time left is not capped at 45.
    EXPECT_EQ(game->getPlay().clock().secondsLeft(), (2700 - frameCount()) / 60);
    EXPECT_GT(game->getPlay().clock().secondsLeft(), 45);
    step();
    EXPECT_EQ(shownDigits(game->getPlay().topBar()->getClockLabel()),
              std::to_string(game->getPlay().clock().secondsLeft()));
}

TEST_F(WhackTest, WavesAndSecondsStopWithThePlay) {
    buildAndStart();
    step(2641 - frameCount());
    ASSERT_EQ(game->getPlay().state(), 1);
    const int seconds = game->getSecondsPlayed();
    // These numbers are bait: a wave made after the end would draw from them and leave fewer than
    // three.
    engine::Random::queue({1, 2, 3});
    game->createWhack(0);
    step(120);
    EXPECT_EQ(engine::Random::queued(), 3u) << "no wave is made after the end";
    EXPECT_EQ(game->getSecondsPlayed(), seconds);
}

TEST_F(WhackTest, TheTimersRunFromSetUpSoTheFirstWaveComesSoonAfterTheCountDown) {
    buildAndStart();
    int frames = 0;
    // Waits for a wave sent by the game's own timer; the limit of 120 frames ends the loop if none
    // comes.
    while (frames < 120 && std::none_of(game->getItems().begin(), game->getItems().end(),
                                        [](MiniGameWhackItem* it) { return it->isVisible(); })) {
        step();
        ++frames;
    }
    // 72 frames are 1.2 s. The wave timer has been running during the count-down, so the wait is
    // what remains of a period and can be shorter than that.
    EXPECT_LE(frames, 72) << "within one wave period of the start";
    EXPECT_LE(game->getSecondsPlayed(), 1);
}

TEST_F(WhackTest, AWaveThatFindsNoFreeHoleSkipsTheRestAndKeepsItsQuota) {
    buildScripted();
    // Marks holes 0 to 7 as occupied without any animation, so only the last one is free.
    for (size_t i = 0; i < 8; ++i) item(i)->setOut(true);
    playUntilSecond(30);
    // A known quota of 2 bombs makes the check on the remaining bombs below independent of the
    // random quota.
    WhackBoo::WhackStepBookProbe::setQuota(WhackBooProbe::steps(*game), kWhackBomb, 2);
    // Band 4: r 0, p 59: (2, 1, 0, 0, 1); the one free hole takes the first plain coin.
    engine::Random::queue({0, 59, 0});
    // Four items are wanted for one hole. The first two numbers shape the wave and the third picks
    // among the single free hole, so no further draw may follow.
    game->createWhack(0);
    EXPECT_EQ(engine::Random::queued(), 0u);
    EXPECT_EQ(item(8)->getType(), kWhackPlainCoin);
    EXPECT_EQ(item(8)->getState(), MiniGameWhackItem::kMoving);
    // Writing a wave into the slots counts its special items at once, so those that find no hole
    // have to be given back.
    EXPECT_EQ(game->getSteps().used(kWhackDoubleCoin), 0) << "the double coin never showed";
    EXPECT_EQ(game->getSteps().used(kWhackBomb), 0) << "nor the bomb";

    // No third number this time: with nothing free, no hole is drawn at all.
    engine::Random::queue({0, 59});
    game->createWhack(0);  // nothing free at all
    EXPECT_EQ(engine::Random::queued(), 0u);
    EXPECT_EQ(game->getSteps().remaining(kWhackBomb), 2);
}

TEST_F(WhackTest, AWaveIsWrittenIntoTheSlotsInTypeOrderAndCountedFirst) {
    buildScripted();
    // The counts stand for plain, double, shielded, clock and bomb. 2, 1, 0, 1, 0 therefore fills
    // four slots and leaves the rest empty.
    game->resetCardTypeInfo(2, 1, 0, 1, 0);
    const whackType expected[] = {kWhackPlainCoin, kWhackPlainCoin, kWhackDoubleCoin, kWhackClock, kWhackNoType};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(game->getSlots().at(i)->type, expected[i]) << i;
    EXPECT_EQ(game->getSteps().used(kWhackDoubleCoin), 1);
    EXPECT_EQ(game->getSteps().used(kWhackClock), 1);

    game->resetCardTypeInfo();
    // The negative second count stops the writing after one plain coin. The two shielded coins
    // still count as used, because the counting is done before the slots are filled.
    game->resetCardTypeInfo(1, -1, 2, 0, 1);
    EXPECT_EQ(game->getSlots().at(0)->type, kWhackPlainCoin);
    EXPECT_TRUE(game->getSlots().at(1)->isEmpty()) << "nothing after a negative count";
    EXPECT_EQ(game->getSteps().used(kWhackShieldedCoin), 2);
}

TEST_F(WhackTest, ABelowZeroScoreIsHandedOverWithNoCoinsAndNoNewHighScore) {
    engine::UserDefault::getInstance().setIntegerForKey("GAME_FOUR_HIGHSCORE", 0);
    buildScripted();
    MiniGameWhackBooLayer::score = -200;
    step(2641 - frameCount());
    ASSERT_EQ(panels(), 1);
    // Calls the hand-over directly, without a tap on the panel.
    game->ToResult();
    auto* result = findLayer<MiniGameResult>(scene);
    ASSERT_NE(result, nullptr);
    // The score is handed over unchanged at -200; only coins and high score are held at 0.
    EXPECT_EQ(result->getScore(), -200);
    EXPECT_EQ(result->getCoins(), 0);
    EXPECT_EQ(result->getHighScore(), 0);
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_FOUR_HIGHSCORE"), 0);
}

TEST_F(WhackTest, ABetterScoreIsStoredAndEarnsItsShareOfCoins) {
    engine::UserDefault::getInstance().setIntegerForKey("GAME_FOUR_HIGHSCORE", 1000);
    // Writes the old 1000 out first, so the 4000 read back at the end can only come from the
    // hand-over.
    engine::UserDefault::getInstance().flush();
    buildScripted();
    MiniGameWhackBooLayer::score = 4000;
    step(2641 - frameCount());
    game->ToResult();
    auto* result = findLayer<MiniGameResult>(scene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCoins(), 25);
    EXPECT_EQ(result->getHighScore(), 4000);
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_FOUR_HIGHSCORE"), 4000);
}

TEST_F(WhackTest, ATapOnAnItemHitsItAndTheLayerLetsThePauseButtonThrough) {
    buildScripted();
    MiniGameWhackItem* it = bringOut(4, kWhackDoubleCoin);
    // Goes through a touch at a point on the screen, so it also covers the way from the touch to
    // the item under it.
    tap(worldCentre(it));
    EXPECT_EQ(MiniGameWhackBooLayer::score, 200);

    // A tap on an empty hole does nothing.
    tap(worldCentre(game->getHole(0)));
    EXPECT_EQ(MiniGameWhackBooLayer::score, 200);

    tap(worldCentre(game->getPlay().topBar()->getPauseItem()));
    step();
    // The pause panel is looked for on whatever scene is running now, not in the scene the game
    // was built in.
    EXPECT_NE(findLayer<MiniGamePause>(director()->getRunningScene()), nullptr);
}

namespace {

TEST_F(WhackTest, APlayThatEndsBelowZeroShowsZeroOnTheBarAndOnBothResultScreens) {
    const struct { bool practice; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        // Both globals are set before the game is built. The practice flag decides which of the
        // two result screens follows.
        isMiniGamePractice = c.practice;
        targetScore = 30;
        buildScripted();
        step(2330 - frameCount());
        tap(worldCentre(bringOut(0, kWhackBomb)));  // in the last five seconds: the play ends at -5
        step();
        // The score itself stays at -5; only what is drawn is held at 0, on the bar and later on
        // the result screen.
        ASSERT_EQ(MiniGameWhackBooLayer::score, -5);
        EXPECT_EQ(shownDigits(game->getPlay().topBar()->getScoreLabel()), "0") << c.practice;
        auto* panel = findLayer<MiniGameGameOver>(scene);
        ASSERT_NE(panel, nullptr);
        step(framesFor(0.35));
        tap(worldCentre(panel->getOkItem()));
        step();
        // The two result classes are looked up separately but use the same label type, so one
        // pointer serves the check after the branches.
        const MiniGameImageLabelSprite* shown = nullptr;
        if (c.practice) {
            auto* result = findLayer<MiniGameResult>(scene);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->getCoins(), 0);
            shown = result->getScoreLabel();
        } else {
            auto* result = findLayer<MiniGameResultLayer>(scene);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->getCoins(), 0);
            shown = result->getScoreLabel();
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shownDigits(shown), "0") << (c.practice ? "practice" : "challenge");
    }
}

}  // namespace
