/*
 * Drives a skeleton node through whole frames and compares the text log of its listener calls with
 * the expected lines, then checks pausing, time scales, listeners that change tracks, slot edits
 * and loading failures. The fixture supplies the node and the helpers: step(n) runs n frames,
 * step() one, and take() hands over the lines logged so far and leaves the log empty. Many tests
 * therefore call take() before the interesting frame, to drop the start line. Frames move the node
 * once scheduleUpdate() has been called; advance() and update() move it by hand.
 */
#include "NodeFixture.h"

#include "engine/base/Log.h"

using engine::SkeletonAnimation;
using engine::skeleton::Event;
using engine::skeleton::TrackEntry;

namespace {

// The fixture's "oneshot" lasts 0.5 s with "photo" at 0.25 and "step" at 0.4; "walk" loops
// every 1 s with "step" 1 at 0 and "step" 2 at 0.5.
constexpr float kBothOneshotEvents = 0.45f;

TEST_F(SkeletonNodeTest, OneShotReportsEventsCompleteThenEndWithTheEntryStillCurrent) {
    node->scheduleUpdate();
    // The start line is logged inside setAnimation itself, before a frame has run.
    node->setAnimation(0, "oneshot", false);
    EXPECT_EQ(take(), V({"start 0 [oneshot]"}));
    // 40 frames are 0.67 s, past both events and the 0.5 s end. In "complete 1 0" the 1 is the
    // number of finished loops and the 0 is the track.
    step(40);
    EXPECT_EQ(take(),
              V({"event photo 0 0 [oneshot]", "event step 1 0 [oneshot]", "complete 1 0 [oneshot]", "end 0 [oneshot]"}));
    EXPECT_EQ(node->getCurrent(0), nullptr);
    step(10);
    EXPECT_TRUE(take().empty());
}

TEST_F(SkeletonNodeTest, ReplacingFromAFrameEndsTheOldEntryBeforeTheNewStarts) {
    node->scheduleUpdate();
    node->setAnimation(0, "walk", true);
    step(5);
    take();
    // Interval, repeat and delay of 0 run the callback once in the next frame, so the swap happens
    // in the middle of a frame and not between two of them.
    node->schedule([this](float) { node->setAnimation(0, "oneshot", false); }, 0, 0, 0, "swap");
    step();
    const V got = take();
    // Guards the begin() + 2 below. Lines after the first two are left unchecked, because the
    // order of end and start is what matters here.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(V(got.begin(), got.begin() + 2), V({"end 0 [walk]", "start 0 [oneshot]"}));
}

TEST_F(SkeletonNodeTest, LoopReportsItsEventsInOrderOnEveryLoop) {
    node->scheduleUpdate();
    node->setAnimation(0, "walk", true);
    step(140);  // 2.33 s
    // Time 1.0 is both the end of one loop and the key at 0 of the next, and "complete" must come
    // before that key's event. The run stops at 2.33 s, short of the third loop's key at 2.5 s.
    EXPECT_EQ(take(),
              V({"start 0 [walk]", "event step 1 0 [walk]", "event step 2 0 [walk]", "complete 1 0 [walk]",
                 "event step 1 0 [walk]", "event step 2 0 [walk]", "complete 2 0 [walk]", "event step 1 0 [walk]"}));
}

TEST_F(SkeletonNodeTest, ListenerThatChangesTheTrackDropsItsRemainingEvents) {
    node->scheduleUpdate();
    // 0.45 * 60 = 27, so one frame of 1/60 s moves the entry 0.45 s: past 0.25 and 0.4, but short
    // of the end at 0.5.
    node->setTimeScale(kBothOneshotEvents * 60);  // one frame passes both events
    node->setAnimation(0, "oneshot", false);
    node->setAnimation(1, "oneshot", false);
    onEvent = [this](int track, const Event& e) {
        if (track == 0 && e.name() == "photo") node->setAnimation(0, "walk", true);
    };
    take();
    step();
    // Track 0 loses its "step" because the entry that owned it was replaced during "photo". Track
    // 1 passes the same two keys in the same step and keeps both. The new walk has reported its
    // start but not its key at 0, which waits for a later step.
    EXPECT_EQ(take(), V({"event photo 0 0 [oneshot]", "end 0 [oneshot]", "start 0 [walk]", "event photo 0 1 [oneshot]",
                         "event step 1 1 [oneshot]"}));
}

TEST_F(SkeletonNodeTest, PauseFromAnEventListenerHoldsEverythingFromTheNextFrame) {
    node->scheduleUpdate();
    node->setTimeScale(kBothOneshotEvents * 60);
    TrackEntry* entry = node->setAnimation(0, "oneshot", false);
    onEvent = [this](int, const Event& e) {
        if (e.name() == "photo") node->pause();
    };
    take();
    step();
    // The step that paused still delivers what it had.
    EXPECT_EQ(take(), V({"event photo 0 0 [oneshot]", "event step 1 0 [oneshot]"}));
    // The entry stands at about 0.45 s here, 0.05 s before its end.
    const double heldAt = entry->time();
    step(30);
    EXPECT_TRUE(take().empty());
    EXPECT_DOUBLE_EQ(entry->time(), heldAt);

    // Back to normal speed, or the first resumed frame would jump another 0.45 s and finish the
    // animation. At scale 1 it reaches about 0.467 s and reports nothing.
    node->setTimeScale(1);
    node->resume();
    step();  // one normal frame, no time built up while paused
    EXPECT_NEAR(entry->time(), heldAt + kFrame, 1e-6);
    EXPECT_TRUE(take().empty());
    step(10);
    EXPECT_EQ(take(), V({"complete 1 0 [oneshot]", "end 0 [oneshot]"}));
}

TEST_F(SkeletonNodeTest, ExplicitPauseSurvivesBeingCoveredAndUncovered) {
    node->scheduleUpdate();
    TrackEntry* entry = node->setAnimation(0, "walk", true);
    step(3);
    node->pause();
    const double heldAt = entry->time();
    director()->pushScene(engine::Scene::create());
    step(5);
    // Uncovering the scene sets the node running again, but that must not lift a pause() made by
    // the game; resume() alone does that below.
    director()->popScene();
    step(30);
    EXPECT_TRUE(node->isRunning());
    EXPECT_TRUE(node->isPausedByGame());
    EXPECT_DOUBLE_EQ(entry->time(), heldAt);
    node->resume();
    step();
    EXPECT_NEAR(entry->time(), heldAt + kFrame, 1e-6);
}

TEST_F(SkeletonNodeTest, CoveredSceneHoldsTheSkeletonUntilUncovered) {
    node->scheduleUpdate();
    TrackEntry* entry = node->setAnimation(0, "walk", true);
    step(3);
    director()->pushScene(engine::Scene::create());
    step();  // the push shows at the end of this frame
    // Read after the frame that shows the push, since the entry may still move during that frame.
    const double before = entry->time();
    step(20);
    EXPECT_NEAR(entry->time(), before, 1e-6);
    director()->popScene();
    step(2);
    EXPECT_GT(entry->time(), before);
}

TEST_F(SkeletonNodeTest, UnscheduledNodeMovesOnlyWhenSteppedByHand) {
    TrackEntry* entry = node->setAnimation(0, "walk", true);
    take();
    step(30);
    // Without scheduleUpdate() 30 frames leave the entry at 0, and even its key at time 0 has not
    // fired.
    EXPECT_EQ(entry->time(), 0);
    EXPECT_TRUE(take().empty());
    node->advance(0);  // applies the first frame: the key at time 0 fires
    EXPECT_EQ(take(), V({"event step 1 0 [walk]"}));
    // Lands exactly on the key at 0.5, which shows that a key counts as passed when the time
    // reaches it.
    node->update(0.5f);
    EXPECT_EQ(take(), V({"event step 2 0 [walk]"}));
    EXPECT_NEAR(entry->time(), 0.5, 1e-6);
}

TEST_F(SkeletonNodeTest, StepByHandWorksOnAPausedNodeSoItsFirstFrameCanBeApplied) {
    // The pause holds back the scheduled update but not a direct advance(), so a node can be posed
    // while it stays paused.
    node->pause();
    node->scheduleUpdate();
    node->setAnimation(0, "walk", true);
    take();
    step(10);
    EXPECT_TRUE(take().empty());
    node->advance(0);
    EXPECT_EQ(take(), V({"event step 1 0 [walk]"}));
}

TEST_F(SkeletonNodeTest, NodeAndEntryTimeScalesMultiply) {
    node->scheduleUpdate();
    node->setTimeScale(0.5f);
    TrackEntry* entry = node->setAnimation(0, "walk", true);
    // One second of frames at node scale 0.5 gives 0.5 s of entry time.
    step(60);
    EXPECT_NEAR(entry->time(), 0.5, 1e-4);
    entry->timeScale = 0;  // frozen on its frame
    step(60);
    EXPECT_NEAR(entry->time(), 0.5, 1e-4);
    entry->timeScale = 4;
    // 30 frames are 0.5 s, times 0.5 for the node and 4 for the entry, which adds 1.0. The entry's
    // time reads 1.5 although walk lasts 1 s: it counts on through the loops and does not wrap.
    step(30);
    EXPECT_NEAR(entry->time(), 1.5, 1e-4);
}

TEST_F(SkeletonNodeTest, ListenerThatRemovesTheNodeIsSafe) {
    node->scheduleUpdate();
    node->setAnimation(0, "oneshot", false);
    onEvent = [this](int, const Event&) {
        node->removeFromParent();  // the scene held the only reference
        node->setAnimation(1, "walk", true);
    };
    take();
    // 20 frames are 0.33 s, enough for "photo" at 0.25 but not for "step" at 0.4, so the listener
    // runs once for the oneshot.
    step(20);
    const V got = take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "event photo 0 0 [oneshot]");
    // Still alive to the end of the frame, and no longer stepped after it.
    step(40);
    // The walk put on track 1 has keys at 0 and 0.5, so 40 more frames would log something if the
    // removed node were still being stepped.
    EXPECT_TRUE(take().empty());
}

