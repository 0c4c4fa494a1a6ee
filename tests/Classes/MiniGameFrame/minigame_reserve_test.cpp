// The screens no scene of the game opens: the level pop-up, the prize pop-up and the prize box,
// with the practice result handing a won prize play over to the box.
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameBoxScene.h"
#include "MiniGameFrame/MiniGameCommomPopLayer.h"
#include "MiniGameFrame/MiniGameLevel.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameResult.h"
#include "ScreenHelpers.h"
#include "TestGameScene.h"
#include "engine/core/EventListenerKeyboard.h"
#include "support/Fixtures.h"
#include "support/JavaCallRecorder.h"

namespace {

// One filler colour serves for the generated pictures here; the tests depend on the sizes and
// names of the pictures, not on what is drawn in them.
const engine::Color4B kGrey{128, 128, 128, 255};

// Keeps a plain scene at the bottom of the stack, so a screen pushed by a test makes the stack two
// deep and whatever it pops or pushes later shows up in the stack size.
class ReserveTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        base = runScene();
    }
    // A picture of the common folder with a size of its own, so buttons on it sit apart.
    void picture(const std::string& name, int width, int height) {
        // Screens take their layout from picture sizes, so a picture has to be added before the
        // scene that loads it is built.
        resources.addPng("MiniGames/UICommon/" + name, width, height, kGrey);
    }
    // A missing sprite or texture gives an empty name, so a search in it fails the expectation
    // instead of crashing the test.
    static std::string textureOf(engine::Sprite* sprite) {
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
    // Leaves a record with a key but no picture in the shared service, which is enough for the
    // practice tests, since neither of them opens a box far enough to show the prize.
    static void setPrizeForResult() {
        MiniGamePropInfo* prize = MiniGamePropInfo::create();
        prize->setKeyName("PRIZE_BALL");
        MiniGameSharedService::getGameInstance()->setPropInfoNode(prize);
    }

    fixtures::TempResourceRoot resources;
    // Collects the calls the screens make to the Java side, so banner requests and the exit
    // question can be checked by name, count and order.
    JavaCallRecorder java;
    engine::Scene* base = nullptr;
};

// --- the level pop-up -------------------------------------------------------------------------

TEST_F(ReserveTest, LevelPopUpNamesTheLevelOfEachListedGameAndNothingForOthers) {
    struct Case {
        int game;
        std::vector<std::string> digits;
    };
    // A level is shown as one sprite for each digit, so game 8 with level 10 expects two sprites,
    // 1 and then 0. Ids 9, -1 and 0 have no level and expect an empty label.
    const Case cases[] = {
        {1, {"1"}}, {2, {"3"}}, {5, {"7"}}, {8, {"1", "0"}}, {9, {}}, {-1, {}}, {0, {}},
    };
    for (const Case& c : cases) {
        // The id has to be set before scene() runs: the label is checked without a single frame in
        // between, so it is filled while the scene is being built.
        globle_GameId = c.game;
        // Without this the message logged for game 9 would still be there for -1 and 0, and those
        // cases would pass without logging anything themselves.
        engine::Log::clear();
        // The scene is never pushed to the director, so this pointer is what keeps it alive while
        // its layer is examined.
        engine::RefPtr<engine::Scene> scene(MiniGameLevel::scene());
        ASSERT_NE(scene, nullptr) << c.game;
        auto* level = findLayer<MiniGameLevel>(scene.get());
        ASSERT_NE(level, nullptr) << c.game;
        const auto& sprites = level->getLevelLabel()->getSprites();
        // Has to stop the test on a mismatch, because the loop below indexes c.digits by the
        // number of sprites.
        ASSERT_EQ(sprites.size(), c.digits.size()) << c.game;
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_NE(textureOf(sprites.at(i)).find("shuzi2-" + c.digits[i] + ".png"), std::string::npos) << c.game;
        }
        // Checks both directions: the message must appear for an unlisted game and must be absent
        // for a listed one.
        EXPECT_EQ(engine::Log::contains("no level listed"), c.digits.empty()) << c.game;
    }
}

