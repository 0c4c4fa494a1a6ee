// The overlays a game shows over itself: count-down, tap-to-start, the top bar and the
// game-over panel, driven with the test game.
#include <algorithm>
#include <vector>

#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameCommomBgLayer.h"
#include "MiniGameFrame/MiniGameCountDownLayer.h"
#include "MiniGameFrame/MiniGameGameOver.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameTapLayer.h"
#include "ScreenHelpers.h"
#include "TestGameScene.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/TextureCache.h"
#include "support/JavaCallRecorder.h"

namespace {

// The test game's scene runs for real, and its layer serves as the delegate that counts starts and
// results. An overlay's scene() returns a wrapper node holding the layer; the tests add that
// wrapper to the running game scene and then step frames or send taps.
class OverlayTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        gameScene = TestGameLayer::scene();
        director()->runWithScene(gameScene);
        game = TestGameLayer::in(gameScene);
    }
    engine::Scene* gameScene = nullptr;
    TestGameLayer* game = nullptr;
};

TEST_F(OverlayTest, CountDownStartsTheGameOnceAfterFourSecondsAndRemovesItself) {
    engine::Scene* holder = MiniGameCountDownLayer::scene(game);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Common_countdown.mp3"});  // at build time
    gameScene->addChild(holder, 10);
    auto* countDown = findLayer<MiniGameCountDownLayer>(holder);
    // The layer removes itself when it is done, and this reference keeps it alive so that its
    // parent can still be read afterwards.
    engine::RefGuard keep(countDown);
    step(framesFor(1.0) + 1);
    EXPECT_EQ(effectsPlayed().size(), 2u);
    // This brings the clock to about 3.9 seconds, just short of the start; the 0.2 seconds further
    // down carry it past 4.
    step(framesFor(2.9));
    EXPECT_EQ(game->starts, 0);
    EXPECT_EQ(countDown->getParent(), holder);
    tap(engine::Vec2(320, 480));  // taps change nothing
    step(framesFor(0.2));
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(countDown->getParent(), nullptr);
    EXPECT_EQ(holder->getParent(), gameScene);  // the empty wrapper stays
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Common_countdown.mp3", "Common_countdown.mp3",
                                                         "Common_countdown.mp3", "Common_countdown_go.mp3"}));
    // Two more seconds show that no timer of the removed layer goes on and starts the game again.
    step(framesFor(2.0));
    EXPECT_EQ(game->starts, 1);
}

TEST_F(OverlayTest, CountDownThatIsNeverShownPlaysOnlyItsFirstSound) {
    // The reference stands in for a parent and keeps the wrapper alive. As it is not part of a
    // running scene its timers do not advance, so five seconds pass without a second sound or a
    // start.
    engine::RefPtr<engine::Scene> holder(MiniGameCountDownLayer::scene(game));
    step(framesFor(5.0));
    EXPECT_EQ(effectsPlayed().size(), 1u);
    EXPECT_EQ(game->starts, 0);
}

TEST_F(OverlayTest, CountDownWithoutDelegateJustGoes) {
    engine::Scene* holder = MiniGameCountDownLayer::scene(nullptr);
    gameScene->addChild(holder, 10);
    step(framesFor(4.2));
    // Without a delegate there is nobody to tell, but the layer still has to leave the wrapper.
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(game->starts, 0);
}