TEST_F(SkeletonNodeTest, ReentrantListenersChainTracksAndClear) {
    node->scheduleUpdate();
    // A one-shot's complete starts the next one on its own track; its end sets another track;
    // clearing from a listener ends what was playing.
    node->setCompleteListener([this](int track, int) {
        // Logged before the track is changed, so the line carries the name of the entry that
        // completed. These listeners take the place of the fixture's, which is why the lines have
        // no loop count.
        record(node, "complete", track);
        if (track == 0 && node->getCurrent(0)->animationName() == "short") node->setAnimation(0, "oneshot", false);
    });
    node->setEndListener([this](int track) {
        record(node, "end", track);
        // During an end call getCurrent() still gives the outgoing entry, so replacing "short"
        // does not match here. The track test must stay first: later the walk ends on track 1
        // while track 0 is empty, and getCurrent(0) would be null.
        if (track == 0 && node->getCurrent(0)->animationName() == "oneshot") node->setAnimation(1, "walk", true);
    });
    node->setAnimation(0, "short", false);
    take();
    step(60);
    EXPECT_EQ(take(), V({"complete 0 [short]", "end 0 [short]", "start 0 [oneshot]", "event photo 0 0 [oneshot]",
                         "event step 1 0 [oneshot]", "complete 0 [oneshot]", "end 0 [oneshot]", "start 1 [walk]",
                         "event step 1 1 [walk]"}));
    // Clears from within the walk's event at 0.5. That reports the end at once, and the complete
    // that would have followed never comes.
    onEvent = [this](int, const Event&) { node->clearTracks(); };
    step(60);
    EXPECT_EQ(take(), V({"event step 2 1 [walk]", "end 1 [walk]"}));
    EXPECT_EQ(node->getCurrent(1), nullptr);
}

