/*
 * Runs the director frame by frame and checks what happens in each part of a frame, often through
 * scenes that count their own lifecycle calls. Requests such as replaceScene, pushScene and
 * popScene alter the stack at once, but the running scene changes only at step 6 of a frame, after
 * input, actions, updates, timers and hand-over tasks. A test therefore makes a request, calls
 * step() and then reads the counters. Objects from create() are autoreleased, so a test retains a
 * scene whose counters it reads after that scene has left the stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/HandOver.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/TransitionFade.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// A scene that counts its lifecycle and whether it is still alive.
struct CountingScene : Scene {
    static int alive;
    // One counter per override below. Each override counts first and then calls Scene, so the
    // scene still does its own lifecycle work.
    int enters = 0, exits = 0, cleanups = 0, finishes = 0;
    CountingScene() { ++alive; }
    ~CountingScene() override { --alive; }
    ENGINE_CREATE_FUNC(CountingScene)
    void onEnter() override {
        ++enters;
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        ++finishes;
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        ++exits;
        Scene::onExit();
    }
    void cleanup() override {
        ++cleanups;
        Scene::cleanup();
    }
};
int CountingScene::alive = 0;
}  // namespace

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The count is static and outlives a test, so each test starts it from zero.
        CountingScene::alive = 0;
    }
};

TEST_F(DirectorTest, TheFrameRunsItsStepsInOrder) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<std::string> log;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("1 input");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    n->runAction(CallFunc::create([&] { log.push_back("2 action"); }));
    director()->getScheduler()->scheduleUpdate(
        n,
        [&](float) {
            if (log.size() < 8) log.push_back("3 update");
        },
        false);
    n->scheduleOnce([&](float) { log.push_back("4 timer"); }, 0.0f, "t");
    // Posted work runs after the timers and before the scene change, so a replacement asked for
    // here is already running when the same frame draws.
    HandOver::instance().post([&] {
        log.push_back("5 hand-over");
        auto* next = CountingScene::create();
        director()->replaceScene(next);
        director()->requestDraw();
    });
    director()->setDrawHook([&] {
        log.push_back(std::string("7 draw, new scene running: ") +
                      (director()->getRunningScene() != scene ? "yes" : "no"));
    });
    touch(1, Vec2(10, 10), TouchPhase::Began);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"1 input", "2 action", "3 update", "4 timer", "5 hand-over",
                                             "7 draw, new scene running: yes"}));
}

TEST_F(DirectorTest, ReplaceIsDeferredAndTheOldSceneLivesToTheFrameEnd) {
    auto* first = CountingScene::create();
    director()->runWithScene(first);
    // Sampled inside the handler, because first is destroyed by the time step() returns and must
    // not be touched after it.
    bool stillRunningAfterReplace = false;
    first->scheduleOnce(
        [&](float) {
            director()->replaceScene(CountingScene::create());
            stillRunningAfterReplace = director()->getRunningScene() == first && first->isRunning();
            first->addChild(Node::create());  // the handler goes on using its scene
        },
        0.0f, "end");
    step();
    EXPECT_TRUE(stillRunningAfterReplace);
    EXPECT_EQ(CountingScene::alive, 1) << "the old scene went at the frame's end";
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopEntersItAgain) {
    auto* game = CountingScene::create();
    director()->runWithScene(game);
    int ticks = 0;
    game->schedule([&](float) { ++ticks; }, "clock");
    step(5);
    director()->pushScene(Scene::create());
    EXPECT_EQ(director()->getRunningScene(), game) << "shown changes at step 6";
    step(10);
    EXPECT_EQ(ticks, 6) << "the push frame's timers ran before the change at step 6";
    EXPECT_EQ(game->exits, 1);
    // Covering a scene exits it without cleanup, so its timer is still there when the pop uncovers
    // it.
    EXPECT_EQ(game->cleanups, 0);
    director()->popScene();
    // The pop's frame runs its timers while game is still covered and enters it only afterwards,
    // so the count stays 6 until the frame after.
    step(1);
    EXPECT_EQ(game->enters, 2);
    EXPECT_EQ(director()->getRunningScene(), game);
    EXPECT_EQ(ticks, 6);
    step(1);
    EXPECT_EQ(ticks, 7) << "continues where it stopped";
}

TEST_F(DirectorTest, PopThenReplaceInOneHandlerReplacesTheUncoveredScene) {
    auto* hub = CountingScene::create();
    director()->runWithScene(hub);
    auto* game = CountingScene::create();
    director()->pushScene(game);
    step();
    auto* pause = CountingScene::create();
    director()->pushScene(pause);
    step();
    // Keeps the counters readable after the scenes leave the stack.
    hub->retain();
    game->retain();
    pause->retain();
    auto* restart = CountingScene::create();
    // Both calls act on the stack at once: hub, game, pause becomes hub, game and then hub,
    // restart, which is why the size is 2 before any frame runs.
    director()->popScene();
    director()->replaceScene(restart);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    step();
    EXPECT_EQ(director()->getRunningScene(), restart);
    EXPECT_EQ(pause->exits, 1);
    EXPECT_EQ(pause->cleanups, 1);
    EXPECT_EQ(game->exits, 1) << "already exited when covered";
    EXPECT_EQ(game->cleanups, 1);
    EXPECT_EQ(hub->cleanups, 0);
    director()->popScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), hub);
    hub->release();
    game->release();
    pause->release();
}

TEST_F(DirectorTest, AFadeEntersTheNewSceneAtOnceIgnoresTouchesAndEndsTheOldOne) {
    auto* oldScene = CountingScene::create();
    director()->runWithScene(oldScene);
    auto* newScene = CountingScene::create();
    Node* button = Node::create();
    newScene->addChild(button);
    int touches = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    oldScene->retain();
    // The fade wraps newScene, which becomes the running scene when the fade begins, while
    // oldScene stays the shown one until the halfway point.
    director()->replaceScene(TransitionFade::create(0.2f, newScene));
    step();
    ASSERT_NE(director()->getActiveTransition(), nullptr);
    EXPECT_EQ(newScene->enters, 1);
    EXPECT_EQ(newScene->finishes, 0);
    EXPECT_EQ(director()->getRunningScene(), newScene);
    EXPECT_EQ(director()->getShownScene(), oldScene);
    touch(1, Vec2(5, 5), TouchPhase::Began);
    step(5);
    // At 60 frames a second 0.2 s is 12 frames, six for each half, so five frames in the level is
    // 5/6, and the sixth swaps the shown scene.
    EXPECT_NEAR(director()->getActiveTransition()->getFadeLevel(), 5.0 / 6.0, 1e-4);
    step(1);
    EXPECT_EQ(director()->getShownScene(), newScene);
    step(5);
    EXPECT_EQ(oldScene->exits, 0);
    step(1);  // 12 frames
    EXPECT_EQ(director()->getActiveTransition(), nullptr);
    EXPECT_EQ(oldScene->exits, 1);
    EXPECT_EQ(oldScene->cleanups, 1);
    EXPECT_EQ(newScene->finishes, 1);
    EXPECT_EQ(touches, 0);
    // The listener works once the fade is over, so the zero above came from the fade and not from
    // the button.
    tap(Vec2(5, 5));
    EXPECT_EQ(touches, 1);
    oldScene->release();
}

TEST_F(DirectorTest, TheNotificationNodeIsNeverEnteredAndSurvivesSceneChanges) {
    runScene();
    Node* holder = Node::create();
    // Setting the node does not enter it. The action on its child waits until the caller runs
    // holder->onEnter(), then moves 6 points in 0.1 s, which is six frames.
    director()->setNotificationNode(holder);
    Node* bar = Node::create();
    holder->addChild(bar);
    bar->runAction(MoveBy::create(0.1f, Vec2(6, 0)));
    director()->replaceScene(Scene::create());
    step(10);
    EXPECT_FALSE(holder->isRunning());
    EXPECT_EQ(bar->getPositionX(), 0.0f);
    holder->onEnter();
    step(6);
    EXPECT_EQ(bar->getPositionX(), 6.0f);
    EXPECT_EQ(director()->getNotificationNode(), holder);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothingAndDrawsOnlyOnRequest) {
    Scene* s = runScene();
    int ticks = 0, draws = 0;
    s->schedule([&](float) { ++ticks; }, "t");
    director()->setDrawHook([&] { ++draws; });
    // Timers do not run in the stopped frames and nothing is made up later, so two ticks are all
    // that seven frames give.
    director()->stopAnimation();
    step(5);
    director()->startAnimation();
    step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(draws, 0);
    director()->requestDraw();
    step(2);
    // One request gives one draw, even over two frames.
    EXPECT_EQ(draws, 1);
}

TEST_F(DirectorTest, ShowAllMapsViewPixelsToDesignPoints) {
    // The scale is the smaller of 640/640 and 1136/960, so 1. The 176 pixels left over split into
    // bands of 88 at top and bottom, and view y runs down while design y runs up.
    director()->setFrameSize(640, 1136);
    director()->setDesignResolutionSize(640, 960);
    EXPECT_EQ(director()->getWinSize(), Size(640, 960));
    const Vec2 centre = director()->convertToGL(Vec2(320, 568));
    EXPECT_NEAR(centre.x, 320, 1e-3);
    EXPECT_NEAR(centre.y, 480, 1e-3);
    const Vec2 topLeft = director()->convertToGL(Vec2(0, 88));  // below the letterbox band
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 960, 1e-3);
    director()->setFrameSize(1280, 1920);
    const Vec2 p = director()->convertToGL(director()->convertToUI(Vec2(12.5f, 700)));
    EXPECT_NEAR(p.x, 12.5f, 1e-3);
    EXPECT_NEAR(p.y, 700, 1e-3);
    EXPECT_FLOAT_EQ(director()->getViewScale(), 2.0f);
}

TEST_F(DirectorTest, TheHandOverRunsFirstInFirstOutAndWhatItPostsWaitsAFrame) {
    runScene();
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) {
        // Task 1 posts while the queue is being run. Its task waits for the next frame, so work
        // that posts itself again cannot hold up a frame for ever.
        HandOver::instance().post([&ran, i] {
            ran.push_back(i);
            if (i == 1) HandOver::instance().post([&ran] { ran.push_back(10); });
        });
    }
    step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 10}));
}

TEST_F(DirectorTest, TheSceneChangeMovesThroughItsPhasesAtStepSix) {
    using Phase = Director::ScenePhase;
    EXPECT_EQ(director()->getScenePhase(), Phase::Empty);
    runScene();
    EXPECT_EQ(director()->getScenePhase(), Phase::Showing);
    director()->replaceScene(TransitionFade::create(0.1f, Scene::create()));
    EXPECT_EQ(director()->getScenePhase(), Phase::Showing) << "a request only changes the stack";
    step();
    EXPECT_EQ(director()->getScenePhase(), Phase::Fading);
    director()->pushScene(Scene::create());  // asked for mid-fade: the fade ends first
    step();
    EXPECT_EQ(director()->getScenePhase(), Phase::Showing);
    EXPECT_EQ(director()->getActiveTransition(), nullptr);
    // The scene faded to and the one pushed over it.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    director()->reset();
    EXPECT_EQ(director()->getScenePhase(), Phase::Empty);
}

TEST_F(DirectorTest, ResetEndsEveryScene) {
    auto* a = CountingScene::create();
    director()->runWithScene(a);
    director()->pushScene(CountingScene::create());
    step();
    // Ends the covered scene as well as the one on top, with no further frame needed.
    director()->reset();
    EXPECT_EQ(CountingScene::alive, 0);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}