TEST_F(ReserveTest, LevelPopUpGrowsInOverADimmedScreenAndOkClosesIt) {
    // The places expected below are measured inside this 400 by 300 dialog; the OK button at x
    // 200, for example, is at half its width.
    picture("tanchukuang1.png", 400, 300);
    globle_GameId = 3;
    director()->pushScene(MiniGameLevel::scene());
    step();
    auto* level = findLayer<MiniGameLevel>(director()->getRunningScene());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(java.lines().front(), "showAD(true)");
    EXPECT_EQ(level->getLocalZOrder(), 1);
    EXPECT_FALSE(level->getPopLayer()->getIsSelfDismiss());
    // The dialog is centred on a 640 by 960 screen: 640 / 2 = 320 and 960 / 2 = 480.
    EXPECT_EQ(level->getDialog()->getPosition(), engine::Vec2(320, 480));
    EXPECT_FLOAT_EQ(level->getLevelLabel()->getPositionX(), 256);
    EXPECT_FLOAT_EQ(level->getLevelLabel()->getPositionY(), 117);
    EXPECT_EQ(level->getOkItem()->getPosition(), engine::Vec2(200, 60));
    // One frame after opening the dialog must still be small; 0.3 seconds later it has to be at
    // full size, which shows that it grows rather than appearing at once.
    EXPECT_LT(level->getDialog()->getScale(), 0.5f);
    step(framesFor(0.3));
    EXPECT_FLOAT_EQ(level->getDialog()->getScale(), 1.0f);
    EXPECT_EQ(level->getPopLayer()->getOpacity(), 150);

    // The dialog is 300 high and centred on 480, so it ends at 630 and y 700 is outside the panel
    // as well as off the button.
    tap(engine::Vec2(320, 700));  // on the dimmed screen, off the button: nothing
    EXPECT_EQ(level->getParent(), director()->getRunningScene());
    director()->queueKey(engine::kKeyCodeBack);  // a screen of the frame: the exit question
    step();
    EXPECT_EQ(java.count("showExitConfirmDlg"), 1);

    // OK takes the layer off its scene, which could free it; the guard keeps it alive so that its
    // parent can still be read after the tap.
    engine::RefGuard keep(level);
    tap(worldCentre(level->getOkItem()));
    EXPECT_EQ(level->getParent(), nullptr);
    // The two scenes are the base and the one pushed for the pop-up: the layer leaves its scene,
    // but the scene itself stays on the stack.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);  // only the pop-up goes
}

// --- the prize pop-up -------------------------------------------------------------------------

class PrizePopTest : public ReserveTest {
protected:
    // Adds the pictures first, then opens the pop-up and runs it past its 0.3 second growth, so
    // the tests start with a panel at full scale and buttons at their final places. The extra
    // frame lets the pushed scene become the running one.
    void SetUp() override {
        ReserveTest::SetUp();
        picture("mb1.png", 400, 300);
        picture("win1.png", 160, 60);
        picture("x1.png", 50, 50);
        prize = MiniGamePropInfo::create();
        prize->setKeyName("PRIZE_HAT");
        director()->pushScene(MiniGameCommomPopLayer::scene(prize));
        step(framesFor(0.3) + 1);
        popUp = findLayer<MiniGameCommomPopLayer>(director()->getRunningScene());
    }

    // Borrowed pointer, kept so that the tests can compare it with the record the service holds.
    MiniGamePropInfo* prize = nullptr;
    MiniGameCommomPopLayer* popUp = nullptr;
};