TEST_F(SkeletonNodeTest, PerEntryListenersRunBeforeTheStateWideOnesAndAllClearAtOnce) {
    node->scheduleUpdate();
    TrackEntry* entry = node->addAnimation(0, "oneshot", false);
    node->setEventListener(entry, [this](int t, const Event& e) { record(node, "own " + e.name(), t); });
    node->setEndListener(entry, [this](int t) { record(node, "own end", t); });
    take();
    step(20);
    EXPECT_EQ(take(), V({"own photo 0 [oneshot]", "event photo 0 0 [oneshot]"}));
    // Drops the entry's own listeners as well as the general ones. The next 20 frames pass "step"
    // at 0.4 and the end at 0.5 in silence.
    node->clearListeners();
    step(20);
    EXPECT_TRUE(take().empty());
    node->setEndListener(nullptr, [](int) {});
    EXPECT_TRUE(engine::Log::contains("null track entry"));
}

TEST_F(SkeletonNodeTest, BonesAreInNodeSpaceAndChildrenFollowTheNode) {
    node->setPosition(300, 400);
    node->setScale(2);
    engine::skeleton::Bone* spinner = node->findBone("spinner");
    ASSERT_TRUE(spinner);
    // Bone positions ignore the node's own position and scale. The conversion below applies them:
    // 300 + 2 * -100 = 100 across, and 400 + 2 * 0 = 400 up.
    EXPECT_FLOAT_EQ(spinner->worldX, -100);
    EXPECT_FLOAT_EQ(spinner->worldY, 0);
    const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(spinner->worldX, spinner->worldY));
    EXPECT_FLOAT_EQ(world.x, 100);
    EXPECT_FLOAT_EQ(world.y, 400);
    EXPECT_EQ(node->findBone("nope"), nullptr);
    EXPECT_EQ(node->findSlot("nope"), nullptr);
}

