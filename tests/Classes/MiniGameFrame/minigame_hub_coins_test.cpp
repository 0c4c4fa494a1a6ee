// The hub built after a play that won coins: a coin flies from the game's cell to the counter
// with a gold sparkle, and the counter counts up to the saved balance before the hub responds.
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "ScreenHelpers.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TextureCache.h"
#include "support/Fixtures.h"

namespace {

// The saved balance already includes the coins won, so the counter starts at 145 - 45 = 100 and
// climbs to 145.
constexpr int kPlayed = 3;
constexpr int kBalance = 145;
constexpr int kWon = 45;  // counted two a tick

// A short sparkle: it emits for half a second and its particles live a third of one.
const char* const kGoldPlist =
    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n"
    "<key>maxParticles</key><real>12</real><key>duration</key><real>0.5</real>\n"
    "<key>particleLifespan</key><real>0.3</real><key>speed</key><real>40</real>\n"
    "<key>angleVariance</key><real>180</real><key>startParticleSize</key><real>6</real>\n"
    "<key>finishParticleSize</key><real>2</real><key>startColorRed</key><real>1</real>\n"
    "<key>startColorGreen</key><real>0.8</real><key>startColorAlpha</key><real>1</real>\n"
    "<key>finishColorRed</key><real>1</real><key>finishColorAlpha</key><real>0</real>\n"
    "</dict></plist>\n";

// Opens the hub in the state a won play leaves behind. A test calls openHub itself, with the coins
// won, because the balance, the game and the win must be set before the hub scene is created.
class HubCoinTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        resources.addFile("gold.plist", kGoldPlist);
        // The scene beneath the hub: a stack size of 2 means the hub is still open, and closing it
        // must bring this one back.
        caller = runScene();
    }
    void openHub(int coinsWon) {
        engine::UserDefault::getInstance().setIntegerForKey("My_Coins", kBalance);
        globle_GameId = kPlayed;
        getCoin = coinsWon;
        director()->pushScene(MiniGameMainPage::scene(4, false));
        step(2);  // shown, then the grid is built on the hub's first frame
        page = findLayer<MiniGameMainPage>(director()->getRunningScene());
        grid = findLayer<MiniGameScrollView>(director()->getRunningScene());
        ASSERT_NE(grid, nullptr);
    }
    // The cells carry their game's id as tag; null when the grid has no such cell.
    engine::MenuItem* cell(int id) const {
        for (engine::Node* n : grid->getMenu()->getChildren()) {
            if (n->getTag() == id) return static_cast<engine::MenuItem*>(n);
        }
        return nullptr;
    }
    // Steps until the shown coins change (or a second has passed); returns the new figure.
    int nextCount() {
        // The wait is bounded: if the count stalls, the old figure comes back after 60 frames and
        // the caller's check fails instead of looping forever.
        const int before = page->getShownCoins();
        for (int i = 0; i < 60 && page->getShownCoins() == before; ++i) step();
        return page->getShownCoins();
    }
    // True if the picture was asked for at all: one that was found is in the texture cache, one
    // that was not left a line in the log. The test thus works with or without the real pictures.
    static bool loaded(const std::string& name) {
        return engine::Log::contains("missing picture: MiniGames/UICommon/" + name) ||
               engine::TextureCache::getInstance()->getTextureForKey("MiniGames/UICommon/" + name);
    }

    fixtures::TempResourceRoot resources;
    engine::Scene* caller = nullptr;
    MiniGameMainPage* page = nullptr;
    MiniGameScrollView* grid = nullptr;
};

TEST_F(HubCoinTest, CoinsPerTickGrowWithTheCoinsWon) {
    // The pairs sit on both sides of the limits. They fit one more coin a tick for each 20 coins
    // past 30, up to ten: 31 to 50 give 2, 51 gives 3, and 191 and 5000 both give 10.
    const std::pair<int, int> cases[] = {{0, 1},   {30, 1},  {31, 2},  {50, 2},   {51, 3},
                                         {110, 5}, {111, 6}, {190, 9}, {191, 10}, {5000, 10}};
    for (auto [coins, step] : cases) EXPECT_EQ(MiniGameMainPage::coinStepFor(coins), step) << coins;
}

