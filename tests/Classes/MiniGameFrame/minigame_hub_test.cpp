// The hub, its grid and the intro screen, from the scene that pushes the hub to the game.
#include "AppFrame/AppFrameSeams.h"
#include "MiniGameFixture.h"
#include "MiniGameFrame/MiniGameMainPage.h"
#include "MiniGameFrame/MiniGameReminder.h"
#include "ScreenHelpers.h"
#include "TestGameScene.h"
#include "support/GameState.h"

namespace {

// Each test starts with the stack [caller, hub], the grid built and no coins won, so the hub
// responds at once.
class HubTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        caller = runScene();
        leaveAsAGateChallengeDoes();
        director()->pushScene(MiniGameMainPage::scene(4, false));
        step(3);  // shown, grid built, grid listeners live
        hub = director()->getRunningScene();
        page = findLayer<MiniGameMainPage>(hub);
        grid = findLayer<MiniGameScrollView>(hub);
    }

    // Finds a cell by its tag, which is the game's id from 1 to 9; null if there is none.
    engine::MenuItem* cell(int id) const {
        for (engine::Node* n : grid->getMenu()->getChildren()) {
            if (n->getTag() == id) return static_cast<engine::MenuItem*>(n);
        }
        return nullptr;
    }
    // Moves a finger in equal parts, one a frame, and ends the touch with the phase given, Ended
    // or Cancelled. A shift of 120 points in 6 frames moves 20 points a frame.
    void drag(const engine::Vec2& from, const engine::Vec2& by, int frames, engine::TouchPhase last) {
        touch(1, from, engine::TouchPhase::Began);
        step();
        for (int i = 1; i <= frames; ++i) {
            // Each point is worked out from the start, so rounding does not add up; without the
            // cast, i / frames would be 0 until the last frame.
            touch(1, from + by * (static_cast<float>(i) / frames), engine::TouchPhase::Moved);
            step();
        }
        touch(1, from + by, last);
        step();
    }

    engine::Scene* caller = nullptr;
    engine::Scene* hub = nullptr;
    MiniGameMainPage* page = nullptr;
    MiniGameScrollView* grid = nullptr;
};

TEST_F(HubTest, TheFrameOpensTheHubThroughItsSlot) {
    // The slot must hold the hub's own scene function, since the app frame makes the hub through
    // it.
    EXPECT_EQ(AppFrameSeams::get().miniGameHub, &MiniGameMainPage::scene);
    engine::Scene* fromSlot = AppFrameSeams::makeMiniGameHub(4, false);
    ASSERT_NE(fromSlot, nullptr);
    EXPECT_NE(findLayer<MiniGameMainPage>(fromSlot), nullptr);
}

TEST_F(HubTest, GridHoldsTheNineGamesTwoToARowFromTheTop) {
    ASSERT_NE(page, nullptr);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(isMiniGamePractice);
    EXPECT_TRUE(page->isReady());
    EXPECT_FALSE(page->getCoinCounter()->isVisible());
    EXPECT_EQ(grid->getCellSize(), engine::Size(304, 304));
    EXPECT_TRUE(grid->isScrollable());
    // Nine games in pairs take five rows, and the content is six cells high: 6 * 304 = 1824.
    EXPECT_EQ(grid->getContentSize().height, 1824.0f);
    // The offset of -864 lines the content's top up with the top of the 960-high view, so the
    // first row shows first.
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, 960.0f - 1824.0f);
    ASSERT_EQ(grid->getMenu()->getChildrenCount(), 9u);
    for (int id = 1; id <= 9; ++id) {
        engine::MenuItem* item = cell(id);
        ASSERT_NE(item, nullptr) << id;
        // Rows count from the top while y grows upwards: game 1 is in row 0 at 5 * 304 + 192 =
        // 1712, and game 9 in row 4, left column, at 304 + 192 = 496.
        const int row = (id - 1) / 2, column = (id - 1) % 2;
        EXPECT_FLOAT_EQ(item->getPositionX(), column == 0 ? 164.8f : 468.8f) << id;
        EXPECT_FLOAT_EQ(item->getPositionY(), (5 - row) * 304.0f + 192.0f) << id;
    }
}

