/*
 * Pins down in which frame actions start, step, call back and end, and what stays alive meanwhile.
 * A frame is 1/60 s, so a duration in seconds times 60 is the number of step() calls it takes.
 * Nodes have to be in the running scene for their actions to advance, and the actions of all nodes
 * step in one common order, the order in which they were started. Many tests change nodes or
 * actions from inside a callback, while that order is being walked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

using namespace engine;

class ActionTimingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Frames stepped until the node has no running action (bounded).
    int framesUntilIdle(Node* n) {
        int frames = 0;
        // The bound turns an action that does not end into a wrong frame count instead of a
        // hanging test.
        while (n->getNumberOfRunningActions() > 0 && frames < 10000) {
            step();
            ++frames;
        }
        return frames;
    }
    Scene* scene = nullptr;
};

TEST_F(ActionTimingTest, IntervalsTakeExactlyTheirFramesAndEndOnTheTarget) {
    // As floats, 0.1f, 0.2f and 1.1f lie a little above their decimal values, so 66 frames of 1/60
    // s fall just short of 1.1f. The action must still end in frame 66 and not need a 67th. A zero
    // duration takes one frame.
    const struct {
        float duration;
        int frames;
    } cases[] = {{0.2f, 12}, {0.1f, 6}, {0.3f, 18}, {0.5f, 30}, {1.0f, 60}, {1.1f, 66}, {0.05f, 3}, {0.0f, 1}};
    for (const auto& c : cases) {
        Node* n = addNode();
        n->setPosition(0.1f, 0.7f);
        // With such values, start plus distance need not round to the target, so the exact
        // comparison below checks that the move lands on the target itself.
        const Vec2 target(123.456f, -0.3f);
        n->runAction(MoveTo::create(c.duration, target));
        for (int f = 1; f < c.frames; ++f) {
            step();
            ASSERT_NE(n->getPosition(), target) << c.duration << " s ended early at frame " << f;
        }
        step();
        EXPECT_EQ(n->getPosition(), target) << c.duration << " s";
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.duration << " s";
    }
}

TEST_F(ActionTimingTest, AnActionStartedDuringAFrameFirstStepsInTheNext) {
    // Started before the actions' step of the frame (from the input step) and inside it (from an
    // action stepped ahead of it): neither steps in the frame that started it.
    enum class From { Input, AnotherAction };
    for (From from : {From::Input, From::AnotherAction}) {
        SCOPED_TRACE(from == From::Input ? "from the input step" : "from another action");
        Node* mover = addNode();
        Node* trigger = addNode();
        // 12 units in 12 frames make 1 unit a frame: 0 after the frame that starts the move, 1
        // after the next, then 11 more frames to the end.
        auto go = [mover] { mover->runAction(MoveBy::create(0.2f, Vec2(12, 0))); };
        if (from == From::Input) {
            auto* l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [go](Touch*, Event*) {
                go();
                return false;
            };
            director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, trigger);
            step();
            touch(1, Vec2(1, 1), TouchPhase::Began);
        } else {
            trigger->runAction(CallFunc::create(go));
        }
        step();
        EXPECT_EQ(mover->getPosition().x, 0.0f);
        step();
        EXPECT_FLOAT_EQ(mover->getPosition().x, 1.0f);  // one frame of 0.2 s counts its dt
        EXPECT_EQ(framesUntilIdle(mover), 11);
    }
}

TEST_F(ActionTimingTest, AnActionStoppedAndRunAgainInsideItsOwnStepStartsAfresh) {
    Node* n = addNode();
    int rounds = 0;
    // Declared before it is assigned because the callback refers to it. The reference held here
    // keeps the action alive between stopAction() and the new runAction().
    RefPtr<Action> loop;
    loop = Sequence::create(MoveBy::create(0.1f, Vec2(6, 0)), CallFunc::create([&] {
                                if (++rounds > 2) return;
                                n->stopAction(loop.get());
                                n->setPosition(0, 0);
                                n->runAction(loop.get());
                            }),
                            nullptr);
    n->runAction(loop.get());
    // A round is 6 frames. Frame 6 ends round one, and the callback puts the node back at 0 and
    // restarts the action, so frame 9 shows 3 units. Frame 12 restarts it once more, and in frame
    // 18 the third call returns early, leaving the node at 6.
    step(6);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    EXPECT_EQ(loop->getTarget(), n) << "the new run keeps its node";
    step(3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 3.0f) << "from the start, not where the old step left off";
    step(9);
    EXPECT_EQ(rounds, 3);
    EXPECT_FLOAT_EQ(n->getPositionX(), 6.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, EndValuesAreExact) {
    Node* n = addNode();
    n->setOpacity(10);
    n->setColor(Color3B(1, 2, 3));
    n->setRotation(350);
    n->setScale(0.3f);
    // The jump lasts 12 frames with two hops of 6. Frame 3 is a quarter of the way: 40 for the hop
    // plus 0.75 for the line. Frame 6 is half way, with 1.5 from the line alone. The other parts
    // need 18 frames, hence 12 more, during which the finished jump keeps its end position.
    n->runAction(Spawn::create(FadeTo::create(0.3f, 150), TintTo::create(0.3f, 200, 100, 50), RotateTo::create(0.3f, 10),
                               ScaleBy::create(0.3f, 3.0f), JumpBy::create(0.2f, Vec2(7, 3), 40, 2)));
    step(3);
    EXPECT_GT(n->getPositionY(), 40.0f) << "top of the first hop";
    step(3);
    EXPECT_FLOAT_EQ(n->getPositionY(), 1.5f) << "between the hops, on the line";
    EXPECT_EQ(framesUntilIdle(n), 12);
    EXPECT_EQ(n->getOpacity(), 150);
    EXPECT_EQ(n->getColor(), Color3B(200, 100, 50));
    EXPECT_EQ(n->getRotation(), 10.0f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 0.9f);
    EXPECT_EQ(n->getPosition(), Vec2(7, 3));
}

TEST_F(ActionTimingTest, RotateToTakesTheShortWayRound) {
    Node* n = addNode();
    n->setRotation(10);
    n->runAction(RotateTo::create(0.1f, 350));
    // The turn of 340 degrees is taken as -20, so half way the angle is near 0. At the end it
    // reads 350, as asked for, and not -10.
    step(3);
    EXPECT_LT(n->getRotation(), 10.0f) << "10 -> 350 turns back through 0";
    EXPECT_GT(n->getRotation(), -10.0f);
    framesUntilIdle(n);
    EXPECT_EQ(n->getRotation(), 350.0f);
}

TEST_F(ActionTimingTest, InstantStepsAfterAFinishingIntervalRunInThatFrameEvenAfterRemoval) {
    Node* n = addNode();
    Node* other = addNode();
    std::vector<std::string> calls;
    int frame = 0;
    n->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(5, 5)), CallFunc::create([&] {
                                      calls.push_back("reparent@" + std::to_string(frame));
                                      // The scene's reference goes with the removal, so this one
                                      // carries the node over until its new parent holds it.
                                      n->retain();
                                      n->removeFromParent();  // with clean-up: kills the sequence
                                      other->addChild(n);
                                      n->release();
                                  }),
                                  CallFuncN::create([&](Node* self) {
                                      calls.push_back(std::string(self == n ? "same node" : "other") + "@" +
                                                      std::to_string(frame));
                                  }),
                                  Hide::create(), nullptr));
    // The move ends in frame 12. Running on to frame 15 would show a callback that came late or
    // came twice.
    for (frame = 1; frame <= 15; ++frame) step();
    EXPECT_EQ(calls, (std::vector<std::string>{"reparent@12", "same node@12"}));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getParent(), other);
}

TEST_F(ActionTimingTest, RemovingTheNodeInItsOwnCallbackKeepsItAliveForTheRestOfTheStep) {
    Node* n = addNode();
    bool after = false;
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                  CallFuncN::create([&](Node* self) { after = self->getParent() == nullptr; })));
    // The test holds no reference of its own, so after this it looks only at the flag and the
    // scene, not at the node.
    step(6);
    EXPECT_TRUE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTimingTest, ActionsEndingInOneFrameCallBackInStartOrder) {
    // Four balloons rise; the ending counts them. Two pairs finish in the same frames.
    std::vector<int> order;
    int count = 0, ends = 0;
    // The last two balloons switch from waiting to rising in different frames, 42 and 24, yet both
    // end in frame 108. Their callbacks must still come as 2, 3, the order in which the sequences
    // were started.
    const float delays[] = {0.5f, 0.5f, 0.7f, 0.4f};
    const float rises[] = {0.8f, 0.8f, 1.1f, 1.4f};  // ends at 1.3, 1.3, 1.8, 1.8
    for (int i = 0; i < 4; ++i) {
        Node* balloon = addNode();
        balloon->runAction(Sequence::create(DelayTime::create(delays[i]), MoveTo::create(rises[i], Vec2(0, 900)),
                                            CallFunc::create([&, i] {
                                                order.push_back(i);
                                                if (++count == 4) ++ends;
                                            })));
    }
    step(78);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    step(29);
    EXPECT_EQ(order, (std::vector<int>{0, 1})) << "1.8 s is frame 108";
    step(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ends, 1);
}

TEST_F(ActionTimingTest, ActionsWaitWhileTheirNodeIsNotRunningAndPauseWithIt) {
    Node* n = Node::create();
    // The node has no parent yet; the waiting action is what keeps it alive over the next frames.
    // The move makes 1 unit a frame, so the 10 frames off stage and the 10 paused ones must add
    // nothing.
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    step(10);
    EXPECT_EQ(n->getPositionX(), 0.0f) << "not on stage yet";
    scene->addChild(n);
    step(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
    n->pause();
    step(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), 10.0f);
    n->resume();
    step(20);
    EXPECT_EQ(n->getPositionX(), 30.0f);
}

TEST_F(ActionTimingTest, RepeatsCountRoundsExactly) {
    Node* n = addNode();
    int forever = 0, three = 0;
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++forever; }))));
    n->runAction(Repeat::create(Sequence::create(CallFunc::create([&] { ++three; }), DelayTime::create(0.1f)), 3));
    // Each half second is 30 frames, so the sixth round ends exactly in frame 180; a round that
    // lost a frame would leave 5. The counted repeat is over after 18 frames, which leaves one
    // action.
    step(180);  // 3 s
    EXPECT_EQ(forever, 6);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimingTest, TagsStopAndFindActions) {
    Node* n = addNode();
    Action* pulse = RepeatForever::create(ScaleTo::create(0.2f, 1.2f));
    pulse->setTag(1);
    n->runAction(pulse);
    n->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    EXPECT_EQ(n->getActionByTag(1), pulse);
    n->stopActionByTag(1);
    EXPECT_EQ(n->getActionByTag(1), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Stops in the middle of many nodes' actions keep the others in the order they were started.
TEST_F(ActionTimingTest, StartOrderHoldsAcrossNodesAfterStopsInTheMiddle) {
    std::vector<std::string> log;
    // Makes an action that logs its name once per frame. The name is captured by value because the
    // callback outlives this call.
    auto every = [&log](const std::string& name, int tag) {
        Action* a = RepeatForever::create(Sequence::create(CallFunc::create([&log, name] { log.push_back(name); })));
        a->setTag(tag);
        return a;
    };
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    a->runAction(every("a1", 1));
    b->runAction(every("b1", 1));
    a->runAction(every("a2", 2));
    c->runAction(every("c1", 1));
    b->runAction(every("b2", 2));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "c1", "b2"}));
    a->stopActionByTag(1);
    b->stopAllActions();
    // With a1, b1 and b2 gone, a3 joins at the end, behind c1, although its node a already has the
    // older a2. The order belongs to the actions, not to their nodes.
    a->runAction(every("a3", 3));
    EXPECT_EQ(a->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(a->getActionByTag(1), nullptr);
    ASSERT_NE(a->getActionByTag(3), nullptr);
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "c1", "a3"}));
    // A stopped action runs again, last in the order.
    Action* again = every("b1 again", 1);
    b->runAction(again);
    c->stopAction(c->getActionByTag(1));
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a3", "b1 again"}));
}

TEST_F(ActionTimingTest, BlinkEndsWithTheOriginalVisibility) {
    Node* n = addNode();
    // Five blinks in 15 frames leave 3 frames for each, so visibility is looked at after every
    // single step.
    n->runAction(Blink::create(0.25f, 5));
    bool sawHidden = false;
    for (int i = 0; i < 14; ++i) {
        step();
        sawHidden |= !n->isVisible();
    }
    EXPECT_TRUE(sawHidden);
    EXPECT_TRUE(n->isVisible());
}

namespace {
struct Alive : Node {
    static int count;
    Alive() { ++count; }
    ~Alive() override { --count; }
    ENGINE_CREATE_FUNC(Alive)
};
int Alive::count = 0;

// A custom interval action: records every progress it is given.
struct Recorder : ActionInterval {
    // Not owned: the vector must outlive this action and the reverses made from it.
    std::vector<float>* seen = nullptr;
    static Recorder* create(float d, std::vector<float>* seen) {
        auto* r = new Recorder();
        r->initWithDuration(d);
        r->seen = seen;
        r->autorelease();
        return r;
    }
    void update(float t) override { seen->push_back(t); }
    FiniteTimeAction* reverse() const override { return Recorder::create(getDuration(), seen); }
};

// An action that, once stopped, starts a follower on the node it ran on.
struct HandsOnWhenStopped : DelayTime {
    std::vector<std::string>* log = nullptr;
    static HandsOnWhenStopped* create(std::vector<std::string>* log) {
        auto* a = new HandsOnWhenStopped();
        a->initWithDuration(10.0f);
        a->log = log;
        a->autorelease();
        return a;
    }
    // The node is read before the base stop() so that nothing reset there matters. The follower's
    // callback captures the log pointer and not this, as it runs later, when the stopped action
    // may be gone.
    void stop() override {
        Node* node = getOriginalTarget();
        DelayTime::stop();
        std::vector<std::string>* record = log;
        node->runAction(Sequence::create(CallFunc::create([record] { record->push_back("follower"); })));
    }
};
}  // namespace

TEST_F(ActionTimingTest, ActionsStartedByStopsDuringStopAllRunAfterwards) {
    std::vector<std::string> log;
    Node* n = addNode();
    n->runAction(HandsOnWhenStopped::create(&log));
    n->runAction(HandsOnWhenStopped::create(&log));
    step();
    // Each stop() starts a new action on the node while its actions are being cleared. The
    // followers must survive that clearing, and they first step in the next frame. The 10 s delays
    // cannot have ended by themselves.
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u) << "the two followers";
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"follower", "follower"}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, TheManagerKeepsTargetsOfRunningActionsAlive) {
    Alive::count = 0;
    Node* orphan = Alive::create();
    orphan->retain();
    scene->addChild(orphan);
    orphan->runAction(DelayTime::create(0.1f));
    // Without clean-up the action stays with the node and only waits. After the release() below,
    // the reference held for the action is the one that keeps the pointer valid for the second
    // addChild().
    orphan->removeFromParentAndCleanup(false);
    orphan->release();
    step(3);
    EXPECT_EQ(Alive::count, 1) << "its action still holds it";
    scene->addChild(orphan);
    step(4);
    // Four of the action's six frames have run at most, so it is this removal, with clean-up, that
    // ends it and lets the node go.
    orphan->removeFromParent();
    step();
    EXPECT_EQ(Alive::count, 0);
}

TEST_F(ActionTimingTest, CustomIntervalsSeeRisingProgressEndingAtExactlyOne) {
    std::vector<float> seen;
    Node* n = addNode();
    n->runAction(Sequence::create(Recorder::create(0.1f, &seen), Recorder::create(0.1f, &seen)->reverse()));
    // Six updates for the first part and seven for the second, which gets one near 0 in the frame
    // where the first ends.
    step(12);
    // The first part: frames 1..6 ending on 1; the second starts in frame 6 (near 0) and ends
    // on 1 in frame 12.
    ASSERT_EQ(seen.size(), 13u);
    EXPECT_EQ(seen[5], 1.0f);
    EXPECT_NEAR(seen[6], 0.0f, 1e-5);
    EXPECT_EQ(seen.back(), 1.0f);
    for (size_t i = 1; i < 6; ++i) EXPECT_LT(seen[i - 1], seen[i]);
    for (size_t i = 7; i < 13; ++i) EXPECT_LT(seen[i - 1], seen[i]);
}

// A reversed sequence plays its parts' reverses last part first: it retraces the path backwards.
TEST_F(ActionTimingTest, AReversedSequenceRetracesItsPathLastPartFirst) {
    Node* n = addNode();
    // Out is 10 to the right, then 20 up. Back is 20 down, then 10 to the left, so from 10, 20 the
    // corner at 10, 0 is passed after 6 frames.
    RefPtr<FiniteTimeAction> there(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), MoveBy::create(0.1f, Vec2(0, 20))));
    FiniteTimeAction* back = there->reverse();
    ASSERT_NE(back, nullptr);
    n->setPosition(10, 20);
    n->runAction(back);
    step(6);
    EXPECT_EQ(n->getPosition(), Vec2(10, 0)) << "the last part goes back first";
    step(6);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
}
