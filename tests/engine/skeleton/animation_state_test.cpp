/*
 * Drives a skeleton model through setAnimation, addAnimation and step, and compares the listener
 * calls, written as text, with the expected list. The listeners set up here pass through record,
 * which appends to calls, and take hands that list over and empties it, so an expectation covers
 * just the calls since the previous take. A test that puts its own onEnd or onComplete in place
 * has to call record itself to keep the log going. Changes made from inside an event go through
 * onEventHook instead, which leaves the recording listener as it is.
 */
#include "Fixture.h"

#include <string>
#include <vector>

using namespace engine::skeleton;

namespace {

// Records every listener call as text, with what the track held at that moment.
class StateTest : public fixture::SkeletonTest {
protected:
    void SetUp() override {
        fixture::SkeletonTest::SetUp();
        model = SkeletonModel::createWithData(data);
        ASSERT_TRUE(model);
        // This reference lasts until TearDown, so the model outlives a pool drain in the middle of
        // a test, as in ReplacedHandleStaysSafeToCompare.
        model->retain();
        AnimationState& s = model->state();
        s.onStart = [this](int t) { record("start", t); };
        s.onEnd = [this](int t) { record("end", t); };
        s.onComplete = [this](int t, int loops) { record("complete " + std::to_string(loops), t); };
        s.onEvent = [this](int t, const Event& e) {
            // The text is name, number and string with a space after each, then the track. An
            // event without a string therefore shows two spaces in a row, as in "event photo 0  0
            // [oneshot]".
            record("event " + e.name() + " " + std::to_string(e.intValue) + " " + e.stringValue, t);
            // The hook runs after the event is recorded, so the event's own line comes before
            // those set off by whatever the hook changes.
            if (onEventHook) onEventHook(t, e);
        };
    }
    void TearDown() override {
        model->release();
        fixture::SkeletonTest::TearDown();
    }
    // The track is looked up at the moment of the call, so the name in brackets tells whether a
    // switch had already happened: "end 0 [walk]" means walk was still current while its end was
    // reported. An empty track shows as "-".
    void record(const std::string& what, int track) {
        TrackEntry* cur = model->getCurrent(track);
        calls.push_back(what + " " + std::to_string(track) + " [" + (cur ? cur->animationName() : "-") + "]");
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // Swapping with a fresh list empties calls in the same move, so no line is seen by two
        // expectations.
        out.swap(calls);
        return out;
    }
    using V = std::vector<std::string>;
    SkeletonModel* model = nullptr;
    std::vector<std::string> calls;
    std::function<void(int, const Event&)> onEventHook;
};

TEST_F(StateTest, OneShotReportsEventsThenCompleteThenEndWhileStillCurrent) {
    model->setAnimation(0, "oneshot", false);
    EXPECT_EQ(take(), V({"start 0 [oneshot]"}));
    model->step(0.3f);
    EXPECT_EQ(take(), V({"event photo 0  0 [oneshot]"}));
    model->step(0.3f);
    // The second step goes from 0.3 to 0.6 and passes the end of the animation. The end line still
    // names the one-shot, so the track is emptied after the end listener has run, and getCurrent
    // gives null once step returns.
    EXPECT_EQ(take(), V({"event step 1 left 0 [oneshot]", "complete 1 0 [oneshot]", "end 0 [oneshot]"}));
    EXPECT_EQ(model->getCurrent(0), nullptr);
    model->step(0.3f);
    EXPECT_TRUE(take().empty());
}

TEST_F(StateTest, ReplacingEndsTheOldEntryBeforeTheNewStarts) {
    model->setAnimation(0, "walk", true);
    take();
    model->setAnimation(0, "oneshot", false);
    // The bracketed names prove the order: walk is still on the track while its end is reported,
    // and the one-shot is already there when its start is.
    EXPECT_EQ(take(), V({"end 0 [walk]", "start 0 [oneshot]"}));
}

TEST_F(StateTest, LoopingEntryReportsEventsInOrderOnEveryLoop) {
    model->setAnimation(0, "walk", true);
    take();
    model->step(0);  // the key at time 0 fires on the first step
    EXPECT_EQ(take(), V({"event step 1 left 0 [walk]"}));
    model->step(0.6f);
    EXPECT_EQ(take(), V({"event step 2 right 0 [walk]"}));
    model->step(2.5f);  // 0.6 -> 3.1: three loop ends inside one step
    // Walk lasts 1 s, so the loop ends lie at 1, 2 and 3. Each complete comes before the time 0
    // key of the loop that follows it. The last loop gets only 0.1 s, which is too short to reach
    // the second key.
    EXPECT_EQ(take(), V({"complete 1 0 [walk]", "event step 1 left 0 [walk]", "event step 2 right 0 [walk]",
                         "complete 2 0 [walk]", "event step 1 left 0 [walk]", "event step 2 right 0 [walk]",
                         "complete 3 0 [walk]", "event step 1 left 0 [walk]"}));
}

TEST_F(StateTest, ListenerChangingTheTrackDropsTheRestOfItsStep) {
    model->setAnimation(0, "oneshot", false);
    model->setAnimation(1, "walk", true);
    take();
    onEventHook = [this](int track, const Event& e) {
        if (track == 0 && e.name() == "photo") model->setAnimation(0, "short", false);
    };
    model->step(0.6f);  // would pass photo, step, complete and end of the one-shot
    // The new entry gets nothing of the step that was under way: "short" lasts 0.2 s and would
    // have completed if the remaining time had been passed on to it. Track 1 is still advanced by
    // the full 0.6 s.
    EXPECT_EQ(take(), V({"event photo 0  0 [oneshot]", "end 0 [oneshot]", "start 0 [short]",
                         "event step 1 left 1 [walk]", "event step 2 right 1 [walk]"}));
    EXPECT_EQ(model->getCurrent(0)->animationName(), "short");
}

TEST_F(StateTest, CompleteListenerMayReplaceItsOwnTrack) {
    model->state().onComplete = [this](int track, int loops) {
        record("complete " + std::to_string(loops), track);
        // The check on the name limits the switch to "short"; without it, every completed loop of
        // walk would start walk anew.
        if (model->getCurrent(track)->animationName() == "short") model->setAnimation(track, "walk", true);
    };
    model->setAnimation(0, "short", false);
    take();
    model->step(0.25f);
    // One end for the one-shot, not a second one from its play-out.
    EXPECT_EQ(take(), V({"complete 1 0 [short]", "end 0 [short]", "start 0 [walk]"}));
    // The 0.05 s left over from the previous step was not given to walk, so its time 0 key fires
    // only now.
    model->step(0.1f);
    EXPECT_EQ(take(), V({"event step 1 left 0 [walk]"}));
}

TEST_F(StateTest, EndListenerMayStartAnimationsOnItsOwnAndOtherTracks) {
    model->state().onEnd = [this](int track) {
        record("end", track);
        if (track == 0) {
            // Track 1 is empty, so this logs a start and no end. Track 0 still holds "short" at
            // this point, yet replacing it from its own end listener must not report that end
            // again, which would call this listener a second time.
            model->setAnimation(1, "walk", true);
            model->setAnimation(0, "walk", true);
        }
    };
    model->setAnimation(0, "short", false);
    take();
    model->step(0.3f);
    EXPECT_EQ(take(), V({"complete 1 0 [short]", "end 0 [short]", "start 1 [walk]", "start 0 [walk]"}));
    ASSERT_TRUE(model->getCurrent(0));
    EXPECT_EQ(model->getCurrent(0)->animationName(), "walk");
    EXPECT_EQ(model->getCurrent(1)->animationName(), "walk");
}

TEST_F(StateTest, ClearingEveryTrackFromAListenerEndsEachAndDropsTheRest) {
    model->setAnimation(0, "walk", true);
    model->setAnimation(1, "oneshot", false);
    take();
    onEventHook = [this](int track, const Event& e) {
        if (track == 1 && e.name() == "photo") model->clearTracks();
    };
    model->step(0.5f);
    // Track 0 is advanced first, so walk has reported both its events before the one-shot's event
    // clears everything. After the clear, the ends follow in track order and nothing else of the
    // one-shot is reported.
    EXPECT_EQ(take(), V({"event step 1 left 0 [walk]", "event step 2 right 0 [walk]", "event photo 0  1 [oneshot]",
                         "end 0 [walk]", "end 1 [oneshot]"}));
    EXPECT_EQ(model->getCurrent(0), nullptr);
    EXPECT_EQ(model->getCurrent(1), nullptr);
}

TEST_F(StateTest, EntrySetFromAnEndDuringClearingStays) {
    model->setAnimation(0, "walk", true);
    model->state().onEnd = [this](int track) {
        record("end", track);
        // Only walk's end starts something new, so an end of "short" would show up in the log
        // without setting it again. The expected list has no such end: clearing a track leaves
        // alone what its end listener has just put there.
        if (model->getCurrent(track)->animationName() == "walk") model->setAnimation(track, "short", false);
    };
    take();
    model->clearTracks();
    EXPECT_EQ(take(), V({"end 0 [walk]", "start 0 [short]"}));
    ASSERT_TRUE(model->getCurrent(0));
    EXPECT_EQ(model->getCurrent(0)->animationName(), "short");
}

TEST_F(StateTest, UnknownAnimationIsLoggedAndChangesNothing) {
    TrackEntry* walk = model->setAnimation(0, "walk", true);
    take();
    EXPECT_EQ(model->setAnimation(0, "nope", false), nullptr);
    EXPECT_EQ(model->addAnimation(0, "nope", false, 0), nullptr);
    // One log line for each of the two refused calls. The entry that was playing stays current and
    // no listener is called.
    EXPECT_EQ(engine::Log::count("nope"), 2);
    EXPECT_EQ(model->getCurrent(0), walk);
    EXPECT_TRUE(take().empty());
}

TEST_F(StateTest, ReplacedHandleStaysSafeToCompare) {
    // This reference is what allows walk to be read after the drain below. The raw pointer to the
    // one-shot has none, so it is kept but never followed.
    engine::RefPtr<TrackEntry> walk(model->setAnimation(0, "walk", true));
    TrackEntry* raw = model->setAnimation(0, "oneshot", false);
    model->setAnimation(0, "short", false);  // the raw one-shot handle is retired too
    engine::AutoreleasePool::instance().drain();
    EXPECT_NE(model->getCurrent(0), walk.get());
    EXPECT_TRUE(walk->hasEnded());
    EXPECT_EQ(walk->animationName(), "walk");
    (void)raw;
}

TEST_F(StateTest, QueuedEntriesTakeOverAfterThePreviousAndFireTheirOwnListener) {
    model->setAnimation(0, "short", false);  // lasts 0.2 s
    // A delay of 0 asks for a start when the entry before has played out, so it is turned into
    // that entry's length, 0.2 s.
    TrackEntry* queued = model->addAnimation(0, "walk", true, 0);
    ASSERT_TRUE(queued);
    EXPECT_FLOAT_EQ(queued->delay, 0.2f);
    queued->onStart = [this](int t) { record("own start", t); };
    take();
    model->step(0.1f);
    EXPECT_TRUE(take().empty());
    // The time reaches 0.25, which is 0.05 past the handover. Unlike a switch made by a listener,
    // a queued entry receives the rest of the step: it fires its time 0 key at once and stands at
    // 0.05. Its own start listener is called before the one of the state.
    model->step(0.15f);
    EXPECT_EQ(take(), V({"complete 1 0 [short]", "end 0 [short]", "own start 0 [walk]", "start 0 [walk]",
                         "event step 1 left 0 [walk]"}));
    EXPECT_NEAR(model->getCurrent(0)->time(), 0.05, 1e-5);
}

TEST_F(StateTest, PositiveDelayCountsFromTheStartOfTheEntryBefore) {
    model->setAnimation(0, "walk", true);
    // A positive delay is used as it is, even past the loop end of walk at 1 s. At 1.4 walk is
    // still current, and at 1.6 the 1.5 s are over.
    model->addAnimation(0, "short", false, 1.5f);
    model->step(1.4f);
    EXPECT_EQ(model->getCurrent(0)->animationName(), "walk");
    model->step(0.2f);
    EXPECT_EQ(model->getCurrent(0)->animationName(), "short");
}

// A one-shot that has played out while its queued entry still waits stays on its track, holding
// its last pose, and hands over when the delay is up.
TEST_F(StateTest, APlayedOutEntryWaitsForTheEntryQueuedAfterIt) {
    model->setAnimation(0, "short", false);  // lasts 0.2 s
    model->addAnimation(0, "walk", true, 0.5f);
    take();
    model->step(0.3f);
    // At 0.3 the one-shot is complete, but there is no end line, because the end is held back
    // until the entry leaves the track.
    EXPECT_EQ(take(), V({"complete 1 0 [short]"}));
    ASSERT_NE(model->getCurrent(0), nullptr);
    EXPECT_EQ(model->getCurrent(0)->animationName(), "short");
    model->step(0.3f);
    ASSERT_NE(model->getCurrent(0), nullptr);
    EXPECT_EQ(model->getCurrent(0)->animationName(), "walk");
}

TEST_F(StateTest, QueueingOnAnEmptyTrackStartsAtOnce) {
    // With nothing to wait for, the delay of 3 has no effect, and the start is reported from
    // within addAnimation, before any step.
    model->addAnimation(2, "walk", true, 3);
    EXPECT_EQ(take(), V({"start 2 [walk]"}));
}

TEST_F(StateTest, TimeScalesOfStateAndEntryMultiply) {
    TrackEntry* e = model->setAnimation(0, "walk", true);
    e->timeScale = 0;
    model->step(1);
    EXPECT_EQ(e->time(), 0);
    e->timeScale = 2;
    model->state().timeScale = 0.5f;
    // The entry still stands at 0 from the frozen step, so its time is 0.25 * 0.5 * 2 = 0.25.
    model->step(0.25f);
    EXPECT_NEAR(e->time(), 0.25, 1e-6);
}

TEST_F(StateTest, ChangeIsACutUnlessAMixIsSet) {
    Bone* spinner = model->findBone("spinner");
    const float setupX = spinner->data().x;
    // Both runs begin with the setup pose and empty tracks, so the second inherits no position
    // from the first. The run without a mix has to go first, because nothing here takes the mix
    // away again.
    auto xAfterSwitch = [&](float mix) {
        model->setToSetupPose();
        model->clearTracks();
        if (mix > 0) model->setMix("oneshot", "curves", mix);
        model->setAnimation(0, "oneshot", true);
        model->step(0.4f);  // x = 24, and again at 0.9 on the next loop
        model->setAnimation(0, "curves", true);
        model->step(0.5f);
        return spinner->x - setupX;
    };
    float cut = xAfterSwitch(0);
    float mixed = xAfterSwitch(1.0f);
    EXPECT_GT(cut, 90.0f);  // the eased curve is well past halfway
    // Half a second into a mix of one second, the new animation counts for half. With a cut value
    // of 94, the mixed one would be 24 + 70 * 0.5 = 59.
    EXPECT_NEAR(mixed, 24 + (cut - 24) * 0.5f, 1e-3);
}

TEST_F(StateTest, KeyedValuesHoldAfterTheAnimationEndsUntilTheSetupPose) {
    Slot* hat = model->findSlot("hat");
    Slot* body = model->findSlot("body");
    model->setAnimation(0, "slots", false);
    model->step(2);
    EXPECT_EQ(model->getCurrent(0), nullptr);
    // One more step with the track already empty shows that the pose is not reset when nothing
    // plays.
    model->step(0.1f);
    ASSERT_TRUE(hat->attachment());
    EXPECT_EQ(hat->attachment()->name(), "hat_b");
    EXPECT_EQ(body->attachment(), nullptr);
    EXPECT_EQ(body->color().a, 0);
    model->setToSetupPose();
    EXPECT_EQ(hat->attachment(), nullptr);
    ASSERT_TRUE(body->attachment());
    EXPECT_EQ(body->color().a, 1);
}

TEST_F(StateTest, AnimationsLeaveUnkeyedSlotsAlone) {
    // Both slots are changed by hand before the animation starts. The "slots" animation has no
    // keys for them, so applying it must leave these values as they are.
    model->setAttachment("hand", "");
    model->findSlot("box")->setColor(engine::Color4F(1, 1, 1, 0));
    model->setAnimation(0, "slots", true);
    model->step(0.5f);
    EXPECT_EQ(model->findSlot("hand")->attachment(), nullptr);
    EXPECT_EQ(model->findSlot("box")->color().a, 0);
}

TEST_F(StateTest, ListenerMayDropTheLastReferenceToTheModel) {
    SkeletonModel* other = SkeletonModel::createWithData(data);
    other->retain();
    engine::AutoreleasePool::instance().drain();  // now only our reference holds it
    // The counter lives outside the model, so it can still be read after the model is gone. The
    // end is expected even though the reference was dropped earlier in the same step, in the
    // complete listener.
    int ends = 0;
    other->state().onComplete = [&](int, int) { other->release(); };
    other->state().onEnd = [&](int) { ++ends; };
    other->setAnimation(0, "short", false);
    other->step(1);  // the model is freed after the step returns; sanitizers watch the rest
    EXPECT_EQ(ends, 1);
}

}  // namespace
