// The odd picture game in play: the grid, finds and misses, the wait between grids, the growth
// of the grid and the end of the clock.
#include "FindDiffFixture.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/TextureCache.h"

using engine::Vec2;

// Groups hold three pictures numbered from 1, so group 5 starts at 3 x 5 + 1 = 16 and its odd
// picture is 3 x 5 + 3 = 18. The index is column x rows + row, here 0 x 2 + 1 = 1. With no finds
// yet, the other cells show the middle picture, 17.
TEST_F(FindDiffTest, TheFirstGridIsTwoByTwoColumnByColumnWithItsOddPicture) {
    // Group 5 (pictures 16, 17 and the odd 18); odd row 1 (roll 3 of 100), column 0 (roll 7 of 10).
    build({5, 3, 7});
    EXPECT_EQ(game->getPictureSize(), engine::Size(120, 160));
    EXPECT_EQ(game->getLastPair(), 5);
    EXPECT_EQ(game->getOddRow(), 1);
    EXPECT_EQ(game->getOddColumn(), 0);
    EXPECT_EQ(game->getOddIndex(), 1);
    ASSERT_EQ(game->getPictures().size(), 4u);
    // Indices 0 and 1 share x 250 because one column is filled upwards before the next begins. The
    // centres lie 140 and 180 apart, the picture size plus 20, around (320, 432).
    const Vec2 centres[] = {{250, 342}, {250, 522}, {390, 342}, {390, 522}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picture(i)->getCentre(), centres[i]) << "picture " << i;
        EXPECT_EQ(picture(i)->getShown()->getPosition(), centres[i]);
        EXPECT_EQ(picture(i)->getLocalZOrder(), 2);
        EXPECT_EQ(picture(i)->getShown()->getOpacity(), 0) << "fades in";
        EXPECT_TRUE(endsWith(textureName(picture(i)->getShown()), i == 1 ? "a18.png" : "a17.png"))
            << textureName(picture(i)->getShown());
    }
    EXPECT_FALSE(game->getMark()->isVisible());
    EXPECT_TRUE(endsWith(textureName(game->getMark()), "select1.png"));
    EXPECT_EQ(game->getLocalZOrder(), 0);
    EXPECT_EQ(game->getPlay().state(), -1);
    EXPECT_EQ(countNodes<MiniGameCountDownLayer>(scene), 1);
    step(30);
    EXPECT_EQ(picture(0)->getShown()->getOpacity(), 255);
}

TEST_F(FindDiffTest, TapsDuringTheCountDownDoNothing) {
    build({0, 50, 1});
    step(60);
    // The odd picture is the tap that would score if play had begun, and frame 60 is well inside
    // the 240 frames of the count-down.
    tapPicture(game->getOddIndex());
    EXPECT_EQ(game->getFinds(), 0);
    EXPECT_FALSE(game->isWaiting());
    EXPECT_TRUE(effectsPlayed().empty() || effectsPlayed().back() != "touchWrong.mp3");
    EXPECT_EQ(game->getPlay().clock().secondsLeft(), 45);
}

TEST_F(FindDiffTest, AFindScoresTwoMarksThePictureAndEndsTheGrid) {
    buildAndStart({2, 50, 9});  // odd at row 0, column 0
    ASSERT_EQ(game->getOddIndex(), 0);
    // While this reference is held, the old picture's address cannot be given to a new one, so the
    // pointer comparisons after the swap really tell the two grids apart.
    engine::RefPtr<Picture> odd(picture(0));  // kept to look at once the grid has gone
    tapPicture(0);
    EXPECT_EQ(effectsPlayed().back(), "touchWrong.mp3") << "the find plays the sound called wrong";
    EXPECT_EQ(game->getPlay().score(), 2);
    EXPECT_EQ(game->getFinds(), 1);
    EXPECT_TRUE(game->isWaiting());
    EXPECT_TRUE(game->getMark()->isVisible());
    EXPECT_EQ(game->getMark()->getPosition(), odd->getCentre());
    EXPECT_TRUE(endsWith(textureName(game->getMark()), "select2.png"));

    // Taps while the grid fades are ignored, odd picture or not.
    const size_t sounds = effectsPlayed().size();
    tapPicture(0);
    tapPicture(3);
    EXPECT_EQ(effectsPlayed().size(), sounds);
    EXPECT_EQ(game->getPlay().score(), 2);
    // The two ignored taps took two frames each, so these steps complete the 30 frames of the
    // fade.
    step(30 - 4);
    EXPECT_EQ(odd->getShown()->getOpacity(), 0);
    EXPECT_EQ(game->getMark()->getOpacity(), 0);

    // The next grid comes 40 frames after the tap, of another group.
    engine::Random::queue({2, 4, 50, 1});  // group 2 again is drawn anew as 4
    // Working from the game's own counter stops one frame short of the swap, however many frames
    // the taps above used. The single step after it then pins the swap to frame 40.
    step(kWaitFrames - 1 - game->getWaitCounter());
    EXPECT_TRUE(game->isWaiting());
    EXPECT_EQ(game->getPictures().at(0), odd.get());
    step();
    EXPECT_FALSE(game->isWaiting());
    EXPECT_NE(game->getPictures().at(0), odd.get());
    EXPECT_EQ(odd->getParent(), nullptr);
    EXPECT_EQ(game->getLastPair(), 4);
    EXPECT_EQ(game->getOddIndex(), 2) << "column 1 of two rows";
    EXPECT_EQ(game->getPictures().size(), 4u);
    EXPECT_FALSE(game->getMark()->isVisible());
    // The mark faded to 0 with the old grid. It must be opaque again while hidden, or the next tap
    // would show a mark that cannot be seen.
    EXPECT_EQ(game->getMark()->getOpacity(), 255);
}

