// The fishing game in play: the scenery and the first fish, the swing, casts and reels, catches
// and what they score, bonus fish, shells, the reel sound and the end of a play.
#include "FishingFixture.h"

#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "engine/platform/AudioEngine.h"

using engine::Vec2;
using namespace Fishing;

namespace {

// Counts every recorded start of the reel sound, including those that have ended, whereas the
// fixture's reelsPlaying counts the ones sounding now. Comparing the two tells a restart from an
// overlap.
int reelPlays() {
    int n = 0;
    for (const auto& e : engine::AudioEngine::getInstance().events()) {
        n += e.kind == engine::AudioEngine::EventKind::PlayEffect && e.file == "lagan.mp3";
    }
    return n;
}

// The first list is taken by value, so the caller's copy stays as it was. Order matters, because
// queued values are served in the order the game draws them.
std::vector<double> joined(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One chosen fish first, then four quiet ones.
std::vector<double> firstFish(const std::vector<double>& draws) {
    // Each fish uses five values, so the result holds 5 + 4 x 5 = 25, exactly enough for the first
    // five fish. One value too few or too many would shift every later draw.
    std::vector<double> rest;
    for (int i = 0; i < 4; ++i) rest = joined(rest, {1, 9, 0, 96, 5});
    return joined(draws, rest);
}

}  // namespace

// The three times are given in seconds and kept in frames at 60 a second: 7, 4 and 3 become 420,
// 240 and 180. The rest height is the pivot less the line, 663 - 250 = 413.
TEST_F(FishingTest, TheSceneryHangsTheLineFromTheBoatAndWaitsForTheCountDown) {
    build(7, 4, 3);
    EXPECT_EQ(game->getPlay().state(), -1);
    EXPECT_FLOAT_EQ(game->getWaterline(), 600);
    EXPECT_EQ(game->getBoat()->getPosition(), Vec2(320, 580));
    EXPECT_EQ(game->boatPoint(), Vec2(400, 600));
    EXPECT_EQ(hook().pivot(), Vec2(kPivotX, kPivotY));
    EXPECT_EQ(game->throwPoint(), Vec2(258, 759));
    EXPECT_FLOAT_EQ(hook().restY(), kRestY);
    EXPECT_EQ(hook().hookPosition(), Vec2(kPivotX, kRestY));
    EXPECT_EQ(game->getBonusTime(), 420);
    EXPECT_EQ(game->getShellTime(), 240);
    EXPECT_EQ(game->getBubbleTime(), 180);
    EXPECT_EQ(countNodes<MiniGameCountDownLayer>(scene), 1);
    EXPECT_TRUE(fish().empty());

    step(200);
    EXPECT_EQ(hook().angle(), 0) << "the hook waits under the count-down";
    EXPECT_EQ(game->getPlay().topBar()->getClockLabel() != nullptr, true);
}

// The rolls for speed give 2 for a 10 and 1 for a 0. The left swimmer starts at 640 + 80 + 0.5 x
// 80 = 760, the right one at -80, a full width outside the edge.
TEST_F(FishingTest, TheFirstFiveFishStartOffTheEdgesTheySwimFrom) {
    // A left swimmer at speed 2 and offset 0.5 widths, a right one at speed 1 and no offset.
    std::vector<double> draws = joined({4, 2, 10, 200, 5}, {12, 7, 0, 300, 0});
    for (int i = 0; i < 3; ++i) draws = joined(draws, {1, 9, 0, 96, 5});
    build(15, 8, 6, draws);
    step(kCountDownFrames);  // goStart, and one step of each fish in the next frame
    ASSERT_EQ(fish().size(), 5u);
    FishTag* left = fish()[0];
    FishTag* right = fish()[1];
    EXPECT_EQ(left->getKind(), 4);
    EXPECT_FLOAT_EQ(left->getSpeed(), -2);
    EXPECT_FALSE(left->isFlippedX());
    EXPECT_EQ(left->getAnchorPoint(), Vec2(0.3f, 0.5f));
    EXPECT_EQ(right->getKind(), 12);
    EXPECT_FLOAT_EQ(right->getSpeed(), 1);
    EXPECT_TRUE(right->isFlippedX()) << "a fish swimming right is mirrored";
    // The fish have moved one time fewer than the clock has counted. At frame 2, for example, that
    // is one step, which puts the left fish at 758 and the right one at -79.
    const float steps = static_cast<float>(game->getPlay().clock().frameCount() - 1);
    EXPECT_FLOAT_EQ(left->getPositionX(), 760 - 2 * steps);
    EXPECT_FLOAT_EQ(right->getPositionX(), -80 + steps);
    EXPECT_FLOAT_EQ(left->getPositionY(), 200);
    EXPECT_FALSE(left->isBonus());
}

TEST_F(FishingTest, TheHookSwingsSixtyDegreesEachWayInFourSeconds) {
    buildAndStart();
    // The swing starts from 0 with the clock and gains one degree a frame, so early in the play
    // the angle equals the frame count.
    const int start = game->getPlay().clock().frameCount();
    EXPECT_EQ(hook().angle(), static_cast<float>(start));
    float highest = 0, lowest = 0;
    // One period is 60 frames up to 60 degrees, 120 down to -60 and 60 back to 0. Sampling all 240
    // must therefore meet both extremes, wherever in the swing it begins.
    for (int i = 0; i < 240; ++i) {
        step();
        highest = std::max(highest, hook().angle());
        lowest = std::min(lowest, hook().angle());
    }
    EXPECT_EQ(highest, 60);
    EXPECT_EQ(lowest, -60);
    EXPECT_EQ(hook().angle(), static_cast<float>(start)) << "a whole swing takes 240 frames";
    // The hook hangs at the end of the line, clockwise: a positive angle swings it left.
    const Vec2 expected = Vec2(kPivotX, kPivotY) + hookOffset(250, hook().angle());
    EXPECT_NEAR(hook().hookPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(hook().hookPosition().y, expected.y, 1e-3);
    EXPECT_LT(hook().hookPosition().x, kPivotX);
}

TEST_F(FishingTest, ACastRunsToTheEdgeAndReelsBackSilentlyToTheSwingItLeft) {
    buildAndStart();
    cast();
    ASSERT_EQ(hook().state(), FishingHook::Casting);
    // The cast comes within the first 60 frames of play, while the angle is still rising, so that
    // is the direction the hook must take up again.
    EXPECT_EQ(hook().swingBeforeCast(), FishingHook::SwingingUp);
    const float angle = hook().angle();
    const float scale = hook().lineScale();
    // This tap also lasts two frames, in which the line keeps growing while the angle stays
    // frozen.
    cast();  // a touch while the hook is out does nothing
    EXPECT_EQ(hook().state(), FishingHook::Casting);
    EXPECT_EQ(hook().angle(), angle);
    EXPECT_GT(hook().lineScale(), scale);

    ASSERT_TRUE(stepUntil([&] { return hook().state() == FishingHook::Reeling; }, 100));
    EXPECT_LT(hook().hookPosition().y, 0.0f) << "it left the screen at the bottom";
    EXPECT_EQ(reelPlays(), 0);
    ASSERT_TRUE(stepUntil([&] { return !hook().isOut(); }, 100));
    EXPECT_EQ(hook().state(), FishingHook::SwingingUp);
    EXPECT_FLOAT_EQ(hook().reelSpeed(), 1);
    EXPECT_FALSE(hook().hasCatch());
    EXPECT_EQ(reelPlays(), 0) << "an empty hook reels in without the reel sound";
    // At rest the line is 250 / 10 = 25 picture heights long. The bound of 24 leaves room for a
    // last reel step that goes a little past that.
    EXPECT_GE(hook().lineScale(), 24.0f);
    EXPECT_EQ(game->getPlay().score(), 0);
}

TEST_F(FishingTest, ACatchFollowsTheHookThenFliesIntoTheBoatForItsPoints) {
    struct Case {
        int kind;
        float reelSpeed;
        int points;
        const char* sign;
    };
    for (const Case& c : {Case{3, 1.0f, 2, "j2.png"}, Case{9, 0.5f, 5, "j5.png"}}) {
        SCOPED_TRACE(c.kind);
        // Each kind gets a play of its own, because the wait for a score above 0 only works when
        // the score starts at 0. The TearDown at the end of the loop body closes that play.
        SetUp();
        buildAndStart(15, 8, 6, firstFish({double(c.kind), 9, 0, 96, 5}));
        FishTag* target = fish()[0];
        // At speed 0 the fish stays where the next line puts it; otherwise it would swim out of
        // the hook's path.
        target->swim(0);
        // The path follows the angle the hook has now, so this has to come right before the cast
        // freezes it. The fish sits 10 x (25 + 10) = 350 points from the pivot.
        putOnTheCastPath(target);
        cast();
        ASSERT_TRUE(stepUntil([&] { return target->getCatchState() == FishTag::Hooked; }, 30));
        EXPECT_EQ(hook().state(), FishingHook::Reeling);
        EXPECT_TRUE(hook().hasCatch());
        EXPECT_FLOAT_EQ(hook().reelSpeed(), c.reelSpeed);
        EXPECT_TRUE(reelPlaying());
        // This fish swam right and was mirrored. Unmirrored, the picture faces left, and a quarter
        // turn clockwise on top of the line's angle points its head up the line.
        EXPECT_FALSE(target->isFlippedX());
        EXPECT_FLOAT_EQ(target->getRotation(), hook().angle() + 90);

        step();
        EXPECT_EQ(target->getPosition(), hook().hookPosition() - Vec2(0, 30)) << "it hangs below the hook";
        ASSERT_TRUE(stepUntil([&] { return target->getCatchState() == FishTag::Flying; }, 100));
        EXPECT_FALSE(reelPlaying()) << "the reel sound ends with the reel";
        EXPECT_FLOAT_EQ(target->getRotation(), 0);
        // Landing takes the fish out of the scene, and the checks below still read it.
        engine::RefPtr<FishTag> keep(target);
        ASSERT_TRUE(stepUntil([&] { return game->getPlay().score() > 0; }, 130));
        EXPECT_EQ(game->getPlay().score(), c.points);
        EXPECT_EQ(target->getParent(), nullptr);
        EXPECT_EQ(fish().size(), 5u) << "a new fish took its place";
        EXPECT_EQ(effectsPlayed().back(), "WhackBoo_normal.mp3");
        bool signShown = false;
        // The points sign has no accessor, so it is recognised as a sprite on the overlay layer
        // placed exactly at the boat point.
        for (engine::Node* n : game->getChildren()) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            signShown = signShown || (s && s->getLocalZOrder() == kOverlayZ && s->getPosition() == game->boatPoint());
        }
        EXPECT_TRUE(signShown);
        // The last reference to the fish is dropped before the engine it belongs to is torn down.
        keep = nullptr;
        TearDown();
    }
}

TEST_F(FishingTest, ABonusFishSwimsFastAndGivesFiveSecondsBack) {
    buildAndStart(5);
    step(300);  // the bonus counter passes 300 frames
    ASSERT_GT(game->getBonusCounter(), game->getBonusTime());
    // The first five values are the fish itself, and the final 10 is the next bonus time in
    // seconds, seen below as 600 frames. The fish is added by hand because none of the quiet ones
    // has swum off yet.
    engine::Random::queue(joined({6, 9, 0, 300, 0}, {12, 10}));
    game->addOneFishToScene();
    FishTag* bonus = fish().back();
    EXPECT_TRUE(bonus->isBonus());
    EXPECT_EQ(bonus->getKind(), 6) << "it keeps the kind it was drawn with";
    EXPECT_FLOAT_EQ(bonus->getSpeed(), 4.2f);
    EXPECT_EQ(game->getBonusCounter(), 0);
    EXPECT_EQ(game->getBonusTime(), 600);
    EXPECT_GT(bonus->getNumberOfRunningActions(), 0u) << "its frames play";

    bonus->swim(0);
    // Waiting must come before the fish is placed, as the swing changes the angle the path is
    // worked from.
    waitForSteepLineToPass();
    putOnTheCastPath(bonus);
    cast();
    int frames = 0;
    const int before = game->getPlay().clock().frameCount();
    // The frames are counted here because the clock check needs their exact number: the clock must
    // have moved by that many, less the frames the bonus gives back.
    while (bonus->getCatchState() != FishTag::Hooked && frames < 30) {
        step();
        ++frames;
    }
    ASSERT_EQ(bonus->getCatchState(), FishTag::Hooked);
    EXPECT_EQ(game->getPlay().clock().frameCount(), before + frames - kBonusFramesBack);
    EXPECT_EQ(bonus->getNumberOfRunningActions(), 0u) << "its animation stops";
    EXPECT_FLOAT_EQ(hook().reelSpeed(), 0.5f);
}

TEST_F(FishingTest, AShellCanBeHookedOnlyOnceItHasOpened) {
    buildAndStart(15, 3);
    engine::Random::queue({8, 5, 0.5, 4});  // next shell time, x share, y share, lifetime
    ASSERT_TRUE(stepUntil([&] { return !shells().empty(); }, 200));
    ShellTag* shell = shells()[0];
    EXPECT_EQ(game->getShells(), 1);
    EXPECT_EQ(shell->getPosition(), Vec2(320, 73));
    EXPECT_EQ(shell->getLifetime(), 240);
    EXPECT_LT(shell->getOpacity(), 255) << "it fades in";

    // The shell lies 10 x (25 + 5) = 300 points down the line, so the outgoing hook is certain to
    // cross it while it is still closed.
    putOnTheCastPath(shell, 5);  // the hook passes it on the way out
    cast();
    ASSERT_TRUE(stepUntil([&] { return hook().state() == FishingHook::Reeling; }, 100));
    ASSERT_TRUE(stepUntil([&] { return !hook().isOut(); }, 100));
    EXPECT_EQ(shell->getState(), ShellTag::Lying) << "a closed shell is not caught";
    // This shows that the whole cast fell within the 90 frames before opening. Without it, a shell
    // left lying would prove nothing about closed shells.
    EXPECT_LT(shell->getAge(), 90);

    ASSERT_TRUE(stepUntil([&] { return shell->getAge() >= 90; }, 100));
    EXPECT_EQ(shell->getOpacity(), 255);
    // The angle stays beyond 5 degrees for about 110 frames at a time, so the shell is at most
    // some 200 frames old at the next cast, still under its lifetime of 240.
    waitForSteepLineToPass();
    putOnTheCastPath(shell);
    cast();
    ASSERT_TRUE(stepUntil([&] { return shell->getState() == ShellTag::Hooked; }, 30));
    EXPECT_FLOAT_EQ(hook().reelSpeed(), 1);
    ASSERT_TRUE(stepUntil([&] { return game->getPlay().score() > 0; }, 300));
    EXPECT_EQ(game->getPlay().score(), kShellPoints);
    EXPECT_EQ(game->getShells(), 0);
    EXPECT_TRUE(shells().empty());
}

TEST_F(FishingTest, AtMostTwoShellsLieAndAnUncaughtShellFadesAway) {
    buildAndStart(15, 3);
    // The first shell (3 s to the next, lifetime 6 s), the bubbles due at 6 s (one bubble), then
    // the second shell.
    engine::Random::queue({3, 2, 0, 6, 6, 1, 5, 5, 30, 0, 3, 8, 1, 6});
    // The first shell comes at about frame 180 and the second three seconds later, near 360, so
    // 400 frames are enough.
    ASSERT_TRUE(stepUntil([&] { return game->getShells() == 2; }, 400));
    ShellTag* first = shells()[0];
    engine::RefPtr<ShellTag> keep(first);
    ASSERT_TRUE(stepUntil([&] { return first->getState() == ShellTag::Fading; }, 200));
    // Stopping at 89 frames and then taking one more fixes the length of the fade to the frame.
    step(89);
    EXPECT_EQ(game->getShells(), 2) << "no third shell while two lie, though one is due";
    EXPECT_NE(first->getParent(), nullptr);
    step();
    EXPECT_EQ(first->getParent(), nullptr) << "gone 90 frames after it began to fade";
    // A third shell is already due and may take the free place in the same frame, so the count can
    // be 1 or 2 but must still match the nodes in the scene.
    EXPECT_LE(game->getShells(), 2);
    EXPECT_EQ(static_cast<int>(shells().size()), game->getShells());
}

TEST_F(FishingTest, TheReelSoundRepeatsEveryTwoSecondsAndComesBackAfterAPause) {
    buildAndStart();
    cast();
    // A reel speed of 0 leaves the line where it is, so the hook stays out with a catch and the
    // sound has to go on repeating.
    hook().takeCatch(0.0f);  // a catch that never comes in
    game->playSoundLagan();
    EXPECT_EQ(reelPlays(), 1);
    step(120);
    EXPECT_EQ(reelPlays(), 2);
    EXPECT_EQ(reelsPlaying(), 1) << "one reel at a time";

    game->getPlay().topBar()->Pause(nullptr);
    EXPECT_TRUE(game->getPlay().topBar()->isPausedFlag());
    step(30);
    EXPECT_FALSE(reelPlaying());
    // Taken while the game is paused, so the checks below count only sounds started after it
    // resumes.
    const int before = reelPlays();
    director()->popScene();  // the game runs again at once
    step();
    EXPECT_TRUE(game->isResumePending());
    EXPECT_EQ(reelPlays(), before);
    step();
    EXPECT_EQ(reelPlays(), before + 1) << "the reel starts again two frames after the game resumes";
    EXPECT_FALSE(game->getPlay().topBar()->isPausedFlag());
    EXPECT_FALSE(game->isResumePending());
}

TEST_F(FishingTest, ACatchInTheAirWhenTheClockEndsStillLandsAndScores) {
    buildAndStart();
    // Frame 2580 is 10 x 240 + 180, where the swing is at -60 degrees. A fish 350 points along
    // that line is near height 488, above the rest height of 413, so the reel ends almost at once
    // and the flight starts well before frame 2700.
    step(2580 - game->getPlay().clock().frameCount());
    FishTag* target = fish()[0];
    target->swim(0);
    putOnTheCastPath(target);
    cast();
    ASSERT_TRUE(stepUntil([&] { return target->getCatchState() == FishTag::Flying; }, 60));
    step(2700 - game->getPlay().clock().frameCount());
    EXPECT_EQ(game->getPlay().state(), 1);
    EXPECT_EQ(countNodes<MiniGameGameOver>(scene), 1);
    EXPECT_EQ(game->getPlay().score(), 0);
    // The play is over, but the fish in the air must still be moved by the frames that follow, or
    // its points would be lost.
    step(130);
    EXPECT_EQ(game->getPlay().score(), 2);
    EXPECT_EQ(game->getPlay().clock().frameCount(), 2700) << "the clock stands still";
    EXPECT_EQ(countNodes<MiniGameGameOver>(scene), 1);
}

TEST_F(FishingTest, AFishThatSwimsOffIsReplaced) {
    buildAndStart();
    FishTag* gone = fish()[0];
    engine::RefPtr<FishTag> keep(gone);
    // One step at speed 1 takes it to 801, just past the limit of 640 + 2 x 80 = 800.
    gone->setPositionX(800);  // more than two widths beyond the right edge after one more step
    step();
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_EQ(fish().size(), 5u);
}

TEST_F(FishingTest, BubblesRiseToTheirTopAndBurst) {
    buildAndStart(15, 8, 3);
    // Next bubble time, two bubbles: x share, scale, height above the top, rise.
    engine::Random::queue({6, 2, 4, 5, 30, 10, 8, 10, 100, 0});
    ASSERT_TRUE(stepUntil([&] { return !childrenOf<BubbleTag>(game).empty(); }, 200));
    auto bubbles = childrenOf<BubbleTag>(game);
    ASSERT_EQ(bubbles.size(), 2u);
    // The x share is in tenths of the screen width, 640 x 4 / 10 = 256, and the scale roll of 5
    // gives 0.5. The bubble starts its own height of 20 below the screen.
    EXPECT_EQ(bubbles[0]->getPosition(), Vec2(256, -20));
    EXPECT_FLOAT_EQ(bubbles[0]->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(bubbles[0]->getTop(), 600 - 30 - 20);
    EXPECT_FLOAT_EQ(bubbles[1]->getTop(), 600 - 100 - 20);
    EXPECT_EQ(bubbles[0]->getLocalZOrder(), kOverlayZ);
    step(30);
    EXPECT_FLOAT_EQ(bubbles[0]->getPositionY(), -20 + 60) << "60 points every half second";
    EXPECT_FLOAT_EQ(bubbles[1]->getPositionY(), -20 + 30);
    engine::RefPtr<BubbleTag> keep(bubbles[1]);
    // The second bubble climbs from -20 to its top at 480, which is 500 points at 30 every 30
    // frames. That takes about 500 frames, inside the limit of 600.
    ASSERT_TRUE(stepUntil([&] { return keep->getState() == BubbleTag::Bursting; }, 600));
    step(60);
    EXPECT_EQ(keep->getParent(), nullptr);
}
