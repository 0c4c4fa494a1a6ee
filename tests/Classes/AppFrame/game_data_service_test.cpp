/*
 * Checks how GameDataService keeps the coin balance, the level and the mini-game coins in the user
 * defaults. A listener counts the coin-change posts, while reloadedStore() reads back what was
 * saved, so a value that was set in memory but not flushed is missing there. Between them the
 * tests tell three setter behaviours apart: save and post on a change, save on a change without a
 * post, and save regardless.
 */
#include "AppFrame/GameDataService.h"
#include "AppFrameFixture.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"

using engine::NotificationCenter;

namespace {
class GameDataServiceTest : public AppFrameTest {
protected:
    void SetUp() override {
        AppFrameTest::SetUp();
        observer = engine::Node::create();
        observer->retain();
        NotificationCenter::getInstance()->addObserver(
            observer, [this](engine::Ref*) { ++posts; }, kNotificationCoinsNumChange);
    }
    void TearDown() override {
        // The callback captures this, so it has to go before the fixture does, and while the node
        // pointer used as its key is still valid.
        NotificationCenter::getInstance()->removeAllObservers(observer);
        observer->release();
        AppFrameTest::TearDown();
    }
    GameDataService* data = GameDataService::getGameInstance();
    engine::Node* observer = nullptr;
    int posts = 0;
};
}  // namespace

TEST_F(GameDataServiceTest, FreshInstallHasNoCoinsAndTheFirstLevel) {
    EXPECT_EQ(data->getCurrentCoins(), 0);
    EXPECT_EQ(data->getCurrentLevel(), 1);
    EXPECT_EQ(data->getCurrentMiniGameGetCoins(), 0);
}

TEST_F(GameDataServiceTest, ChangingTheBalanceSavesFlushesAndPostsOnce) {
    data->setCurrentCoins(70);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(reloadedStore().getIntegerForKey("My_Coins"), 70);

    data->setCurrentCoins(70);
    EXPECT_EQ(posts, 1) << "the same balance is not a change";
}

TEST_F(GameDataServiceTest, TheSameBalanceWritesNothing) {
    // Makes 5 the current balance without a flush, so a flush by the setter would show up as a key
    // in the reloaded store.
    engine::UserDefault::getInstance().setIntegerForKey("My_Coins", 5);  // in memory only
    data->setCurrentCoins(5);
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(reloadedStore().isKeyPresent("My_Coins")) << "an unchanged balance must not flush";
}

TEST_F(GameDataServiceTest, LevelIsSavedOnChangeWithoutNotification) {
    // 1 is already the level of a fresh install, so this is no change and leaves no key.
    data->setCurrentLevel(1);
    EXPECT_FALSE(reloadedStore().isKeyPresent("CURRENT_LEVEL"));
    data->setCurrentLevel(3);
    EXPECT_EQ(reloadedStore().getIntegerForKey("CURRENT_LEVEL"), 3);
    EXPECT_EQ(posts, 0);
}

TEST_F(GameDataServiceTest, MiniGameCoinsAreWrittenEvenWhenUnchanged) {
    engine::UserDefault::getInstance().setIntegerForKey("CURRENT_MINI_GETCOINS", 0);
    data->setCurrentMiniGameGetCoins(0);
    EXPECT_TRUE(reloadedStore().isKeyPresent("CURRENT_MINI_GETCOINS"));
}

TEST_F(GameDataServiceTest, LevelUpAddsTheWaitingCoinsAndKeepsThem) {
    data->setCurrentCoins(100);
    data->setCurrentMiniGameGetCoins(30);
    // Drops the post made by setCurrentCoins(100), so the count below covers the level-up alone:
    // 100 + 30 = 130 with one post.
    posts = 0;
    data->levelUpInMiniGameUpLoadData();
    EXPECT_EQ(reloadedStore().getIntegerForKey("My_Coins"), 130);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(data->getCurrentMiniGameGetCoins(), 30);
}
