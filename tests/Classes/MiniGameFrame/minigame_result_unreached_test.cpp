// The result members that no button of the game reaches: the practice result's game-over picture,
// restart, coin upload and quit-with-level-up, and the challenge result's gem upload. Each is
// called directly on a result shown over a [caller, hub, game] stack.
#include <gtest/gtest.h>

#include "AppFrame/GameApplication.h"
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "MiniGameFrame/MiniGameResultLayer.h"
#include "ScreenHelpers.h"
#include "TestGameScene.h"
#include "engine/core/NotificationCenter.h"
#include "support/Fixtures.h"

namespace {

constexpr int kGame = kMiniGameBreakOut;
// An amount that differs from the starting values in the tests, so a sum such as 100 + 12 cannot
// be mistaken for either part.
constexpr int kCoins = 12;

// The results are shown as children of the running game scene, so the stack stays three deep until
// a member pops or replaces something. Time passes just through step(), which lets the tests stop
// on an exact frame.
class ResultUnreachedTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        resources.addPng("MiniGames/UICommon/gameOver.png", 300, 100, engine::Color4B::WHITE);
        // Restart needs a registered creator for the current game id to build the new game.
        MiniGameSceneFactory::registerGame(kGame, &TestGameLayer::scene);
        globle_GameId = kGame;
        runScene();
        director()->pushScene(engine::Scene::create());  // the hub
        director()->pushScene(TestGameLayer::scene());
        step();
    }
    // Works for both result types because their scene() functions take the same three arguments.
    // The running scene must already be the game, which the step at the end of SetUp ensures.
    template <class T>
    T* show() {
        director()->getRunningScene()->addChild(T::scene(40, kCoins, 99), 10);
        return findLayer<T>(director()->getRunningScene());
    }
    // Frames until the result's counter reads n.
    static void stepToCounter(const MiniGameResultBase* result, int n) {
        for (int i = 0; i < 200 && result->getFrameCounter() != n; ++i) step();
        ASSERT_EQ(result->getFrameCounter(), n);
    }

    fixtures::TempResourceRoot resources;
};

TEST_F(ResultUnreachedTest, RestartWaitsItsFramesThenCreditsTheCoinsAndPlaysTheGameAgain) {
    engine::UserDefault::getInstance().setIntegerForKey("My_Coins", 100);
    MiniGameResult* result = show<MiniGameResult>();
    ASSERT_TRUE(result);
    engine::Scene* game = director()->getRunningScene();
    // The counter of built games is shared by the whole class and SetUp has already raised it, so
    // the test compares the difference.
    const int built = TestGameLayer::built;

    // 30 is the last value at which the call must be ignored, 31 the first at which it must act.
    stepToCounter(result, 30);
    result->Restart(nullptr);
    EXPECT_EQ(director()->getRunningScene(), game) << "ignored before the counter reaches 31";
    EXPECT_TRUE(effectsPlayed().empty());

    stepToCounter(result, 31);
    result->Restart(nullptr);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"button.wav"});
    EXPECT_EQ(getCoin, kCoins);
    EXPECT_EQ(reloadedStore().getIntegerForKey("My_Coins", 0), 100 + kCoins);
    EXPECT_EQ(TestGameLayer::built, built + 1);
    EXPECT_EQ(director()->getSceneStackSize(), 3u) << "the game is replaced, not pushed";
}

TEST_F(ResultUnreachedTest, QuitAndLevelUpKeepsTheCoinsPopsTwoScenesAndTellsTheLevelUp) {
    // The callback writes to the local posts, so the observer is removed at the end, before that
    // variable goes away.
    engine::RefPtr<engine::Node> observer(engine::Node::create());
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        observer.get(), [&posts](engine::Ref*) { ++posts; }, MiniGameResult::kLevelUpNotification);
    MiniGameResult* result = show<MiniGameResult>();
    ASSERT_TRUE(result);
    // A leftover other than zero and other than kCoins: the test can then see that 12 is saved,
    // not 7, and that the variable is really reset.
    getCoin = 7;

    stepToCounter(result, 30);
    result->QuitAndLevelUp(nullptr);
    EXPECT_EQ(director()->getSceneStackSize(), 3u) << "ignored until the 32nd frame";
    EXPECT_EQ(posts, 0);

    stepToCounter(result, 31);
    result->QuitAndLevelUp(nullptr);
    // Both the game and the hub are popped, which leaves the caller's scene.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"button.wav"});
    EXPECT_EQ(reloadedStore().getIntegerForKey("CURRENT_MINI_GETCOINS", 0), kCoins);
    EXPECT_EQ(reloadedStore().getIntegerForKey("My_Coins", 0), 0) << "the balance is left alone";
    EXPECT_EQ(getCoin, 0);
    EXPECT_EQ(posts, 1);
    engine::NotificationCenter::getInstance()->removeAllObservers(observer.get());
}

TEST_F(ResultUnreachedTest, TheChallengeUploadAddsTheCoinsToTheSavedGems) {
    engine::UserDefault::getInstance().setIntegerForKey("My_Gems", 5);
    // Set before the result is built, since this is the result of a challenge and not of a
    // practice.
    isMiniGamePractice = false;
    MiniGameResultLayer* result = show<MiniGameResultLayer>();
    ASSERT_TRUE(result);
    result->upLoadData();
    EXPECT_EQ(getCoin, kCoins);
    // The coins of the result are added to the gems: 5 + 12 = 17, while the coin balance stays
    // untouched.
    EXPECT_EQ(reloadedStore().getIntegerForKey("My_Gems", 0), 5 + kCoins) << "written and flushed";
    EXPECT_EQ(reloadedStore().getIntegerForKey("My_Coins", 0), 0);
}

TEST_F(ResultUnreachedTest, TheGameOverPictureGrowsThenFadesWhileTheScreenDims) {
    MiniGameResult* result = show<MiniGameResult>();
    ASSERT_TRUE(result);
    result->initGameOver();
    engine::Sprite* picture = result->getGameOverPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getParent(), result->getPopLayer());
    EXPECT_EQ(picture->getPosition(), engine::Vec2(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.3f);
    EXPECT_EQ(result->getPopLayer()->getOpacity(), 0);
    // The checks follow three half seconds: the screen is fully dimmed after the first, the
    // picture has grown from 0.3 to 1.2 after the second, and it has faded out after the third.
    // The extra frame lets the fade finish.
    step(framesFor(0.5));
    EXPECT_EQ(result->getPopLayer()->getOpacity(), 150);
    step(framesFor(0.5));
    EXPECT_NEAR(picture->getScale(), 1.2f, 0.01f);
    EXPECT_EQ(picture->getOpacity(), 255);
    step(framesFor(0.5) + 1);
    EXPECT_EQ(picture->getOpacity(), 0);
}

}  // namespace