TEST_F(HubTest, EachCellSetsUpAPracticeAndPushesItsIntro) {
    const int targets[] = {40, 50, 80, 5500, 10000, 1300, 70, 80, 40};
    for (int id = 1; id <= 9; ++id) {
        // The handler is called directly, so cells outside the visible part need no scrolling
        // first.
        page->selectCellInScrollItemMenuCallFunc(cell(id));
        step();
        auto* intro = findLayer<MiniGameReminder>(director()->getRunningScene());
        ASSERT_NE(intro, nullptr) << id;
        EXPECT_EQ(intro->getGameId(), id);
        EXPECT_EQ(globle_GameId, id);
        EXPECT_EQ(targetScore, targets[id - 1]);
        EXPECT_EQ(intro->getDoctor(), nullptr);  // practice: no doctor
        // Back to the hub before the next cell; otherwise the intros would pile up on the stack.
        director()->popScene();
        step();
    }
}

TEST_F(HubTest, ATapOnACellPressesIt) {
    tap(worldCentre(cell(1)));
    step();
    EXPECT_NE(findLayer<MiniGameReminder>(director()->getRunningScene()), nullptr);
    // Exactly one sound: the list would be longer if the press were handled twice.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"button.wav"});
}

TEST_F(HubTest, ADragThatStartsOnACellScrollsAndNeverPressesIt) {
    const float before = grid->getContentOffset().y;
    // The first move is already 20 points, past the limit of six, so the items are disabled long
    // before the finger lifts over them.
    drag(worldCentre(cell(5)), engine::Vec2(0, 120), 6, engine::TouchPhase::Ended);
    // Half a second for a wrongly pressed cell to show its intro, and for the grid to scroll.
    step(30);
    EXPECT_EQ(director()->getRunningScene(), hub);
    EXPECT_NE(grid->getContentOffset().y, before);
    EXPECT_TRUE(grid->getMenu()->isEnabled());  // enabled again once the finger lifts
}

TEST_F(HubTest, ADragOfFivePointsKeepsTheItemsEnabledAndOneOfSixDisablesThem) {
    touch(1, worldCentre(cell(3)), engine::TouchPhase::Began);
    step();
    touch(1, worldCentre(cell(3)) + engine::Vec2(0, 5), engine::TouchPhase::Moved);
    step();
    EXPECT_TRUE(grid->getMenu()->isEnabled());
    // This is only one point beyond the last move but six from where the finger went down: the
    // distance counts from the start of the touch.
    touch(1, worldCentre(cell(3)) + engine::Vec2(0, 6), engine::TouchPhase::Moved);
    step();
    EXPECT_FALSE(grid->getMenu()->isEnabled());
    EXPECT_FALSE(cell(3)->isEnabled());
    // The touch ends by Cancelled here, not by Ended as in the test above; both ways out must
    // enable the items again.
    touch(1, worldCentre(cell(3)) + engine::Vec2(0, 6), engine::TouchPhase::Cancelled);
    step();
    // A cancelled drag leaves the grid pressable: the next tap is not lost.
    EXPECT_TRUE(grid->getMenu()->isEnabled());
    EXPECT_TRUE(cell(3)->isEnabled());
    step(30);
    tap(worldCentre(cell(2)));
    step();
    auto* intro = findLayer<MiniGameReminder>(director()->getRunningScene());
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getGameId(), 2);
}

// The intro's start button switches to the game half a second after the tap, not before.
TEST_F(HubTest, StartSwitchesToTheGameHalfASecondAfterTheTap) {
    // The game is registered after the hub was built, which is enough: it need only be there when
    // start is tapped.
    MiniGameSceneFactory::registerGame(3, &TestGameLayer::scene);
    page->selectCellInScrollItemMenuCallFunc(cell(3));
    step();
    auto* intro = findLayer<MiniGameReminder>(director()->getRunningScene());
    ASSERT_NE(intro, nullptr);
    tap(worldCentre(intro->getStartItem()));
    // 28 frames pass with the intro still showing, and the next two complete the 30 of the half
    // second.
    step(framesFor(0.5) - 2);
    EXPECT_EQ(TestGameLayer::in(director()->getRunningScene()), nullptr) << "still the intro";
    step(2);
    EXPECT_NE(TestGameLayer::in(director()->getRunningScene()), nullptr);
}

TEST_F(HubTest, CloseTappedTwicePopsTheHubOnceAfterAWhile) {
    tap(worldCentre(page->getCloseItem()));
    // The first tap disables the button, so this one does nothing. A second pop would take the
    // caller away too.
    tap(worldCentre(page->getCloseItem()));
    EXPECT_FALSE(page->getCloseItem()->isEnabled());
    // 24 frames leave the hub on the stack; the 18 that follow bring the total to 42 and the hub
    // is gone.
    step(framesFor(0.4));
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    step(framesFor(0.3));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_EQ(director()->getRunningScene(), caller);
    // Another second would bring out a second pop that was still waiting.
    step(framesFor(1.0));
    EXPECT_EQ(director()->getRunningScene(), caller);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"button.wav"});
}

