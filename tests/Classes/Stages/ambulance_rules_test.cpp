// The ambulance stage's rules, one behaviour at a time: the road and its fade, misses, the turns
// and the held pose, the video lock, the drip pop-up, the monitor traces and the readout.
#include "scenario/Stages/AmbulanceRide.h"

#include <cstdlib>

#include "AppFrame/KLImageLabelSprite.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ProgressTimer.h"

using namespace engine;

namespace {

// Drives the ambulance stage frame by frame and checks one rule in each test. The gate is opened
// once the base fixture is ready, so a test starts with ride(), which yields the probe, and moves
// on with goInside(), drops and stepped frames. Later tools depend on earlier ones, which is why
// some tests first care for the respirator before they touch the drip. The sound tests read the
// shared audio event log and clear it just before the span they measure.
class AmbulanceRules : public AmbulanceRide {
protected:
    void SetUp() override {
        AmbulanceRide::SetUp();
        openGate();
    }
    // Counts the beeps logged since the last clearEvents, so a test must clear the log first or it
    // also counts the start-up sounds.
    static int beeps() {
        int n = 0;
        for (const auto& e : AudioEngine::getInstance().events())
            n += e.kind == AudioEngine::EventKind::PlayEffect && e.file == Stage::kBeep;
        return n;
    }
    // Time of the mother's animation on track 0; two equal values with frames stepped in between
    // show that she is held.
    double motherTime() const { return stage()->getMother()->getCurrent(0)->time(); }
};

// Each pair of strips closes the view as long as their positions differ by no more than one strip
// width; a larger difference would leave a visible hole.
TEST_F(AmbulanceRules, TheStripsWrapWithoutAGapAndScrollOnBehindTheInterior) {
    Probe s = ride();
    const float W = 640;
    Sprite* lower = s->getLowerStrip(0);
    Sprite* upper = s->getUpperStrip(0);
    const float upperWidth = upper->getContentSize().width;
    for (int frame = 0; frame < 4 * kSecond; ++frame) {
        harness.step();
        // The check runs after each single frame, because a gap at the wrap could close again
        // before a coarser check saw it.
        float gap = std::abs(s->getLowerStrip(1)->getPositionX() - lower->getPositionX());
        ASSERT_LE(gap, W) << "lower strips part at frame " << frame;
        ASSERT_GT(lower->getPositionX(), -W);
        ASSERT_GT(upper->getPositionX(), -upperWidth);
        ASSERT_LE(std::abs(s->getUpperStrip(1)->getPositionX() - upper->getPositionX()), upperWidth);
    }
    goInside();
    // The strips keep moving once the interior is shown, so one frame is enough to change the
    // position.
    float x = lower->getPositionX();
    harness.step();
    EXPECT_NE(x, lower->getPositionX());
}

TEST_F(AmbulanceRules, TheFadeTakesNoTapAndTheCarGoesWithItsWheels) {
    // Without this the cloth could count as unlocked and the badge expected below would be
    // missing.
    harness.settings().setBoolForKey(Stage::kClothUnlockKey, false);
    Probe s = ride();
    ASSERT_TRUE(s->getCar() && s->getFinger());
    harness.tapAt(Vec2(320, 300));
    EXPECT_FALSE(s->isOnRoad());
    EXPECT_EQ(nullptr, s->getFinger());
    harness.step(15);  // past the middle of the fade: the tray stands, the badge too
    ASSERT_TRUE(s->getLockBadge());
    EXPECT_EQ(nullptr, s->getCar());
    EXPECT_FALSE(s->isInside());
    // The same tap is made twice: during the second half of the fade it asks for no video, and
    // once inside it asks for one.
    harness.tapNode(s->getTool(Stage::kClothTag));
    EXPECT_EQ(0, calls.count("loadRewardedVideo"));
    ASSERT_TRUE(waitFor([&] { return s->isInside(); }, kSecond));
    harness.tapNode(s->getTool(Stage::kClothTag));
    EXPECT_EQ(1, calls.count("loadRewardedVideo"));
}

// After a miss the tool must be back at rest, still usable and still, which the last drop confirms
// by using it.
TEST_F(AmbulanceRules, AMissSlidesHomeAndLeavesTheToolDraggableWithoutThePulse) {
    Probe s = ride();
    goInside();
    KLTouchableSprite* respirator = s->getTool(Stage::kRespiratorTag);
    Vec2 home = respirator->getPosition();
    dragAway(respirator);
    EXPECT_FALSE(s->getTargetArrow()->isVisible());
    // One frame more than the slide lasts, so the final position has been set before it is
    // compared.
    harness.step(framesFor(Stage::kHomeSeconds) + 1);
    EXPECT_EQ(home, respirator->getPosition());
    EXPECT_TRUE(respirator->isTouchEnabled());
    // Zero actions means both that the slide has finished and that no pulse was started again.
    EXPECT_EQ(0u, respirator->getNumberOfRunningActions());
    EXPECT_FALSE(s->isBusy());
    drop(Stage::kRespiratorTag);
}

// The respirator takes two drops. The first turns the mother in two steps and leaves her halted in
// phase 2; the second brings phase 1 and turn count 0 back and starts the resting loop.
TEST_F(AmbulanceRules, TheFirstDropTurnsTheMotherUnderTheBlackAndHaltsHerForTheSecond) {
    Probe s = ride();
    goInside();
    drop(Stage::kRespiratorTag);
    EXPECT_EQ(1, s->getPhase());
    EXPECT_EQ("JHC_1_huxiji_1", s->getMother()->getCurrent(0)->animationName());
    // Phase 2 arrives with the first turn, while the stage is still busy; the second turn is
    // counted by the time it accepts touches again.
    ASSERT_TRUE(waitFor([&] { return s->getPhase() == 2; }, 2 * kSecond));
    EXPECT_EQ(1, s->getTurnCount());
    ASSERT_TRUE(waitFor([&] { return !s->isBusy(); }, 2 * kSecond));
    EXPECT_EQ(2, s->getTurnCount());
    EXPECT_TRUE(s->getMother()->isPausedByGame());

    // Held across a visit to another screen: the pause is the stage's, not the scene's.
    double held = motherTime();
    harness.director()->pushScene(Scene::create());
    harness.step(5);
    harness.director()->popScene();
    harness.step(kSecond);
    // Exact equality is intended: 65 stepped frames have passed, and even one frame of play would
    // change the time.
    EXPECT_DOUBLE_EQ(held, motherTime());

    // The second drag shows the arrow upright.
    KLTouchableSprite* respirator = s->getTool(Stage::kRespiratorTag);
    touch(worldCentre(respirator), TouchPhase::Began);
    EXPECT_FLOAT_EQ(0, s->getTargetArrow()->getRotation());
    touch(worldCentre(respirator), TouchPhase::Ended);
    // Lets the released tool slide home, so that the drop below starts from its resting place.
    harness.step(framesFor(Stage::kHomeSeconds) + 1);

    drop(Stage::kRespiratorTag);
    ASSERT_TRUE(waitFor([&] { return s->isToolDone(Stage::kRespiratorTag); }, 3 * kSecond));
    EXPECT_EQ(1, s->getPhase());
    EXPECT_EQ(0, s->getTurnCount());
    EXPECT_EQ("JHC_1_huxiji_2", s->getMother()->getCurrent(0)->animationName());
    EXPECT_TRUE(s->getMother()->isPausedByGame()) << "the resting loop holds its first frame";
    ASSERT_TRUE(waitFor([&] { return due(Stage::kDripTag); }, kSecond));
    EXPECT_FALSE(s->getTool(Stage::kRespiratorTag)->isTouchEnabled());
    touch(worldCentre(s->getTool(Stage::kDripTag)), TouchPhase::Began);
    // The arrow turns with the due tool: upright at 0 for the respirator's second drag, -90 for
    // the drip.
    EXPECT_FLOAT_EQ(-90, s->getTargetArrow()->getRotation());
    touch(worldCentre(s->getTool(Stage::kDripTag)), TouchPhase::Ended);
}

TEST_F(AmbulanceRules, TheDripPopUpLocksTheGiftAndAMissLeavesItsToolDraggable) {
    Probe s = ride();
    goInside();
    careFor(Stage::kRespiratorTag);
    // Like the respirator, the drip needs two drops; the pop-up is awaited only after the second.
    drop(Stage::kDripTag);
    drop(Stage::kDripTag);
    ASSERT_TRUE(waitFor([&] { return s->isPopUpOpen(); }));
    EXPECT_FALSE(s->getGiftItem()->isEnabled());
    EXPECT_TRUE(s->getMother()->isPausedByGame());
    ASSERT_TRUE(waitFor([&] { return popUpDue(Stage::kSwabTag); }));
    KLTouchableSprite* swab = s->getPopUpTool(Stage::kSwabTag);
    Vec2 home = swab->getPosition();
    dragAway(swab);
    harness.step(framesFor(Stage::kHomeSeconds) + 1);
    EXPECT_EQ(home, swab->getPosition());
    EXPECT_TRUE(swab->isTouchEnabled());
    EXPECT_EQ(0u, swab->getNumberOfRunningActions());
    // The needle waits for the swab, so a missed swab must not free it early.
    EXPECT_FALSE(s->getPopUpTool(Stage::kNeedleTag)->isTouchEnabled());
    // Plays the pop-up to its end, after which the gift button and the mother's animation must
    // both have resumed.
    workDripPopUp();
    EXPECT_TRUE(s->getGiftItem()->isEnabled());
    EXPECT_EQ(nullptr, s->getPopUpBoard());
    EXPECT_FALSE(s->getMother()->isPausedByGame());
    ASSERT_TRUE(waitFor([&] { return s->isToolDone(Stage::kDripTag); }, 2 * kSecond));
}

TEST_F(AmbulanceRules, TheVideoLockOpensOnlyInsideAndOnlyOnce) {
    Probe s = ride();
    // A completion that arrives on the road must not unlock the cloth, so the flag is still false
    // two frames later.
    harness.videoCompleted();
    harness.step(2);
    EXPECT_FALSE(harness.settings().getBoolForKey(Stage::kClothUnlockKey, false)) << "ignored on the road";
    goInside();
    ASSERT_TRUE(s->getLockBadge());

    // Unlocked before its turn: the badge goes, the cloth waits grey and the done button stays hidden.
    harness.videoCompleted();
    harness.step(2);
    EXPECT_TRUE(savedOnFile(Stage::kClothUnlockKey));
    EXPECT_EQ(nullptr, s->getLockBadge());
    // The unlock and the tool's turn are separate conditions: the badge goes at once, but the
    // cloth stays grey and fixed until the earlier tools are done.
    KLTouchableSprite* cloth = s->getTool(Stage::kClothTag);
    EXPECT_FALSE(cloth->isTouchEnabled());
    EXPECT_EQ(Color3B(50, 50, 50), cloth->getColor());
    EXPECT_FALSE(s->getDoneItem()->isVisible());

    // A later completion (another offer) changes nothing.
    harness.videoCompleted();
    harness.step(2);
    EXPECT_FALSE(cloth->isTouchEnabled());
    harness.tapNode(cloth);
    // With the badge gone, a tap on the cloth no longer asks for a video.
    EXPECT_EQ(0, calls.count("loadRewardedVideo"));
}

TEST_F(AmbulanceRules, AnEarlierUnlockMeansNoBadge) {
    harness.settings().setBoolForKey(Stage::kClothUnlockKey, true);
    Probe s = ride();
    goInside();
    EXPECT_EQ(nullptr, s->getLockBadge());
    EXPECT_EQ(nullptr, findIn<TOV_GoToMiniGameTipLayer>(s->getPopUpLayer())) << "gate 2 is open";
}

TEST_F(AmbulanceRules, TheTraceNeverPassesNinetyTwoAndBeepsAtEachRestart) {
    Probe s = ride();
    s->ShowXinTiao_01();
    // Lets the trace come up first; clearing the log afterwards keeps beeps from the start-up out
    // of the count.
    harness.step(framesFor(0.1) + 1);
    ProgressTimer* trace = s->getTrace(0);
    ASSERT_TRUE(trace);
    AudioEngine::getInstance().clearEvents();
    float highest = 0;
    // 4.8 s cover two cycles of 2.4 s, hence two beeps with one trace. The percentage is sampled
    // on each frame so that the peak cannot slip by.
    for (int frame = 0; frame < framesFor(4.8); ++frame) {
        harness.step();
        highest = std::max(highest, trace->getPercentage());
    }
    EXPECT_FLOAT_EQ(92, highest);
    EXPECT_EQ(2, beeps()) << "one beep per 2.4 s cycle";

    s->ShowXinTiao_02();
    harness.step(framesFor(0.1) + 1);
    ASSERT_TRUE(s->getTrace(1));
    AudioEngine::getInstance().clearEvents();
    harness.step(framesFor(4.8));
    // The first trace is still running, so two traces over two cycles give 2 x 2 = 4 beeps.
    EXPECT_EQ(4, beeps()) << "two traces, each with its own beep";
}

// One row of scripted random numbers and the readout they must end on.
struct ReadoutCase {
    // The first number is added to 94, so 2 starts at 96. A rise draw of 0.9 adds 0.4 and one of
    // 0.1 adds 0.3. Of the nudge draws, the first picks the direction (0.9 up, 0.1 down) and the
    // second the size (0.9 gives 0.2, 0.1 gives 0.1).
    std::vector<double> draws;  // lrand48 first, then the rises, then the two nudge draws
    const char* last;
};

// Rises go on while the value is below 98: in the fourth row 97.9 still gets another 0.4 and
// reaches 98.3, whereas 98.0 in the third row stops. The nudge then spreads the result between
// 97.8 and 98.5.
TEST_F(AmbulanceRules, TheReadoutCountsToAboutNinetyEightAndLeavesTheSideItCameFrom) {
    const ReadoutCase cases[] = {
        // 94, ten rises of 0.4 reach 98.0, nudged up by 0.2
        {{0, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}, "98.2"},
        // 96, seven rises of 0.3 reach 98.1, nudged down by 0.2
        {{2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.9}, "97.9"},
        // 94, ten rises of 0.4 reach 98.0 exactly, nudged down by 0.2: the lowest end
        {{0, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.1, 0.9}, "97.8"},
        // 94, thirteen rises of 0.3 and one of 0.4 reach 98.3, nudged up by 0.2: the highest end
        {{0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.9, 0.9, 0.9}, "98.5"},
        // 95, mixed rises reach 98.0, nudged up by 0.1
        {{1, 0.9, 0.9, 0.9, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.9, 0.1}, "98.1"},
    };
    for (const ReadoutCase& c : cases) {
        Probe s = ride();
        // Queued before the readout starts, because its starting value is the first number taken.
        Random::queue(c.draws);
        s->ShowTiwenji();
        Sprite* board = s->getThermometerBoard();
        ASSERT_TRUE(board);
        float start = board->getPositionX();
        EXPECT_LT(start, 0) << "phase 1 comes in from the left";
        harness.step(framesFor(0.2) + 1);
        // Half its own width from the left edge, so the board ends up flush with the screen.
        EXPECT_FLOAT_EQ(board->getContentSize().width / 2, board->getPositionX());
        ASSERT_TRUE(waitFor([&] { return s->getThermometerBoard() == nullptr; }, 5 * kSecond));
        char shown[16];
        // Formatting to one decimal hides the rounding error that repeated steps of 0.3 and 0.4
        // build up.
        std::snprintf(shown, sizeof shown, "%.1f", s->getTemperature());
        EXPECT_STREQ(c.last, shown);
        // An empty queue shows that the count used up the scripted draws; a leftover would mean it
        // took fewer rises than the row describes.
        EXPECT_EQ(0u, Random::queued());
        // Keeps numbers left by a failed row from steering the next one.
        Random::clearQueue();
    }
}

}  // namespace