TEST_F(OverlayTest, TapLayerStartsOnTheFirstTouchExactlyOnceAndSwallowsIt) {
    // A listener under the overlay, in the game's scene, counts the touches that get past it.
    std::vector<int> below;
    engine::Node* under = engine::Node::create();
    gameScene->addChild(under, 0);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Claiming the touch is not what lets the overlay win: its wrapper is added at order 10 and
    // this node at 0, and scene-graph priority offers a touch to the node drawn on top first.
    listener->onTouchBegan = [&below](engine::Touch* t, engine::Event*) {
        below.push_back(t->getID());
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    engine::Scene* holder = MiniGameTapLayer::scene(game);
    gameScene->addChild(holder, 10);
    auto* tapLayer = findLayer<MiniGameTapLayer>(holder);
    EXPECT_EQ(tapLayer->getPopLayer()->getOpacity(), MiniGameTapLayer::kDimOpacity);
    step(framesFor(1.0));
    EXPECT_EQ(game->starts, 0);
    touch(1, engine::Vec2(100, 100), engine::TouchPhase::Began);
    // The second finger lands before a frame has passed since the first, the case in which a start
    // could be sent twice.
    touch(2, engine::Vec2(200, 100), engine::TouchPhase::Began);
    step();
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    // Touches are told apart by id: 1 must stay with the overlay and 3 must get through. Nothing
    // is claimed about touch 2, which arrives while the overlay is going away.
    EXPECT_EQ(std::count(below.begin(), below.end(), 1), 0) << "the starting touch stays with the overlay";
    tap(engine::Vec2(100, 100), 3);
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(std::count(below.begin(), below.end(), 3), 1) << "once it is gone, touches reach the game";
}

TEST_F(OverlayTest, TapLayerMadeByCreateCarriesItsDelegate) {
    // Here the layer is added directly, without the wrapper that scene() would build around it.
    MiniGameTapLayer* tapLayer = MiniGameTapLayer::create(game);
    engine::RefGuard keep(tapLayer);
    gameScene->addChild(tapLayer, 10);
    step();
    tap(engine::Vec2(320, 480));
    EXPECT_EQ(game->starts, 1);
    EXPECT_EQ(tapLayer->getParent(), nullptr);
}

class TopBarTest : public OverlayTest {
protected:
    // The bar sits at order 3, beneath the overlays that the other tests add at 10.
    MiniGameCommomBgLayer* addBar(bool clock, int seconds) {
        MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(clock, seconds);
        gameScene->addChild(bar, 3);
        return bar;
    }
    int ticks() const {
        int n = 0;
        for (const auto& f : effectsPlayed()) n += f == "counter.mp3";
        return n;
    }
};

TEST_F(TopBarTest, TicksOnceForEachOfTheLastElevenSeconds) {
    MiniGameCommomBgLayer* bar = addBar(true, 45);
    // Each second is reported on 60 frames in a row, yet must tick once. The seconds from 10 down
    // to 0 make the 11 ticks, and 11 itself is still silent.
    for (int s = 45; s >= 0; --s) {
        for (int f = 0; f < 60; ++f) {
            bar->getScoreAndTimer(s, 7);
            step();
        }
        if (s == 11) {
            EXPECT_EQ(ticks(), 0);
        }
    }
    EXPECT_EQ(ticks(), 11);
    // The threshold follows the lowest second that has ticked, so it ends at 0.
    EXPECT_EQ(bar->getTickThreshold(), 0);
    ASSERT_EQ(bar->getClockLabel()->getSprites().size(), 1u);
    EXPECT_EQ(bar->getScoreLabel()->getSprites().size(), 1u);
}

TEST_F(TopBarTest, RaisedSecondsTickOnlyBelowTheLowestThatTicked) {
    MiniGameCommomBgLayer* bar = addBar(true, 8);
    step();
    EXPECT_EQ(ticks(), 1);  // fewer than 11 seconds: a tick on the first frame
    // The tick for 8 has already lowered the threshold, so raising the clock to 11 and counting
    // back to 8 stays silent; 7 is the next second to tick.
    for (int s : {11, 10, 9, 8}) {
        bar->getScoreAndTimer(s, 0);
        step();
    }
    EXPECT_EQ(ticks(), 1);
    bar->getScoreAndTimer(7, 0);
    step();
    EXPECT_EQ(ticks(), 2);
}

TEST_F(TopBarTest, NegativeSecondsLeaveTheClockAsItWasAndANegativeScoreShowsZero) {
    MiniGameCommomBgLayer* bar = addBar(true, 45);
    bar->getScoreAndTimer(12, 340);
    step();
    bar->getScoreAndTimer(-1, -5);
    step();
    // The two sprites are the digits of 12, left over from the valid call. The score does change,
    // from the three digits of 340 to a single 0.
    EXPECT_EQ(bar->getClockLabel()->getSprites().size(), 2u);
    EXPECT_EQ(bar->getScoreLabel()->getSprites().size(), 1u);  // "0"
    EXPECT_EQ(ticks(), 0);
}

TEST_F(TopBarTest, WithoutAClockTheSecondsAreIgnored) {
    // Three seconds would tick at once on a bar with a clock, so silence here comes from the
    // missing clock and not from the number.
    MiniGameCommomBgLayer* bar = addBar(false, 3);
    bar->getScoreAndTimer(2, 10);
    step(3);
    EXPECT_EQ(bar->getClockLabel(), nullptr);
    EXPECT_EQ(ticks(), 0);
}

TEST_F(TopBarTest, OnlyAChallengeShowsTheTargetAsItWasWhenBuilt) {
    EXPECT_EQ(addBar(false, 0)->getTargetLabel(), nullptr);
    // Both globals have to be set before the bar is built, because it reads them then. The later
    // change to 7 would show one digit, but the label keeps the four of 1500.
    isMiniGamePractice = false;
    targetScore = 1500;
    MiniGameCommomBgLayer* bar = addBar(false, 0);
    targetScore = 7;
    step();
    ASSERT_NE(bar->getTargetLabel(), nullptr);
    EXPECT_EQ(bar->getTargetLabel()->getSprites().size(), 4u);
}

TEST_F(TopBarTest, AFailedSetUpGivesNoBar) {
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(false);
    // If a picture cannot be loaded, the caller gets null instead of a half-built bar and has to
    // check for it.
    EXPECT_EQ(MiniGameCommomBgLayer::creatUILayer(true, 45), nullptr);
    engine::TextureCache::getInstance()->setPlaceholdersEnabled(true);
}

TEST_F(TopBarTest, PauseSilencesEffectsClicksAndPushesThePauseScreenFreezingTheBar) {
    MiniGameCommomBgLayer* bar = addBar(true, 45);
    step();
    engine::AudioEngine::getInstance().playEffect("loop.mp3", true);
    // Emptying the list makes the first event after the tap events[0]. The order matters: stopping
    // the effects after the click would cut off the click as well.
    engine::AudioEngine::getInstance().clearEvents();
    tap(worldCentre(bar->getPauseItem()));
    const auto& events = engine::AudioEngine::getInstance().events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].kind, engine::AudioEngine::EventKind::StopAllEffects);
    EXPECT_EQ(events[1].file, "button.wav");
    step();
    EXPECT_NE(findLayer<MiniGamePause>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    // Three seconds lies in the ticking range, so a bar that was still running would be heard.
    bar->getScoreAndTimer(3, 0);
    step(5);
    EXPECT_EQ(ticks(), 0);  // frozen beneath the pause screen
}

