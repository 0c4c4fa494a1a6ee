// The pause screen and both result screens, over a practice [caller, hub, game] and a challenge
// [stage, game], driven with the test game.
#include "AppFrame/GameSharedService.h"
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGamePause.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "ScreenHelpers.h"
#include "TestGameScene.h"
#include "support/Fixtures.h"

namespace {

constexpr int kGame = kMiniGameBreakOut;

// Holds borrowed pointers to the screens a test has opened. They are not updated when a screen is
// replaced, so after a restart the game has to be looked up again.
class PlayTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        // A pause panel tall enough that its restart and quit buttons sit apart, as they do on a
        // device; every other picture is a stand-in.
        const engine::Color4B grey{128, 128, 128, 255};
        resources.addPng("MiniGames/UICommon/pbar.png", 400, 500, grey);
        for (const char* button : {"re1.png", "re2.png", "quit1.png", "quit2.png"}) {
            resources.addPng(std::string("MiniGames/UICommon/") + button, 200, 80, grey);
        }
        MiniGameSceneFactory::registerGame(kGame, &TestGameLayer::scene);
        globle_GameId = kGame;
    }
    // Leaves caller, hub and game on the stack. The hub is remembered so that tests can tell a
    // return to it from a new one.
    void startPractice() {
        runScene();
        director()->pushScene(MiniGameMainPage::scene(4, false));
        step();
        hub = director()->getRunningScene();
        startGame();
    }
    // The challenge flag and the target are set before the game is built; the scores are members
    // of the game, so they can be set only once it exists. The 30 and 99 are both two digits long,
    // which the label checks rely on.
    void startChallenge(int score) {
        stage = runScene();
        isMiniGamePractice = false;
        targetScore = 30;
        startGame();
        game->score = score;
        game->highScore = 99;
    }
    // A pushed scene becomes the running one with the next frame, so the step has to come before
    // the lookup.
    void startGame() {
        director()->pushScene(TestGameLayer::scene());
        step();
        game = TestGameLayer::in(director()->getRunningScene());
    }
    // Adds one scene on top of the game, making a practice four deep and a challenge three deep.
    void pause() {
        director()->pushScene(MiniGamePause::scene());
        step();
        pauseLayer = findLayer<MiniGamePause>(director()->getRunningScene());
    }
    // Takes no step after opening the result, so tests that count frames start from its very
    // beginning.
    template <class T>
    T* showResult() {
        game->ToResult();
        return findLayer<T>(director()->getRunningScene());
    }

    fixtures::TempResourceRoot resources;
    engine::Scene* stage = nullptr;
    engine::Scene* hub = nullptr;
    TestGameLayer* game = nullptr;
    MiniGamePause* pauseLayer = nullptr;
};

TEST_F(PlayTest, ResumeTappedTwicePopsThePauseScreenOnce) {
    startPractice();
    pause();
    EXPECT_EQ(pauseLayer->getGameId(), kGame);
    tap(worldCentre(pauseLayer->getResumeItem()));
    // The second tap arrives while the first is still waiting out its half second. If it counted
    // too, a second scene would be popped and the stack would be two deep.
    tap(worldCentre(pauseLayer->getResumeItem()));
    step(framesFor(0.6));
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
    EXPECT_EQ(TestGameLayer::in(director()->getRunningScene()), game);
}

// Resume goes back to the game half a second after the tap, not before.
TEST_F(PlayTest, ResumeReturnsToTheGameHalfASecondAfterTheTap) {
    startPractice();
    pause();
    ASSERT_NE(pauseLayer, nullptr);
    tap(worldCentre(pauseLayer->getResumeItem()));
    // Two frames short of the half second the pause screen must still be up, and two frames later
    // the game must be back.
    step(framesFor(0.5) - 2);
    EXPECT_EQ(TestGameLayer::in(director()->getRunningScene()), nullptr) << "still the pause screen";
    step(2);
    EXPECT_EQ(TestGameLayer::in(director()->getRunningScene()), game);
}

TEST_F(PlayTest, RestartPutsAFreshGameInPlaceOfTheOld) {
    startChallenge(0);
    pause();
    const int built = TestGameLayer::built;
    tap(worldCentre(pauseLayer->getRestartItem()));
    step();
    EXPECT_EQ(TestGameLayer::built, built + 1);
    // The pause screen is popped and the game is replaced, so the stage and the new game remain.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    TestGameLayer* fresh = TestGameLayer::in(director()->getRunningScene());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, game);
    // The challenge settings must survive a restart, or the new game would be played by other
    // rules.
    EXPECT_FALSE(isMiniGamePractice);
    EXPECT_EQ(targetScore, 30);
}

TEST_F(PlayTest, QuitFromAPracticeShowsANewHub) {
    startPractice();
    pause();
    tap(worldCentre(pauseLayer->getQuitItem()));
    step(2);
    // Four scenes become two: the caller and a hub built anew in place of the old one.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    engine::Scene* top = director()->getRunningScene();
    EXPECT_NE(top, hub);
    EXPECT_NE(findLayer<MiniGameMainPage>(top), nullptr);
}

TEST_F(PlayTest, QuitFromAChallengeGoesBackToTheStageLeavingTheGateClosed) {
    // The two indexes make up the key of the saved flag, here LEVEL_1_MINI_1. Leaving through the
    // pause screen must neither set that flag nor change the unlock state.
    GameSharedService::getGameInstance()->setMiniGameLevelIndex(1);
    GameSharedService::getGameInstance()->setPeopleIndex(1);
    startChallenge(0);
    pause();
    tap(worldCentre(pauseLayer->getQuitItem()));
    step();
    EXPECT_EQ(director()->getRunningScene(), stage);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);
    EXPECT_FALSE(reloadedStore().getBoolForKey("LEVEL_1_MINI_1", false));
}