TEST_F(FindDiffTest, AMissCostsNothingButLosesTheGrid) {
    buildAndStart({6, 50, 9});
    tapPicture(0);  // the odd picture first, so the mark has shown its find picture
    step(kWaitFrames);
    const int group = game->getLastPair();
    // The second grid is drawn without queued rolls, so its odd cell is unknown here: index 3 is a
    // miss unless it is the odd one, and then 2 is.
    const int wrong = game->getOddIndex() == 3 ? 2 : 3;
    tapPicture(wrong);
    EXPECT_EQ(effectsPlayed().back(), "touchCorrect.mp3");
    EXPECT_EQ(game->getPlay().score(), 2);
    EXPECT_EQ(game->getFinds(), 1);
    EXPECT_TRUE(endsWith(textureName(game->getMark()), "select1.png"));
    EXPECT_TRUE(game->isWaiting());
    step(kWaitFrames);
    EXPECT_FALSE(game->isWaiting());
    EXPECT_NE(game->getLastPair(), group);
    // Only finds make the grid grow, and the count is still 1, below the 3 that bring a third
    // column.
    EXPECT_EQ(game->getRows(), 2);
    EXPECT_EQ(game->getColumns(), 2);
}

TEST_F(FindDiffTest, ATapBesideEveryPictureDoesNothing) {
    buildAndStart();
    // The pictures cover x 190 to 310 and 330 to 450, y 262 to 422 and 442 to 602. The points are
    // the gap in the middle, one point left of the grid, one point below it and a place far above.
    for (const Vec2& p : {Vec2(320, 432), Vec2(189, 342), Vec2(250, 261), Vec2(320, 900)}) {
        tap(p);
        EXPECT_FALSE(game->isWaiting()) << p.x << ", " << p.y;
    }
    // The edge itself belongs to the picture. Find or miss does not matter, since both start the
    // wait.
    tap(Vec2(190, 262));  // the corner of the lower left picture
    EXPECT_TRUE(game->isWaiting());
}

TEST_F(FindDiffTest, TheGridGrowsWithTheFindsAndStaysFourByFour) {
    buildAndStart();
    struct Step {
        int finds, rows, columns;
    };
    // Fourteen finds at 42 frames each, two for the tap and 40 for the wait, use 588 of the 2700
    // frames, so the clock cannot end the play inside these loops.
    for (const Step& s : {Step{1, 2, 2}, Step{3, 2, 3}, Step{6, 3, 3}, Step{9, 3, 4}, Step{12, 4, 4}, Step{14, 4, 4}}) {
        int last = game->getLastPair();
        // The bound on tries turns a find that is not counted into a failure instead of an endless
        // loop.
        for (int tries = 0; game->getFinds() < s.finds; ++tries) {
            ASSERT_LT(tries, s.finds) << "a find was not counted";
            findOdd();
            EXPECT_NE(game->getLastPair(), last) << "two grids in a row never share a group";
            last = game->getLastPair();
        }
        EXPECT_EQ(game->getRows(), s.rows) << s.finds << " finds";
        EXPECT_EQ(game->getColumns(), s.columns) << s.finds << " finds";
        EXPECT_EQ(game->getPictures().size(), static_cast<size_t>(s.rows * s.columns));
        EXPECT_EQ(game->getPlay().score(), 2 * s.finds);
        EXPECT_EQ(game->getOddIndex(), game->getOddColumn() * s.rows + game->getOddRow());
        EXPECT_LT(game->getOddRow(), s.rows);
        EXPECT_LT(game->getOddColumn(), s.columns);
    }
    // A 4 by 4 grid of 120 by 160 pictures: its lower left centre and its upper right.
    EXPECT_EQ(picture(0)->getCentre(), Vec2(110, 162));
    // Index 15 is column 3, row 3. The centres run 1.5 steps either side of the middle: 320 + 1.5
    // x 140 = 530 and 432 + 1.5 x 180 = 702.
    EXPECT_EQ(picture(15)->getCentre(), Vec2(530, 702));
}

