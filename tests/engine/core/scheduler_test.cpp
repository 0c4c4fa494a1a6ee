/*
 * Drives the director's Scheduler frame by frame and checks in which frames timers and updates
 * fire, and in what order. One step is a sixtieth of a second, so 0.1 s is 6 frames and 6000 steps
 * are 100 s. Timers belong to a target object, and scheduling the same key for the same target
 * again changes the existing timer instead of adding one. Callbacks often write to a test's locals
 * by reference, so a repeating timer must not fire after those are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
struct Service : Ref {
    int fired = 0;
    void tick(float) { ++fired; }
};

// Frames (1-based, counted from the frame after scheduling) in which a timer fired.
struct FireLog {
    std::vector<int> frames;
    int frame = 0;
};
}  // namespace

class SchedulerTest : public EngineTest {
protected:
    Scheduler& scheduler() { return *director()->getScheduler(); }
};

TEST_F(SchedulerTest, TimersFireWhenTheirTimeIsReachedWithoutDrift) {
    struct Case {
        float interval;
        // Counts the fires after the first, so 2 means three fires and 0 a single one.
        unsigned repeat;
        // When zero, the first fire waits one interval; otherwise the delay takes the place of
        // that first wait.
        float delay;
        int frames;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0.1f, kRepeatForever, 0, 20, {6, 12, 18}},
        {0.0f, 2, 0, 5, {1, 2, 3}},                // every frame, three fires in all
        {0.0f, 0, 0.4f, 30, {24}},                 // one-shot after 0.4 s
        {0.0f, 0, 0.0f, 3, {1}},                   // zero-delay one-shot: the next frame
        {0.5f, 1, 0.2f, 60, {12, 42}},             // delay, then the interval
        {0.01f, kRepeatForever, 0, 3, {1, 2, 3}},  // shorter than a frame: once a frame
    };
    for (const Case& c : cases) {
        Service* s = new Service();
        FireLog log;
        scheduler().schedule([&log](float) { log.frames.push_back(log.frame); }, s, c.interval, c.repeat, c.delay,
                             false, "t");
        // The log's own field is the loop counter, so the callback can read the current frame.
        // With an interval of 0.5 s, one repeat and a delay of 0.2 s it records 12, then 12 + 30 =
        // 42.
        for (log.frame = 1; log.frame <= c.frames; ++log.frame) step();
        EXPECT_EQ(log.frames, c.expected) << "interval " << c.interval << " delay " << c.delay;
        // Must come before the log leaves scope, because the callback holds a reference to it.
        scheduler().unscheduleAllForTarget(s);
        s->release();
    }
}

TEST_F(SchedulerTest, LongRunsKeepExactCount) {
    Service* s = new Service();
    scheduler().schedule(&Service::tick, s, 0.1f, kRepeatForever, 0.0f, false);
    step(6000);  // 100 s
    // 6000 frames at 6 per fire. Rounding errors that piled up from fire to fire could move this
    // count.
    EXPECT_EQ(s->fired, 1000);
    scheduler().unscheduleAllForTarget(s);
    s->release();
}

TEST_F(SchedulerTest, ZeroDelayOneShotNeverFiresInsideTheSchedulingCall) {
    Service* s = new Service();
    scheduler().scheduleOnce([s](float) { ++s->fired; }, s, 0.0f, "once");
    EXPECT_EQ(s->fired, 0);
    step();
    EXPECT_EQ(s->fired, 1);
    step(5);
    EXPECT_EQ(s->fired, 1);
    s->release();
}

TEST_F(SchedulerTest, SchedulingTheSameKeyTwiceKeepsOneTimerAndItsElapsedTime) {
    Service* s = new Service();
    scheduler().schedule(&Service::tick, s, 0.6f, kRepeatForever, 0.0f, false);
    scheduler().schedule(&Service::tick, s, 0.6f, kRepeatForever, 0.0f, false);
    step(36);
    EXPECT_EQ(s->fired, 1);  // one timer, not two
    step(20);                // 20 frames into the next 0.6 s
    // Only the interval changes; the 20 frames already waited still count. The next frame makes
    // 21, or 0.35 s, which is past 0.05 s.
    scheduler().schedule(&Service::tick, s, 0.05f, kRepeatForever, 0.0f, false);
    step();
    EXPECT_EQ(s->fired, 2) << "the elapsed 0.35 s already passes the new interval";
    // 0.05 s is 3 frames, so a timer with no arrears would fire once here. The 0.3 s still owed
    // makes it fire in each of the three.
    step(3);
    EXPECT_EQ(s->fired, 5) << "at most once a frame while catching up";
    scheduler().unscheduleAllForTarget(s);
    s->release();
}

TEST_F(SchedulerTest, TwoRequestsInOneFrameOpenOneDialog) {
    Service* s = new Service();
    int dialogs = 0;
    auto request = [&] { scheduler().scheduleOnce([&](float) { ++dialogs; }, s, 0.0f, "openDialog"); };
    request();
    // The first request is still pending, so the shared key keeps this one from opening a second
    // dialog.
    request();
    step(3);
    EXPECT_EQ(dialogs, 1);
    s->release();
}

TEST_F(SchedulerTest, UpdatesRunInRegistrationOrderAndNewOnesWaitAFrame) {
    Service* a = new Service();
    Service* b = new Service();
    Service* late = new Service();
    std::vector<std::string> order;
    scheduler().scheduleUpdate(
        b,
        [&](float) {
            order.push_back("b");
            // This callback runs every frame, so the check keeps it from registering the late
            // update again.
            if (!scheduler().hasUpdate(late))
                scheduler().scheduleUpdate(
                    late, [&](float) { order.push_back("late"); }, false);
        },
        false);
    scheduler().scheduleUpdate(
        a, [&](float) { order.push_back("a"); }, false);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    order.clear();
    step();
    // Registered during the first frame, the late update joins in the second, after those
    // registered earlier.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "late"}));
    // Drops the updates while their targets and the captured vector still exist.
    scheduler().reset();
    a->release();
    b->release();
    late->release();
}

TEST_F(SchedulerTest, UnschedulingFromInsideCallbacksIsSafe) {
    Service* s = new Service();
    int self = 0, other = 0;
    // This overload takes no repeat count and keeps firing until unscheduled, so without the two
    // calls in the callback both counters would reach 3.
    scheduler().schedule(
        [&](float) {
            ++self;
            scheduler().unschedule("self", s);
            scheduler().unschedule("other", s);  // later in this frame's order: must not fire
        },
        s, 0.0f, false, "self");
    scheduler().schedule([&](float) { ++other; }, s, 0.0f, false, "other");
    step(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 0);
    s->release();
}

// Unscheduling in the middle keeps the rest in the order scheduled; a key scheduled again goes last.
TEST_F(SchedulerTest, TimersKeepTheirOrderAcrossUnschedulingAndSchedulingAgain) {
    Service* s = new Service();
    Service* t = new Service();
    std::vector<std::string> order;
    auto every = [&](Ref* target, const std::string& key) {
        // The key is copied into the callback because the parameter may refer to a temporary that
        // is gone by the time the timer fires.
        scheduler().schedule([&order, key](float) { order.push_back(key); }, target, 0.0f, false, key);
    };
    for (const char* key : {"a", "b", "c"}) every(s, key);
    every(t, "x");
    every(s, "d");
    scheduler().unschedule("b", s);
    EXPECT_FALSE(scheduler().isScheduled("b", s));
    every(s, "b");
    EXPECT_TRUE(scheduler().isScheduled("b", s));
    step();
    // The order runs across targets: x, on the other target, stays between c and d. Timer b lost
    // its place when it was unscheduled.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "x", "d", "b"}));
    scheduler().unscheduleAllForTarget(s);
    EXPECT_FALSE(scheduler().isScheduled("a", s));
    EXPECT_TRUE(scheduler().isScheduled("x", t));
    order.clear();
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"x"}));
    scheduler().reset();
    s->release();
    t->release();
}

TEST_F(SchedulerTest, NodeTimersPauseWhileNotRunningButServiceTimersNever) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Service* service = new Service();
    int nodeFires = 0;
    node->schedule([&](float) { ++nodeFires; }, 0.0f, "n");
    scheduler().schedule(&Service::tick, service, 0.0f, kRepeatForever, 0.0f, false);
    step(2);
    // The extra reference keeps the node alive between leaving the scene and being added again.
    node->retain();
    // Passing false leaves the node's timers registered, so they pause and can go on later.
    node->removeFromParentAndCleanup(false);
    step(5);
    EXPECT_EQ(nodeFires, 2);
    // 2 + 5 frames: the service is not part of the scene, so removing the node does not touch its
    // timer.
    EXPECT_EQ(service->fired, 7);
    scene->addChild(node);
    node->release();
    step(1);
    EXPECT_EQ(nodeFires, 3);
    scheduler().unscheduleAllForTarget(service);
    service->release();
}