TEST_F(PlayTest, PracticeResultShowsWhatTheGameHandedOverAndWaitsBeforeDone) {
    startPractice();
    // The two numbers differ in length, three digits and four, so labels that mixed them up would
    // fail the sprite counts.
    game->score = 305;
    game->highScore = 1234;
    auto* result = showResult<MiniGameResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCoins(), 50);
    EXPECT_EQ(result->getScoreLabel()->getSprites().size(), 3u);
    EXPECT_EQ(result->getSecondLabel()->getSprites().size(), 4u);
    step(31);
    result->Quit(nullptr);  // too early: nothing happens
    step();
    ASSERT_EQ(director()->getSceneStackSize(), 3u) << "the result is still up to tap below";
    // The click sound belongs to an accepted press, so silence shows that the early call stopped
    // before doing anything.
    EXPECT_TRUE(effectsPlayed().empty());
    step();
    tap(worldCentre(result->getDoneItem()));
    step();
    EXPECT_EQ(director()->getRunningScene(), hub);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"button.wav"});
}

// A Done tap that ends once 31 frames have passed since the practice result opened does nothing;
// once 32 have passed it goes back to the hub.
TEST_F(PlayTest, PracticeDoneActsOnce32FramesHavePassed) {
    for (int frames : {31, 32}) {
        SCOPED_TRACE(frames);
        // The second round needs a fresh stack, so the base fixture is taken down and set up by
        // hand. That skips PlayTest::SetUp, which is why the game is registered and its id set
        // again; the pictures are still there in the resources member.
        MiniGameTest::TearDown();
        MiniGameTest::SetUp();
        MiniGameSceneFactory::registerGame(kGame, &TestGameLayer::scene);
        globle_GameId = kGame;
        startPractice();
        auto* result = showResult<MiniGameResult>();
        ASSERT_NE(result, nullptr);
        // The frame between touching and lifting is the last one counted: 30 + 1 = 31 for the
        // early case and 31 + 1 = 32 for the one that acts.
        step(frames - 1);
        touch(1, worldCentre(result->getDoneItem()), engine::TouchPhase::Began);
        step();
        touch(1, worldCentre(result->getDoneItem()), engine::TouchPhase::Ended);
        step();
        EXPECT_EQ(director()->getRunningScene() == hub, frames == 32);
    }
}

TEST_F(PlayTest, ChallengeScoreEqualToTheTargetWinsAndDoneOpensTheGate) {
    // A level index of 2 with a people index of 1 gives the key LEVEL_2_MINI_1 checked below.
    GameSharedService::getGameInstance()->setMiniGameLevelIndex(2);
    GameSharedService::getGameInstance()->setPeopleIndex(1);
    startChallenge(30);
    auto* result = showResult<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isSuccess());  // a failure shows no done button to tap below
    EXPECT_EQ(result->getQuitItem(), nullptr);
    EXPECT_EQ(result->getTargetLabel()->getSprites().size(), 2u);
    EXPECT_EQ(result->getHighScoreLabel()->getSprites().size(), 2u);
    EXPECT_EQ(result->getPopLayer()->getOpacity(), 0);  // not dimmed
    step(framesFor(0.3));
    // The flag and the unlock state are checked straight after the tap and the stage one frame
    // later. Unlike the practice result, this one has no 32-frame wait.
    tap(worldCentre(result->getDoneItem()));                              // acts at once
    EXPECT_TRUE(reloadedStore().getBoolForKey("LEVEL_2_MINI_1", false));  // flushed
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockWon);
    step();
    EXPECT_EQ(director()->getRunningScene(), stage);
}

TEST_F(PlayTest, ChallengeOnePointShortOffersQuitAndRestart) {
    startChallenge(29);
    auto* result = showResult<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->isSuccess());  // a success shows no restart button to tap below
    EXPECT_EQ(result->getDoneItem(), nullptr);
    EXPECT_FLOAT_EQ(result->getMenu()->getScale(), 0.65f);
    step(framesFor(0.3));
    const int built = TestGameLayer::built;
    tap(worldCentre(result->getRestartItem()));
    step();
    EXPECT_EQ(TestGameLayer::built, built + 1);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    // A restart settles nothing, so the gate keeps its state until the player wins or quits.
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockNone);

    // The restart has put a new game in place of the old one, and showResult() works on this
    // member, so it must be fetched again.
    game = TestGameLayer::in(director()->getRunningScene());
    ASSERT_NE(game, nullptr);
    game->score = 3;
    result = showResult<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    step(framesFor(0.3));
    tap(worldCentre(result->getQuitItem()));
    step();
    // Quitting after a failed result is recorded as kMiniGameUnlockQuit, whereas quitting from the
    // pause screen leaves kMiniGameUnlockNone.
    EXPECT_EQ(miniGameUnlockState, kMiniGameUnlockQuit);
    EXPECT_EQ(director()->getRunningScene(), stage);
}

TEST_F(PlayTest, ANegativeScoreShowsAsZero) {
    startChallenge(-15);
    auto* result = showResult<MiniGameResultLayer>();
    ASSERT_NE(result, nullptr);
    // Zero takes a single sprite, while the digits of 15 alone would already take two.
    EXPECT_EQ(result->getScoreLabel()->getSprites().size(), 1u);
}

}  // namespace