TEST_F(PrizePopTest, TheSceneHandsTheRecordToTheServiceAndShowsThePanel) {
    ASSERT_NE(popUp, nullptr);
    // Compares addresses, so the service must hold this very record and not an equal copy.
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->getPropInfoNode(), prize);
    EXPECT_EQ(popUp->getLocalZOrder(), 0);
    EXPECT_EQ(popUp->getPopLayer()->getOpacity(), 150);
    EXPECT_FLOAT_EQ(popUp->getPanel()->getScale(), 1.0f);
    EXPECT_EQ(popUp->getUseItem()->getPosition(), engine::Vec2(200, 105));
    // The 50 by 50 close button is set in from the panel's edges by half its own size: 400 - 25 =
    // 375 and 300 - 25 = 275.
    EXPECT_EQ(popUp->getCloseItem()->getPosition(), engine::Vec2(375, 275));  // the top right corner
}

TEST_F(PrizePopTest, UseOpensTheHubKeepingThePrize) {
    // The pop-up is read and even called after it has left its scene, so it must be kept alive to
    // the end of the test.
    engine::RefGuard keep(popUp);
    tap(worldCentre(popUp->getUseItem()));
    step();
    EXPECT_EQ(popUp->getParent(), nullptr);
    // Base, the pop-up's scene and the hub: the hub is pushed on top, and the scene below stays
    // although its pop-up has gone.
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
    EXPECT_NE(findLayer<MiniGameMainPage>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->getPropInfoNode(), prize);
    // A tap can no longer reach a layer that has been removed, so the handler is called directly
    // to imitate a late press.
    popUp->UseThisProp(nullptr);  // gone already: no second hub
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
}

TEST_F(PrizePopTest, CloseTakesThePopUpAwayAndOpensNothing) {
    engine::RefGuard keep(popUp);
    tap(worldCentre(popUp->getCloseItem()));
    EXPECT_EQ(popUp->getParent(), nullptr);
    // Still the base and the pop-up's scene; closing removes the layer without popping a scene.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_EQ(MiniGameSharedService::getGameInstance()->getPropInfoNode(), prize);
}

// --- the prize box ----------------------------------------------------------------------------

class BoxTest : public ReserveTest {
protected:
    // These sizes are behind the numbers in the tests below: the bar's 500 by 400 puts a box with
    // a share of 0.3 at x 150 and the prize in the middle at 250, 200. The prize picture lies
    // outside the common folder, so its path is kept for the record.
    void SetUp() override {
        ReserveTest::SetUp();
        picture("boxBar.png", 500, 400);
        picture("xz1.png", 120, 120);
        picture("done1.png", 150, 60);
        prizePicture = resources.addPng("prizes/hat.png", 90, 90, kGrey);
    }
    // The key is the name under which a win is saved as a flag, so the tests look for the same key
    // in the reloaded store.
    void setPrize(const std::string& key) {
        MiniGamePropInfo* prize = MiniGamePropInfo::create();
        prize->setPicName(prizePicture);
        prize->setKeyName(key);
        MiniGameSharedService::getGameInstance()->setPropInfoNode(prize);
    }
    // Builds the stack base, game, box. Three scenes are needed to tell the two endings apart: a
    // win goes back to the base, a loss to the game. The winner is drawn while the scene is built,
    // so a scripted draw must be queued before this call.
    MiniGameBoxScene* pushBox(int boxes) {
        director()->pushScene(TestGameLayer::scene());  // what the box is shown over
        director()->pushScene(MiniGameBoxScene::scene(boxes));
        step(framesFor(0.3) + 1);
        return findLayer<MiniGameBoxScene>(director()->getRunningScene());
    }
    // Finds a box while choosing is still open; once a box has been tapped the list is empty and
    // this returns null.
    engine::MenuItemImage* boxTagged(MiniGameBoxScene* box, int tag) {
        for (engine::MenuItemImage* item : box->getBoxItems()) {
            if (item->getTag() == tag) return item;
        }
        return nullptr;
    }
    // Searches the direct children of the bar by a part of the texture name. The cast skips
    // children that are not sprites, and null means the picture is not shown.
    engine::Sprite* barChild(MiniGameBoxScene* box, const std::string& pictureName) {
        for (engine::Node* child : box->getBar()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && textureOf(sprite).find(pictureName) != std::string::npos) return sprite;
        }
        return nullptr;
    }

    std::string prizePicture;
};

