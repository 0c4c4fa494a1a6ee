/*
 * Drives touches, keys and accelerometer samples through the event dispatcher and compares what
 * the callbacks recorded with what is expected. The fixture starts a scene for each test, and its
 * helpers attach listeners that append to one shared log, so an expected list checks both who
 * heard an event and in what order. touch() only queues: delivery waits for the next step(), which
 * handles several queued events in turn. tap() has delivered its touch by the time it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerAcceleration.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "support/EngineTest.h"

using namespace engine;

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    EventDispatcher& events() { return *director()->getEventDispatcher(); }
    Node* addNode(Node* parent, const std::string& name, int z = 0) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }
    // A one-by-one listener on node that logs and claims (and swallows) as told.
    EventListenerTouchOneByOne* listen(Node* node, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The callbacks hold a copy of the name, so they log correctly even when the node is gone.
        const std::string name = node->getName();
        // A listener that returns false here hears nothing more of that touch; one that returns
        // true gets its moved, ended or cancelled calls.
        l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            log.push_back(name + " began " + std::to_string(t->getID()));
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        events().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // An all-at-once listener on node that logs every phase.
    void listenAll(Node* node) {
        auto* all = EventListenerTouchAllAtOnce::create();
        const std::string name = node->getName();
        // Builds the handler for one phase. The name and the phase pointer are captured by value
        // because the handlers outlive this call; phase must therefore point to text that lasts,
        // such as a literal.
        auto logAs = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>&, Event*) { log.push_back(name + " all " + phase); };
        };
        all->onTouchesBegan = logAs("began");
        all->onTouchesMoved = logAs("moved");
        all->onTouchesEnded = logAs("ended");
        all->onTouchesCancelled = logAs("cancelled");
        events().addEventListenerWithSceneGraphPriority(all, node);
    }
    std::vector<std::string> names(const std::vector<Node*>& nodes) {
        std::vector<std::string> out;
        for (Node* n : nodes) out.push_back(n->getName());
        return out;
    }
    // Not owned. It goes stale when the director drops the scene, so a test that resets the
    // director must assign it again.
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputTest, ListenersAreAskedInReverseDrawingOrder) {
    // Drawing runs under, back, front, note, top, and the log must be the exact reverse. A
    // negative local z puts a child before its parent, the notification node comes after the
    // scene, and the global z lifts top above both in spite of its local z of -5.
    Node* back = addNode(scene, "back", 0);
    Node* under = addNode(back, "under", -1);  // drawn before back: asked after it
    Node* front = addNode(scene, "front", 0);
    Node* top = addNode(scene, "top", -5);
    top->setGlobalZOrder(1e30f);  // drawn after everything, asked first
    Node* holder = Node::create();
    holder->setName("note");
    director()->setNotificationNode(holder);
    holder->onEnter();
    // No listener claims, so every one is asked; they are added in an order that differs from the
    // expected one.
    for (Node* n : {back, under, front, top, holder}) listen(n, false, false);
    step();
    touch(1, Vec2(1, 1), TouchPhase::Began);
    step();
    EXPECT_EQ(
        log, (std::vector<std::string>{"top began 1", "note began 1", "front began 1", "back began 1", "under began 1"}));
}

TEST_F(InputTest, ClaimsBringTheRestOfTheTouchAndSwallowingHidesIt) {
    Node* low = addNode(scene, "low");
    Node* mid = addNode(scene, "mid");
    Node* high = addNode(scene, "high");
    // high claims without swallowing, so mid is still asked. mid swallows, so low and its
    // all-at-once listener hear nothing of the touch.
    listen(low, true, false);
    listen(mid, true, true);
    listen(high, true, false);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { log.push_back("all began"); };
    events().addEventListenerWithSceneGraphPriority(all, low);
    step();
    touch(1, Vec2(1, 1), TouchPhase::Began);
    touch(1, Vec2(2, 1), TouchPhase::Moved);
    touch(1, Vec2(3, 1), TouchPhase::Ended);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"high began 1", "mid began 1", "high moved", "mid moved", "high ended",
                                             "mid ended"}));
    log.clear();
    mid->removeFromParent();
    // With the swallower gone, the touch reaches low and then the all-at-once listener, which is
    // called after the one-by-one listeners have answered.
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"high began 1", "low began 1", "all began", "high ended", "low ended"}));
}

TEST_F(InputTest, UnclaimedTouchesBringNothingMoreAndEachIdGoesOnItsOwn) {
    Node* left = addNode(scene, "left");
    left->setContentSize(Size(100, 100));
    Node* right = addNode(scene, "right");
    auto* l = listen(left, true, true);
    // Replaces the fixed claim made by listen() with a hit test on a 100 by 100 node. Finger 1 at
    // x 50 is inside and claimed; finger 2 at x 500 is not, so its move reaches nobody.
    l->onTouchBegan = [this, left](Touch* t, Event*) {
        const bool inside = Rect(0, 0, 100, 100).containsPoint(left->convertTouchToNodeSpace(t));
        log.push_back("left began " + std::to_string(t->getID()) + (inside ? " claim" : ""));
        return inside;
    };
    listen(right, false, false);
    step();
    touch(1, Vec2(50, 50), TouchPhase::Began);
    touch(2, Vec2(500, 50), TouchPhase::Began);
    touch(2, Vec2(510, 50), TouchPhase::Moved);
    touch(1, Vec2(60, 50), TouchPhase::Moved);
    step();
    // right was added later, so it is above and asked first; only left claims finger 1.
    EXPECT_EQ(log, (std::vector<std::string>{"right began 1", "left began 1 claim", "right began 2", "left began 2",
                                             "left moved"}));
}

TEST_F(InputTest, OnlyListenersOfRunningNodesHearAndNewOnesWaitAFrame) {
    // Four nodes that would claim any touch, none of them running: one never added, one removed,
    // one in a covered scene and one below a notification node that was not entered. A single
    // entry from them would break the log.
    Node* off = Node::create();
    off->setName("off");
    listen(off, true, false);  // never on stage
    Node* removed = addNode(scene, "removed");
    listen(removed, true, false);
    removed->retain();
    removed->removeFromParentAndCleanup(false);
    Node* covered = addNode(scene, "covered");
    listen(covered, true, false);
    Node* holder = Node::create();
    director()->setNotificationNode(holder);
    Node* unentered = addNode(holder, "unentered");
    listen(unentered, true, false);
    director()->pushScene(Scene::create());
    step();
    Node* fresh = addNode(director()->getRunningScene(), "fresh");
    auto* l = listen(fresh, false, false);
    // Added inside the input step by the first finger: the second finger, in the same step, is
    // not heard by it; the third, a frame later, is.
    Node* late = addNode(director()->getRunningScene(), "late", -1);
    l->onTouchBegan = [this, late](Touch* t, Event*) {
        log.push_back("fresh began " + std::to_string(t->getID()));
        if (t->getID() == 1) listen(late, false, false);
        return false;
    };
    touch(1, Vec2(1, 1), TouchPhase::Began);
    touch(2, Vec2(1, 1), TouchPhase::Began);
    step();
    touch(3, Vec2(1, 1), TouchPhase::Began);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"fresh began 1", "fresh began 2", "fresh began 3", "late began 3"}));
    removed->release();
}

TEST_F(InputTest, TheOrderFollowsTheTreeAsItChangesBetweenTouches) {
    Node* a = addNode(scene, "a");
    Node* b = addNode(scene, "b");
    for (Node* n : {a, b}) listen(n, false, false);
    step();
    // Returns the entry of the listener asked first by one tap. No listener claims, so the others
    // are asked too, and the first entry shows which is on top.
    auto firstAsked = [&] {
        log.clear();
        tap(Vec2(1, 1));
        return log.empty() ? std::string() : log.front();
    };
    EXPECT_EQ(firstAsked(), "b began 1");
    EXPECT_EQ(firstAsked(), "b began 1") << "a kept order answers the same";
    // A higher local z beats the sibling added later.
    a->setLocalZOrder(1);
    EXPECT_EQ(firstAsked(), "a began 1");
    // Global z outranks local z: b wins although a has the higher local z.
    b->setGlobalZOrder(2);
    EXPECT_EQ(firstAsked(), "b began 1");
    b->removeFromParent();
    EXPECT_EQ(firstAsked(), "a began 1");
    Node* c = addNode(scene, "c", 5);
    listen(c, false, false);
    step();
    EXPECT_EQ(firstAsked(), "c began 1");
}

TEST_F(InputTest, ASwallowedTouchStaysHiddenFromTheListenersBelowInEveryPhase) {
    Node* low = addNode(scene, "low");
    Node* high = addNode(scene, "high");
    listen(low, true, false);
    listenAll(low);
    listen(high, true, true);
    step();
    touch(1, Vec2(1, 1), TouchPhase::Began);
    touch(1, Vec2(2, 1), TouchPhase::Moved);
    step();
    // Of the moves to x 2, 3 and 4 only the second goes unheard. No cancel is sent, and neither of
    // low's listeners takes the touch over.
    high->pause();  // the swallower stops hearing; the touch stays its own
    touch(1, Vec2(3, 1), TouchPhase::Moved);
    step();
    high->resume();
    touch(1, Vec2(4, 1), TouchPhase::Moved);
    touch(1, Vec2(4, 1), TouchPhase::Ended);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"high began 1", "high moved", "high moved", "high ended"}));
}

TEST_F(InputTest, AClaimedTouchIsCancelledOnceInTheFrameItsNodeStopsRunning) {
    enum class Stop { CoveredByAPush, Replaced, TakenOutOfTheTree };
    const struct {
        Stop stop;
        const char* name;
    } cases[] = {{Stop::CoveredByAPush, "covered"}, {Stop::Replaced, "replaced"}, {Stop::TakenOutOfTheTree, "removed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty director, so touches and scenes of the case before
        // cannot reach this one.
        director()->reset();
        log.clear();
        scene = runScene();
        Node* piece = addNode(scene, "piece");
        listen(piece, true, true);
        // Held by a RefPtr because the scene must outlive several frames before the director takes
        // it, and in the last case it never does.
        RefPtr<Scene> next(Scene::create());
        Node* cover = addNode(next.get(), "cover");
        listenAll(cover);  // never saw the touch start
        step();
        touch(1, Vec2(1, 1), TouchPhase::Began);
        step();
        touch(1, Vec2(2, 1), TouchPhase::Moved);
        step();
        log.clear();
        switch (c.stop) {
            case Stop::CoveredByAPush: director()->pushScene(next.get()); break;
            case Stop::Replaced: director()->replaceScene(next.get()); break;
            case Stop::TakenOutOfTheTree: piece->removeFromParentAndCleanup(false); break;
        }
        step();
        EXPECT_EQ(log, (std::vector<std::string>{"piece cancelled"})) << "in the frame it stopped";
        touch(1, Vec2(3, 1), TouchPhase::Moved);
        step();
        touch(1, Vec2(3, 1), TouchPhase::Ended);
        step();
        if (c.stop == Stop::CoveredByAPush) {
            // Uncovering the scene after the finger has lifted must bring no second cancel and no
            // late ended.
            director()->popScene();
            step();
        }
        EXPECT_EQ(log, (std::vector<std::string>{"piece cancelled"})) << "the rest of the touch goes to nobody";
        // The touch is forgotten once it ends, even with no listener left to hear it.
        EXPECT_EQ(events().activeTouchCount(), 0u);
    }
}

TEST_F(InputTest, ANodeThatStopsInsideItsOwnHandlerIsNotCancelled) {
    Node* piece = addNode(scene, "piece");
    auto* l = listen(piece, true, true);
    // The node takes itself out while handling the touch, and for that no cancel is sent. The
    // second move and the end, queued for the same step, reach neither piece nor the scene's
    // all-at-once listener.
    l->onTouchMoved = [this, piece](Touch*, Event*) {
        log.push_back("piece moved");
        piece->removeFromParentAndCleanup(false);  // dropped onto its target
    };
    listenAll(scene);
    piece->retain();
    step();
    touch(1, Vec2(1, 1), TouchPhase::Began);
    touch(1, Vec2(2, 1), TouchPhase::Moved);
    touch(1, Vec2(3, 1), TouchPhase::Moved);
    touch(1, Vec2(3, 1), TouchPhase::Ended);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"piece began 1", "piece moved"}));
    piece->release();
}

TEST_F(InputTest, AFadeCancelsTheTouchesItsScenesHeldAsItBegins) {
    Node* piece = addNode(scene, "piece");
    listen(piece, true, true);
    RefPtr<Scene> next(Scene::create());
    Node* cover = addNode(next.get(), "cover");
    listen(cover, true, true);
    step();
    touch(1, Vec2(1, 1), TouchPhase::Began);
    step();
    // The touch is cancelled when the fade starts, not when it ends 30 frames later. The finger
    // lifts during the fade, and cover in the new scene hears none of it.
    director()->replaceScene(TransitionFade::create(0.5f, next.get()));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"piece began 1", "piece cancelled"}));
    touch(1, Vec2(1, 1), TouchPhase::Ended);
    step(40);
    EXPECT_EQ(director()->getActiveTransition(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"piece began 1", "piece cancelled"}));
}

TEST_F(InputTest, RemovingListenersAndNodesInsideCallbacksIsSafe) {
    Node* low = addNode(scene, "low");
    Node* high = addNode(scene, "high");
    listen(low, true, false);
    auto* l = listen(high, true, false);
    // low was next to be asked and is gone before its turn. high claims the touch but has left the
    // tree, so the tap's end is not delivered to it either.
    l->onTouchBegan = [this, high, low](Touch*, Event*) {
        log.push_back("high began");
        low->removeFromParent();
        high->removeFromParent();  // itself, mid-call
        return true;
    };
    step();
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"high began"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(InputTest, SeveralListenersOnOneNodeAreAskedInTheOrderAdded) {
    Node* tool = addNode(scene, "tool");
    listen(tool, true, true);
    auto* second = listen(tool, true, true);
    // Would log its own entry if asked. The first listener claims and swallows, so the one added
    // after it on the same node gets nothing.
    second->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("second");
        return true;
    };
    step();
    touch(1, Vec2(1, 1), TouchPhase::Began);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"tool began 1"}));
}

// Removals in the middle keep the rest in the order added, and each node counts only its own.
TEST_F(InputTest, ListenersKeepTheirOrderAfterOthersAreRemoved) {
    Node* tool = addNode(scene, "tool");
    Node* other = addNode(scene, "other", -1);
    std::vector<EventListenerTouchOneByOne*> mine;
    auto add = [&](Node* node, const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        // The name is copied: for the loop below it is a temporary string that ends with the call
        // to add().
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        events().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    };
    for (const char* name : {"1", "2", "3", "4", "5"}) mine.push_back(add(tool, name));
    add(other, "other");
    // Indexes 1 and 3 are the listeners "2" and "4". Three stay, and "6" joins at the end, which
    // makes 4.
    events().removeEventListener(mine[1]);
    events().removeEventListener(mine[3]);
    add(tool, "6");
    EXPECT_EQ(events().countListenersFor(tool), 4u);
    EXPECT_EQ(events().countListenersFor(other), 1u);
    step();
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "5", "6", "other"}));
    // Removal by target takes tool's four listeners and leaves the one on other.
    events().removeEventListenersForTarget(tool);
    EXPECT_EQ(events().countListenersFor(tool), 0u);
    log.clear();
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
}

TEST_F(InputTest, TouchesCarryPreviousStartAndViewLocations) {
    Node* n = addNode(scene, "n");
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Each move overwrites seen, so the checks read the last one: location (40, 30), previous (15,
    // 22), hence delta (25, 8), with the start still at (10, 20).
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta(), t->getLocationInView()};
    };
    events().addEventListenerWithSceneGraphPriority(l, n);
    step();
    touch(3, Vec2(10, 20), TouchPhase::Began);
    touch(3, Vec2(15, 22), TouchPhase::Moved);
    touch(3, Vec2(40, 30), TouchPhase::Moved);
    step();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], Vec2(40, 30));
    EXPECT_EQ(seen[1], Vec2(15, 22));
    EXPECT_EQ(seen[2], Vec2(10, 20));
    EXPECT_EQ(seen[3], Vec2(25, 8));
    EXPECT_EQ(seen[4], director()->convertToUI(Vec2(40, 30)));
}

namespace {
// Records the key codes and x tilts that a layer hears, in order.
struct BackLayer : Layer {
    std::vector<int> keys;
    std::vector<double> tilts;
    ENGINE_CREATE_FUNC(BackLayer)
    void onKeyPressed(int code) override { keys.push_back(code); }
    void onAcceleration(Acceleration* a, Event*) override { tilts.push_back(a->x); }
};
}  // namespace

TEST_F(InputTest, KeysAndAccelerometerReachLiveLayersAtTheInputStep) {
    auto* a = BackLayer::create();
    auto* b = BackLayer::create();
    scene->addChild(a);
    scene->addChild(b);
    a->setKeyboardEnabled(true);
    b->setKeyboardEnabled(true);
    a->setAccelerometerEnabled(true);
    a->setAccelerometerInterval(1.0 / 60);
    step();
    director()->queueKey(kKeyCodeBack);
    director()->queueAcceleration(0.3, -0.1, -0.9);
    EXPECT_TRUE(a->keys.empty());
    step();
    EXPECT_EQ(a->keys, (std::vector<int>{kKeyCodeBack}));
    EXPECT_EQ(b->keys, (std::vector<int>{kKeyCodeBack})) << "keys do not swallow";
    EXPECT_EQ(a->tilts, (std::vector<double>{0.3}));
    // Nothing queued after this reaches a, so both its lists keep their single entry.
    director()->pushScene(Scene::create());
    step();
    director()->queueAcceleration(0.5, 0, 0);
    director()->queueKey(kKeyCodeBack);
    step();
    EXPECT_EQ(a->tilts.size(), 1u) << "inactive while covered";
    EXPECT_EQ(a->keys.size(), 1u);
}

namespace {
// Counts the touches it is asked about and claims each one.
struct TouchLayer : Layer {
    int began = 0;
    ENGINE_CREATE_FUNC(TouchLayer)
    bool onTouchBegan(Touch*, Event*) override {
        ++began;
        return true;
    }
};
}  // namespace

TEST_F(InputTest, ALayerCleanedUpAndAddedAgainHearsAsBefore) {
    auto* keys = BackLayer::create();
    auto* touches = TouchLayer::create();
    touches->setTouchMode(Layer::TouchMode::OneByOne);
    for (Layer* layer : {static_cast<Layer*>(keys), static_cast<Layer*>(touches)}) scene->addChild(layer);
    keys->setKeyboardEnabled(true);
    touches->setTouchEnabled(true);
    for (Layer* layer : {static_cast<Layer*>(keys), static_cast<Layer*>(touches)}) {
        // The reference taken here keeps the layer alive between leaving the scene and being added
        // again.
        layer->retain();
        layer->removeFromParentAndCleanup(true);
        scene->addChild(layer);
        layer->release();
    }
    // Cleanup must not clear the enabled flags, and the listeners behind them must work again
    // after the layer is added back.
    EXPECT_TRUE(keys->isKeyboardEnabled());
    EXPECT_TRUE(touches->isTouchEnabled());
    step();
    director()->queueKey(kKeyCodeBack);
    tap(Vec2(1, 1));
    EXPECT_EQ(keys->keys, (std::vector<int>{kKeyCodeBack}));
    EXPECT_EQ(touches->began, 1);
    // Off and on again with no frame between; the next tap must add exactly one to the count.
    touches->setTouchEnabled(false);
    touches->setTouchEnabled(true);
    step();
    tap(Vec2(1, 1));
    EXPECT_EQ(touches->began, 2) << "one listener, switched off and on";
}