TEST_F(HubTest, ACellTappedWhileTheHubClosesOpensNothing) {
    tap(worldCentre(page->getCloseItem()));
    // An intro pushed now would lie on top of the hub, and a pop takes the topmost scene, so the
    // hub would be left behind.
    tap(worldCentre(cell(1)));
    step();
    EXPECT_EQ(director()->getRunningScene(), hub) << "no intro over a closing hub";
    step(framesFor(0.6));
    EXPECT_EQ(director()->getRunningScene(), caller);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(HubTest, ThePrizeRecordIsClearedOnlyWhenTheHubIsAskedTo) {
    MiniGameSharedService* service = MiniGameSharedService::getGameInstance();
    // Set after the fixture has opened its own hub, because that one was also made with false and
    // would have cleared the record.
    service->setPropInfoNode(MiniGamePropInfo::create());
    // Neither scene is run: the record is kept or cleared while the hub is being created. The
    // reference pointers hold the two scenes, which have no parent.
    engine::RefPtr<engine::Scene> keep(MiniGameMainPage::scene(4, true));
    EXPECT_NE(service->getPropInfoNode(), nullptr);
    engine::RefPtr<engine::Scene> clear(MiniGameMainPage::scene(4, false));
    EXPECT_EQ(service->getPropInfoNode(), nullptr);
}

TEST_F(HubTest, StartLeadsNowhereUntilTheGameIsRegistered) {
    page->selectCellInScrollItemMenuCallFunc(cell(3));
    step();
    auto* intro = findLayer<MiniGameReminder>(director()->getRunningScene());
    tap(worldCentre(intro->getStartItem()));
    tap(worldCentre(intro->getStartItem()));
    step(framesFor(0.6));
    // The same intro is still there, and a start that failed must not use up the button: the taps
    // below on this very item have to work.
    EXPECT_EQ(findLayer<MiniGameReminder>(director()->getRunningScene()), intro);
    EXPECT_TRUE(engine::Log::contains("game 3 is not playable yet"));

    MiniGameSceneFactory::registerGame(3, &TestGameLayer::scene);
    // The count is static and runs on from test to test, so only its growth is compared.
    const int builtBefore = TestGameLayer::built;
    tap(worldCentre(intro->getStartItem()));
    tap(worldCentre(intro->getStartItem()));  // a second tap adds no second switch
    step(framesFor(0.5));
    EXPECT_NE(TestGameLayer::in(director()->getRunningScene()), nullptr);
    EXPECT_EQ(TestGameLayer::built, builtBefore + 1);
    // The game has taken the intro's place; had it been pushed on top, there would be four scenes.
    EXPECT_EQ(director()->getSceneStackSize(), 3u);  // [caller, hub, game]
}

TEST_F(HubTest, AChallengeIntroBringsTheDoctorWithTheTarget) {
    // The three globals describe the round and are set before the intro is created; with practice
    // off, it brings the doctor and the target label.
    globle_GameId = 1;
    isMiniGamePractice = false;
    targetScore = 1000;
    director()->pushScene(MiniGameReminder::scene(1));
    step();
    auto* intro = findLayer<MiniGameReminder>(director()->getRunningScene());
    ASSERT_NE(intro->getDoctor(), nullptr);
    EXPECT_FLOAT_EQ(intro->getTipsBar()->getScale(), 0.6f);
    ASSERT_NE(intro->getTargetLabel(), nullptr);
    // The label uses one picture for each digit, so 1000 takes four.
    EXPECT_EQ(intro->getTargetLabel()->getSprites().size(), 4u);
    const float x = 0.45f * intro->getDoctor()->getContentSize().width;
    // The doctor starts 640 points left of his resting place, which is set from his own width, and
    // covers that way in 0.3 s, or 18 frames.
    EXPECT_FLOAT_EQ(intro->getDoctor()->getPositionX(), x - 640.0f);
    step(framesFor(0.3));
    EXPECT_FLOAT_EQ(intro->getDoctor()->getPositionX(), x);
    EXPECT_FLOAT_EQ(intro->getDoctor()->getPositionY(), 0.0f);  // a 960-high design
}

}  // namespace