TEST_F(BoxTest, BoxesAreLaidOutOnTheBarAndOneOfThemWins) {
    struct Case {
        int boxes;
        std::vector<float> xShares;
        int scripted;  // the draw for the winner
        int winner;
    };
    const Case cases[] = {
        {1, {0.5f}, 12, 10},  // one box: no draw
        {2, {0.3f, 0.7f}, 11, 11},
        {3, {0.25f, 0.5f, 0.75f}, 12, 12},
    };
    for (const Case& c : cases) {
        // The one-box case makes no draw and leaves its 12 in the queue; without clearing, the
        // two-box case would draw that 12 instead of its own 11.
        engine::Random::clearQueue();
        engine::Random::queue({static_cast<double>(c.scripted)});
        engine::Log::clear();
        engine::RefPtr<engine::Scene> scene(MiniGameBoxScene::scene(c.boxes));
        auto* box = findLayer<MiniGameBoxScene>(scene.get());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->getBoxItems().size(), c.xShares.size()) << c.boxes;
        for (size_t i = 0; i < c.xShares.size(); ++i) {
            engine::MenuItemImage* item = box->getBoxItems()[i];
            EXPECT_EQ(item->getTag(), 10 + static_cast<int>(i)) << c.boxes;
            // Shares are fractions of the 500 wide bar: three boxes stand at 125, 250 and 375.
            EXPECT_FLOAT_EQ(item->getPositionX(), c.xShares[i] * 500) << c.boxes;
            EXPECT_FLOAT_EQ(item->getPositionY(), 120) << c.boxes;
            EXPECT_FLOAT_EQ(item->getScale(), 0.5f) << c.boxes;
        }
        EXPECT_EQ(box->getWinningTag(), c.winner) << c.boxes;
        EXPECT_TRUE(engine::Log::contains(std::to_string(c.winner))) << c.boxes;
        EXPECT_EQ(box->getState(), MiniGameBoxScene::kChoosing);
    }
}

TEST_F(BoxTest, TheWinnerIsAlwaysOneOfTheBoxesShown) {
    for (int boxes : {2, 3}) {
        // Nothing is queued here, so repeated unscripted draws probe the range: with two boxes a
        // winner of 12 would fail, with three it is allowed.
        for (int draw = 0; draw < 40; ++draw) {
            engine::RefPtr<engine::Scene> scene(MiniGameBoxScene::scene(boxes));
            const int winner = findLayer<MiniGameBoxScene>(scene.get())->getWinningTag();
            EXPECT_GE(winner, 10);
            EXPECT_LT(winner, 10 + boxes);
        }
    }
}

TEST_F(BoxTest, BoxCountsTheBarHasNoRoomForAreKeptToOneToThree) {
    // Counts below one become one and counts above three become three, so -4 gives 1 and 9 gives
    // 3. The count asked for is logged in these cases.
    for (auto [asked, shown] : {std::pair{0, 1}, {-4, 1}, {4, 3}, {9, 3}}) {
        engine::Log::clear();
        engine::RefPtr<engine::Scene> scene(MiniGameBoxScene::scene(asked));
        auto* box = findLayer<MiniGameBoxScene>(scene.get());
        EXPECT_EQ(box->getBoxCount(), shown) << asked;
        EXPECT_EQ(box->getBoxItems().size(), static_cast<size_t>(shown)) << asked;
        EXPECT_TRUE(engine::Log::contains("boxes asked for")) << asked;
    }
}

TEST_F(BoxTest, TheBoxScreenIgnoresTheBackKeyAndAsksForNoBanner) {
    MiniGameBoxScene* box = pushBox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isKeyboardEnabled());
    director()->queueKey(engine::kKeyCodeBack);
    step();
    EXPECT_EQ(java.count("showExitConfirmDlg"), 0);
    // Looks at the last call because the game scene pushed underneath may have made calls of its
    // own before the box.
    EXPECT_EQ(java.lines().back(), "showAD(false)");
    EXPECT_FALSE(box->getDoneMenu()->isVisible());
}