TEST_F(OverlayTest, GameOverAsksForTheInterstitialOnceAfterAShortWhile) {
    // The recorder is set up before the panel is built, as the showAD(false) checked at the end is
    // the first call of all.
    JavaCallRecorder recorder;
    gameScene->addChild(MiniGameGameOver::scene(game), 10);
    // The request falls between 0.6 and 0.8 seconds, and the later two seconds show that it does
    // not repeat.
    step(framesFor(0.6));
    EXPECT_EQ(recorder.count("showADInterstritial"), 0);
    step(framesFor(0.2));
    EXPECT_EQ(recorder.count("showADInterstritial"), 1);
    step(framesFor(2.0));
    EXPECT_EQ(recorder.count("showADInterstritial"), 1);
    EXPECT_EQ(recorder.lines().front(), "showAD(false)");
}

TEST_F(OverlayTest, GameOverOkHandsOverToTheResultAndCancelsTheInterstitial) {
    JavaCallRecorder recorder;
    gameScene->addChild(MiniGameGameOver::scene(game), 10);
    auto* panel = findLayer<MiniGameGameOver>(gameScene);
    engine::RefGuard keep(panel);
    // By now the panel has grown to full size, while the interstitial, still not asked for at 0.6
    // seconds, is yet to come. OK is therefore pressed while the request is pending.
    step(framesFor(0.35));
    EXPECT_FLOAT_EQ(panel->getPanel()->getScale(), 1.0f);
    EXPECT_EQ(panel->getPopLayer()->getOpacity(), MiniGameGameOver::kDimOpacity);
    tap(engine::Vec2(20, 20));  // outside OK: swallowed, nothing happens
    EXPECT_EQ(game->results, 0);
    tap(worldCentre(panel->getOkItem()));
    EXPECT_EQ(game->results, 1);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_NE(findLayer<MiniGameResult>(gameScene), nullptr);  // no frame without an overlay
    // This goes well past the moment the request was due, so a count of 0 means that removing the
    // panel cancelled it.
    step(framesFor(1.0));
    EXPECT_EQ(recorder.count("showADInterstritial"), 0);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"button.wav"});
}

}  // namespace