TEST_F(FindDiffTest, TheOddPictureOfTheGridIsTheOneThatDiffers) {
    buildAndStart();
    // Thirteen rounds look at the grids after 0 to 12 finds, which takes in every size from 2 by 2
    // to 4 by 4.
    for (int f = 0; f < 13; ++f) {
        int odd = 0;
        for (int i = 0; i < static_cast<int>(game->getPictures().size()); ++i) {
            const std::string name = textureName(picture(i)->getShown());
            // The last letter a in the path is the one before the number, and stoi stops at the
            // dot, so a17.png gives 17. Odd pictures are the multiples of 3.
            const int number = std::stoi(name.substr(name.rfind('a') + 1));
            if (number % 3 == 0) {
                ++odd;
                EXPECT_EQ(i, game->getOddIndex());
            } else {
                EXPECT_EQ(number, game->getOtherPictureNumber());
            }
        }
        EXPECT_EQ(odd, 1);
        findOdd();
    }
}

TEST_F(FindDiffTest, TheClockEndsThePlayAndATapJustBeforeBuildsNoGrid) {
    buildAndStart();
    // The tap at frame 2680 takes two frames and the next 17 reach 2699. The wait of 40 frames
    // would run past the end at 2700.
    ASSERT_TRUE(stepUntil([&] { return game->getPlay().clock().frameCount() >= 2700 - 20; }, 2700));
    tapPicture(0);
    ASSERT_TRUE(game->isWaiting());
    engine::RefPtr<Picture> before(picture(0));
    step(17);
    EXPECT_EQ(countNodes<MiniGameGameOver>(scene), 0);
    step();
    EXPECT_EQ(game->getPlay().clock().frameCount(), 2700);
    EXPECT_EQ(countNodes<MiniGameGameOver>(scene), 1);
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_FALSE(game->isWaiting());
    // Sixty frames are more than the whole wait, so a swap that was still pending would show here.
    step(60);
    EXPECT_EQ(picture(0), before.get()) << "no new grid after the end";
    EXPECT_EQ(countNodes<MiniGameGameOver>(scene), 1);
}

TEST_F(FindDiffTest, TheResultStoresABetterScoreWithItsCoins) {
    engine::UserDefault::getInstance().setIntegerForKey("GAME_ONE_HIGHSCORE", 10);
    buildAndStart();
    EXPECT_EQ(game->getPlay().highScore(), 10);
    for (int i = 0; i < 6; ++i) findOdd();
    // Six finds take about 252 frames and score 12, and the limit of 2700 frames covers whatever
    // is left on the clock.
    ASSERT_TRUE(stepUntil([&] { return game->getPlay().state() != 0; }, 2700)) << "the clock ends the play";
    game->ToResult();
    auto* result = findLayer<MiniGameResult>(scene);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScore(), 12);
    EXPECT_EQ(result->getHighScore(), 12);
    EXPECT_EQ(result->getCoins(), 11);  // 12 x 50 / 54 = 11.1
    EXPECT_EQ(reloadedStore().getIntegerForKey("GAME_ONE_HIGHSCORE"), 12);
}

TEST_F(FindDiffTest, WithoutItsFirstPictureTheGameIsNotBuiltAndSaysWhy) {
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
    std::filesystem::remove(resources.path() + "MiniGames/FindDifferences/a1.png");
    EXPECT_EQ(MiniGameFindDiffScene::scene(), nullptr);
    EXPECT_GE(engine::Log::count("to size the grid by"), 1);
    // The texture cache is shared, so the setting is put back for later tests. The checks above do
    // not leave the test when they fail, so this line is still reached.
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(true);
}