TEST_F(BoxTest, AWonBoxOpensShowsThePrizeSavesItsKeyAndDoneLeavesTwoScenes) {
    setPrize("PRIZE_HAT");
    MiniGameBoxScene* box = pushBox(1);
    ASSERT_NE(box, nullptr);
    tap(worldCentre(box->getDoneItem()));  // hidden and disabled while choosing
    EXPECT_EQ(director()->getSceneStackSize(), 3u);

    tap(worldCentre(boxTagged(box, 10)));
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kMoving);
    EXPECT_TRUE(box->isWon());
    // The choice is closed by emptying the list, and the tapped box lives on as the opened box,
    // which is fetched separately.
    EXPECT_TRUE(box->getBoxItems().empty());
    engine::Sprite* opened = box->getOpenedBox();
    ASSERT_NE(opened, nullptr);
    // The frame counts mark the exact edges of the states: 29 frames of moving, then 30 of
    // opening, then 118 until the result is done. Each edge is checked one frame before and on the
    // frame itself.
    step(28);
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kMoving);
    step();
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kOpening);

    step(29);
    EXPECT_FLOAT_EQ(opened->getPositionX(), 320);  // the bar's own x, in the bar
    EXPECT_FLOAT_EQ(opened->getPositionY(), 0.35f * 960);
    EXPECT_FLOAT_EQ(opened->getScale(), 0.85f);
    // The store is read back afresh, so this sees what was written out and not a value held in
    // memory. A missing key also reads as false.
    EXPECT_FALSE(reloadedStore().getBoolForKey("PRIZE_HAT", false));  // not before it shows
    step();
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kResult);
    EXPECT_TRUE(reloadedStore().getBoolForKey("PRIZE_HAT", false));  // flushed
    EXPECT_TRUE(box->getDoneMenu()->isVisible());
    // The menu becomes visible at this moment but starts almost transparent; it reaches 255 by the
    // time the state is kDone.
    EXPECT_LT(box->getDoneItem()->getOpacity(), 20);  // the whole menu fades in
    EXPECT_NE(barChild(box, "congrat.png"), nullptr);
    engine::Sprite* prize = barChild(box, "prizes/hat.png");
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getLocalZOrder(), 2);
    EXPECT_EQ(prize->getPosition(), engine::Vec2(250, 200));

    // Being visible is not enough for the button to work: until the state reaches kDone a press
    // must leave the three scenes alone.
    tap(worldCentre(box->getDoneItem()));  // the result is still coming in
    EXPECT_EQ(director()->getSceneStackSize(), 3u);
    step(117);
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kResult);
    step();
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kDone);
    EXPECT_EQ(opened->getOpacity(), 0);
    EXPECT_EQ(box->getDoneItem()->getOpacity(), 255);
    EXPECT_EQ(barChild(box, "congrat.png")->getOpacity(), 255);
    EXPECT_FLOAT_EQ(prize->getScale(), 1.0f);

    tap(worldCentre(box->getDoneItem()));
    // A win pops both the box and the game under it, so three scenes become one.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(director()->getRunningScene(), base);
}