TEST_F(HubCoinTest, ACoinFliesWithASparkleAndTheCounterCountsUpToTheBalance) {
    ASSERT_NO_FATAL_FAILURE(openHub(kWon));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isReady());
    EXPECT_EQ(page->getShownCoins(), kBalance - kWon);
    EXPECT_EQ(page->getFlyingCoin(), nullptr);

    // 18 frames for the 0.3 s and one more; the coin did not exist before this wait.
    step(framesFor(0.3) + 1);
    engine::Sprite* coin = page->getFlyingCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getLocalZOrder(), 30);
    EXPECT_TRUE(loaded("jinbi1.png"));
    engine::ParticleSystem* sparkle = page->getGoldSparkle();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getParent(), coin);
    EXPECT_EQ(sparkle->getLocalZOrder(), 200);
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(coin->getContentSize().width / 2, coin->getContentSize().height / 2));
    EXPECT_TRUE(sparkle->isAutoRemoveOnFinish());
    step(3);
    EXPECT_GT(sparkle->getParticleCount(), 0);

    // Nothing responds while the coins are counted.
    tap(worldCentre(page->getCloseItem()));
    tap(worldCentre(cell(1)));
    // These 42 frames are more than the 37 the close button gets at the end of this test, so a tap
    // that had counted would have popped the hub by now.
    step(framesFor(0.7));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_EQ(findLayer<MiniGameReminder>(director()->getRunningScene()), nullptr);

    // The coin has landed on the counter, beside its digits.
    engine::Sprite* counter = page->getCoinCounter();
    // The coin and the counter may have different parents, so both points are compared in world
    // space. The aim is 0.32 of the counter's width left of its position.
    const engine::Vec2 aim = counter->getParent()->convertToWorldSpace(
        counter->getPosition() - engine::Vec2(0.32f * counter->getContentSize().width, 0));
    const engine::Vec2 landed = coin->getParent()->convertToWorldSpace(coin->getPosition());
    EXPECT_NEAR(landed.x, aim.x, 0.01f);
    EXPECT_NEAR(landed.y, aim.y, 0.01f);
    EXPECT_EQ(sparkle->getParent(), nullptr);  // burnt out and gone

    int shown = page->getShownCoins();
    while (shown < kBalance) {
        const int next = nextCount();
        ASSERT_GT(next, shown) << "the count stalled at " << shown;
        // The win is odd, so the count goes 100, 102 and so on to 144, and the last tick adds only
        // 1. The hub becomes ready on that tick and not earlier.
        EXPECT_EQ(next, std::min(shown + 2, kBalance));
        EXPECT_EQ(page->isReady(), next == kBalance);
        shown = next;
    }
    EXPECT_FALSE(coin->isVisible());
    // The win is used up, so a hub built later has nothing left to count.
    EXPECT_EQ(getCoin, 0);
    // One more second shows that the count does not run past the balance.
    step(framesFor(1.0));
    EXPECT_EQ(page->getShownCoins(), kBalance);

    tap(worldCentre(page->getCloseItem()));
    step(framesFor(0.6) + 1);
    EXPECT_EQ(director()->getRunningScene(), caller);
}

TEST_F(HubCoinTest, TheCountFollowsTheBalanceAsItStandsOnEachTick) {
    ASSERT_NO_FATAL_FAILURE(openHub(kWon));
    step(framesFor(0.3) + 1);
    // The balance drops to 103 while the coin is in flight. The count must end there, at 100, 102,
    // 103, and not at the 145 that was stored when the hub opened.
    engine::UserDefault::getInstance().setIntegerForKey("My_Coins", kBalance - kWon + 3);
    step(framesFor(2.0));
    EXPECT_TRUE(page->isReady());
    EXPECT_EQ(page->getShownCoins(), kBalance - kWon + 3);
}

TEST_F(HubCoinTest, WithoutCoinsWonNothingOfTheFlightIsLoaded) {
    ASSERT_NO_FATAL_FAILURE(openHub(0));
    step(framesFor(2.0));
    EXPECT_TRUE(page->isReady());
    EXPECT_EQ(page->getFlyingCoin(), nullptr);
    EXPECT_EQ(page->getGoldSparkle(), nullptr);
    for (const char* name : {"gbar3.png", "jinbi1.png"}) EXPECT_FALSE(loaded(name)) << name;
    // With nothing to count, the whole balance stands there from the start.
    EXPECT_EQ(page->getShownCoins(), kBalance);
}

}  // namespace