TEST_F(SkeletonNodeTest, SlotEditsAndSetupPose) {
    ASSERT_TRUE(node->setAttachment("hat", "hat_a"));
    EXPECT_EQ(node->findSlot("hat")->attachment()->name(), "hat_a");
    EXPECT_EQ(node->getAttachment("hat", "hat_b")->name(), "hat_b");
    EXPECT_EQ(node->getAttachment("hat", "missing"), nullptr);
    EXPECT_EQ(node->getAttachment("missing", "hat_a"), nullptr);
    EXPECT_FALSE(node->setAttachment("hat", "missing"));
    // An empty name empties the slot and counts as success, unlike an unknown name, which returns
    // false.
    ASSERT_TRUE(node->setAttachment("hat", ""));
    EXPECT_EQ(node->findSlot("hat")->attachment(), nullptr);

    node->findSlot("body")->setColor(engine::Color4F(1, 1, 1, 255));  // stages write 255 for opaque
    EXPECT_EQ(node->findSlot("body")->color().a, 1);
    node->findBone("spinner")->rotation = 90;
    node->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(node->findBone("spinner")->worldRotation, 0);
    node->setAttachment("body", "");
    node->setSlotsToSetupPose();
    EXPECT_EQ(node->findSlot("body")->attachment()->name(), "body");

    EXPECT_TRUE(node->setSkin("red"));
    EXPECT_FALSE(node->setSkin("nope"));
}

TEST_F(SkeletonNodeTest, UnknownAnimationIsLoggedAndChangesNothing) {
    TrackEntry* walk = node->setAnimation(0, "walk", true);
    take();
    EXPECT_EQ(node->setAnimation(0, "nope", false), nullptr);
    // The same pointer as before: a failed call must not end or restart what is playing.
    EXPECT_EQ(node->getCurrent(0), walk);
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(engine::Log::contains("nope"));
}

// One loading case: the two file names, relative to the data directory, and a text the log must
// hold after the attempt.
struct BadFiles {
    const char* json;
    const char* atlas;
    const char* logged;
};

TEST(SkeletonNodeLoading, BadFilesGiveNullWithALogLine) {
    engine::Log::setEcho(false);
    const std::string dir = std::string(TEST_DATA_DIR) + "/skeleton/";
    const BadFiles cases[] = {
        {"missing.json", "fixture.atlas", "missing.json"},
        {"fixture.json", "missing.atlas", "missing.atlas"},
        {"fixture.atlas", "fixture.atlas", "cannot load"},  // not JSON
    };
    for (const BadFiles& c : cases) {
        // Cleared for each case, so that a line logged by an earlier one cannot satisfy this
        // check.
        engine::Log::clear();
        EXPECT_EQ(SkeletonAnimation::createWithFile(dir + c.json, dir + c.atlas, 1), nullptr) << c.json;
        EXPECT_TRUE(engine::Log::contains(c.logged)) << c.json;
    }
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    engine::AutoreleasePool::instance().drain();
}

}  // namespace