TEST_F(BoxTest, ALostBoxSavesNothingAndDoneLeavesOneScene) {
    setPrize("PRIZE_HAT");
    // Queued before the box is built, so that box 11 wins and the tap on box 10 is certain to
    // lose.
    engine::Random::queue({11});
    MiniGameBoxScene* box = pushBox(2);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getWinningTag(), 11);
    // Done pops the scene that holds the box, and the handler is called once more after that, so
    // the box must outlive its scene.
    engine::RefGuard keep(box);
    tap(worldCentre(boxTagged(box, 10)));
    EXPECT_FALSE(box->isWon());
    EXPECT_EQ(box->getOpenedBox()->getParent(), box->getBar());
    // Has to cover the whole run from the tap to kDone, which the winning test measures as 29 + 30
    // + 118 = 177 frames.
    step(framesFor(3.5));
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kDone);
    EXPECT_NE(barChild(box, "sorry.png"), nullptr);
    EXPECT_EQ(barChild(box, "congrat.png"), nullptr);
    EXPECT_EQ(barChild(box, "prizes/hat.png"), nullptr);
    EXPECT_FALSE(reloadedStore().getBoolForKey("PRIZE_HAT", false));

    tap(worldCentre(box->getDoneItem()));
    box->DoneProcess(box->getDoneItem());  // a press that was already on its way pops nothing more
    // A loss pops just the box, so the base and the game remain.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_NE(TestGameLayer::in(director()->getRunningScene()), nullptr);
}

TEST_F(BoxTest, AWinWithoutAPrizeRecordShowsTheResultAndSavesNothing) {
    MiniGameBoxScene* box = pushBox(1);
    tap(worldCentre(boxTagged(box, 10)));
    // The result appears 59 frames after the tap, 29 of moving and 30 of opening, so 60 frames
    // land just inside it.
    step(60);
    EXPECT_EQ(box->getState(), MiniGameBoxScene::kResult);
    EXPECT_NE(barChild(box, "congrat.png"), nullptr);
    EXPECT_TRUE(engine::Log::contains("won without a prize record"));
}

// --- the practice result hands a won prize play to the box ------------------------------------

TEST_F(ReserveTest, AWonPrizePracticeGivesWayToAOneBoxPrizeBoxOnTheGameScene) {
    MiniGameSceneFactory::registerGame(kMiniGameBreakOut, &TestGameLayer::scene);
    globle_GameId = kMiniGameBreakOut;
    director()->pushScene(MiniGameMainPage::scene(4, true));
    setPrizeForResult();
    // Together with the score of 100 below this checks the edge: reaching the target exactly
    // counts as a success, while the next test fails with 99.
    targetScore = 100;
    director()->pushScene(TestGameLayer::scene());
    step();
    TestGameLayer* game = TestGameLayer::in(director()->getRunningScene());
    game->score = 100;
    game->ToResult();
    auto* result = findLayer<MiniGameResult>(director()->getRunningScene());
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isSuccess());
    engine::RefGuard keep(result);
    // Done on a practice result is ignored until 32 frames have passed, so a tap without this wait
    // would do nothing.
    step(32);
    tap(worldCentre(result->getDoneItem()));
    EXPECT_EQ(result->getParent(), nullptr);
    auto* box = findLayer<MiniGameBoxScene>(director()->getRunningScene());
    ASSERT_NE(box, nullptr);
    // The box's scene is not pushed but added as a child of the running game scene, at order 10.
    // That is why the stack still holds base, hub and game.
    EXPECT_EQ(box->getParent()->getLocalZOrder(), 10);
    EXPECT_EQ(box->getBoxCount(), 1);
    EXPECT_EQ(director()->getSceneStackSize(), 3u);  // still on the game
}

TEST_F(ReserveTest, ALostPrizePracticeGoesBackToTheHub) {
    director()->pushScene(MiniGameMainPage::scene(4, true));
    step();
    // Taken after a frame, when the hub is running, so the end of the test can tell a return to
    // this same hub from a newly built one.
    engine::Scene* hub = director()->getRunningScene();
    setPrizeForResult();
    globle_GameId = kMiniGameBreakOut;
    targetScore = 100;
    director()->pushScene(TestGameLayer::scene());
    step();
    TestGameLayer* game = TestGameLayer::in(director()->getRunningScene());
    game->score = 99;
    game->ToResult();
    auto* result = findLayer<MiniGameResult>(director()->getRunningScene());
    ASSERT_NE(result, nullptr);
    step(32);
    tap(worldCentre(result->getDoneItem()));
    EXPECT_EQ(director()->getRunningScene(), hub);
}

}  // namespace
