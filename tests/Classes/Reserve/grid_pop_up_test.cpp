// The grid pop-up: rows and content height from the listener's counts, where the buttons stand,
// the drag guard, scrolling only when the content is taller than the view, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFrame/JXPopLayer.h"
#include "Classes/Story/StoryFixture.h"
#include "Reserve/JXMenu.h"
#include "Reserve/JXMenuLockItemImage.h"
#include "Reserve/JXScrollView.h"
#include "Reserve/JXScrollViewDelegate.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/MenuItemImage.h"
#include "support/NodeCentre.h"

using namespace engine;

namespace {

// The listener that feeds the grid. Tests set its counts and cell size before opening, then read
// back the buttons it made, in the order the grid asked for them, and the indexes that were
// pressed.
struct GridOwner : JXScrollViewDelegate {
    int numberOfCellInScrollView(JXScrollView*) override { return count; }
    int numberOfCellInARow(JXScrollView*) override { return perRow; }
    Size sizeOfCellInScrollView(JXScrollView*) override { return cell; }
    MenuItem* itemInScrollViewAtIndex(JXScrollView*, int index) override {
        // The index is captured by value, so each button reports its own. The owner is captured by
        // pointer and has to outlive the buttons.
        MenuItemImage* item = MenuItemImage::create("cell.png", "cell.png",
                                                    [this, index](Ref*) { pressed.push_back(index); });
        items.push_back(item);
        return item;
    }
    void didCancelScrollView() override { ++cancels; }

    int count = 0;
    int perRow = 3;
    Size cell{200, 200};
    std::vector<MenuItem*> items;
    std::vector<int> pressed;
    int cancels = 0;
};

class GridTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The sizes matter to the tests: half of this height, 80, is the distance from a button's
        // centre to its top edge in the tall grid test.
        picture("cell.png", 160, 160);
        picture(JXScrollView::kTitlePicture, 320, 100);
        picture(JXScrollView::kChoosePicture, 200, 60);
        picture(JXScrollView::kCancelPicture, 80, 60);
        show(Scene::create());
    }
    // Fills in the owner first, because the grid takes its layout from the listener's answers.
    // Gives nullptr when no pop-up came or when its first child is not a grid.
    JXScrollView* open(int count, int perRow, Size cell) {
        owner.count = count;
        owner.perRow = perRow;
        owner.cell = cell;
        _pop = JXScrollView::showPopupScrollViewWithDelegate(&owner);
        step(20);  // grown in
        return _pop ? dynamic_cast<JXScrollView*>(_pop->getChildren().at(0)) : nullptr;
    }
    // Moves the finger in equal steps with a frame after each, and leaves it down; the caller
    // sends Ended. The step length decides whether the drag guard reacts: 120 points in 6 moves is
    // 20 a move.
    static void dragBy(const Vec2& from, const Vec2& by, int moves) {
        touch(1, from, TouchPhase::Began);
        step();
        for (int i = 1; i <= moves; ++i) {
            touch(1, from + by * (static_cast<float>(i) / moves), TouchPhase::Moved);
            step();
        }
    }
    // True only if the items menu and every button in it are enabled. For an empty menu the answer
    // is the menu's own state.
    static bool allEnabled(const JXScrollView* grid) {
        bool on = grid->getItemsMenu()->isEnabled();
        for (Node* child : grid->getItemsMenu()->getChildren()) on = on && static_cast<MenuItem*>(child)->isEnabled();
        return on;
    }

    GridOwner owner;
    JXUI::JXPopLayer* _pop = nullptr;
};

// Rows are the count divided by the row length, rounded up: 7 by 3 gives 3 rows with 1 button in
// the last. The content is one cell taller than the rows, here (3 + 1) * 150 = 600, so an empty
// grid is still 150 high.
TEST_F(GridTest, RowsAndContentHeightFollowTheCounts) {
    const struct {
        int count, perRow, rows, lastRow;
    } cases[] = {{7, 3, 3, 1}, {6, 3, 2, 3}, {1, 4, 1, 1}, {0, 3, 0, 0}, {5, 1, 5, 1}};
    for (const auto& c : cases) {
        // The last case's buttons went with its pop-up, so the pointers to them are dropped before
        // new ones arrive.
        owner.items.clear();
        JXScrollView* grid = open(c.count, c.perRow, Size(200, 150));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getRows(), c.rows) << c.count << "/" << c.perRow;
        EXPECT_FLOAT_EQ(grid->getContainer()->getContentSize().height, (c.rows + 1) * 150.0f);
        EXPECT_EQ(grid->getItemsMenu()->getChildrenCount(), static_cast<size_t>(c.count));
        if (c.rows > 0) {
            // The last row's buttons, left to right from the first column.
            const MenuItem* last = owner.items.back();
            // A button's position is its top edge, so the bottom row stands at one cell height,
            // 150. Three buttons in that row put the last at 2 * 200 + 100 = 500.
            EXPECT_EQ(last->getPosition(), Vec2((c.lastRow - 1) * 200 + 100, 150));
        }
        _pop->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(GridTest, AnEmptyGridHoldsOnlyTheTitleTheChoosePictureAndTheCancelButton) {
    JXScrollView* grid = open(0, 3, Size(200, 150));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getContainer()->getChildrenCount(), 4u);  // title, choose, cancel menu, empty items menu
    EXPECT_EQ(grid->getItemsMenu()->getChildrenCount(), 0u);
    EXPECT_FALSE(grid->canScroll());
}

TEST_F(GridTest, ButtonsStandRowByRowFromTheTopAndGrowInOnTheShade) {
    JXScrollView* grid = open(7, 3, Size(200, 200));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(_pop->getParent(), director()->getRunningScene());
    EXPECT_EQ(_pop->getLocalZOrder(), JXScrollView::kPopUpZ);
    EXPECT_EQ(_pop->getOpacity(), JXScrollView::kShadeOpacity);
    EXPECT_FALSE(_pop->getIsSelfDismiss());
    ASSERT_EQ(owner.items.size(), 7u);
    // Three rows and the extra cell make 4 * 200 = 800, and the first row starts one cell below
    // that, at 600. Index 4 is the second button of the second row: x is 200 + 100 = 300 and y is
    // 600 - 200 = 400.
    EXPECT_EQ(owner.items[0]->getPosition(), Vec2(100, 600));
    EXPECT_EQ(owner.items[2]->getPosition(), Vec2(500, 600));
    EXPECT_EQ(owner.items[4]->getPosition(), Vec2(300, 400));
    EXPECT_EQ(owner.items[6]->getPosition(), Vec2(100, 200));
    EXPECT_EQ(owner.items[6]->getAnchorPoint(), Vec2(0.5f, 1));
    for (MenuItem* item : owner.items) EXPECT_FLOAT_EQ(item->getScale(), 1);
    EXPECT_EQ(java.lines().front(), "showAD(false)");
}

TEST_F(GridTest, ContentNoTallerThanTheViewDoesNotScrollButButtonsStillPress) {
    JXScrollView* grid = open(7, 3, Size(200, 200));  // 800 of 960
    ASSERT_FALSE(grid->canScroll());
    const Vec2 offset = grid->getContentOffset();
    // The drag starts on button 4 and ends one row higher, over button 1. Neither may count as
    // pressed, which is why the tap afterwards must leave a list holding just 4.
    dragBy(worldCentre(owner.items[4]), Vec2(0, 200), 10);
    touch(1, worldCentre(owner.items[4]) + Vec2(0, 200), TouchPhase::Ended);
    step();
    EXPECT_EQ(grid->getContentOffset(), offset);
    tap(worldCentre(owner.items[4]));
    EXPECT_EQ(owner.pressed, std::vector<int>{4});
}

TEST_F(GridTest, TheTopRowShowsFirstInATallGrid) {
    JXScrollView* grid = open(12, 3, Size(200, 300));  // 5 rows of 300 over a 960 view
    ASSERT_TRUE(grid->canScroll());
    // The content is 540 taller than the view, so an offset of -540 lines up its top with the top
    // of the view. The first row's top edge, at 1200 in the content, then appears at 660.
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, 960 - 1500);
    EXPECT_NEAR(worldCentre(owner.items[0]).y + 80, 960 - 300, 1e-3);  // a cell below the title
}

// Together with the slow drag below this brackets the guard: 20 points a move turns the buttons
// off, 3 points a move does not. Lifting the finger must turn them on again without pressing the
// one where the drag began.
TEST_F(GridTest, AQuickDragDisablesTheButtonsUntilTheFingerLifts) {
    JXScrollView* grid = open(12, 3, Size(200, 300));
    const Vec2 start = worldCentre(owner.items[3]);
    dragBy(start, Vec2(0, 120), 6);  // 20 points between notifications
    EXPECT_FALSE(allEnabled(grid));
    touch(1, start + Vec2(0, 120), TouchPhase::Ended);
    step();
    EXPECT_TRUE(allEnabled(grid));
    EXPECT_TRUE(owner.pressed.empty());
}

TEST_F(GridTest, ASlowDragLeavesTheButtonsPressable) {
    JXScrollView* grid = open(12, 3, Size(200, 300));
    const Vec2 start = worldCentre(owner.items[3]);
    dragBy(start, Vec2(0, 60), 20);  // 3 points a move
    // Shows that the slow drag really scrolled, so the buttons did not stay enabled merely because
    // nothing moved.
    EXPECT_GT(grid->getContentOffset().y, 960 - 1500);
    EXPECT_TRUE(allEnabled(grid));
    touch(1, start + Vec2(0, 60), TouchPhase::Ended);
    step(30);
}

TEST_F(GridTest, CancelTellsTheListenerAndClosesTheWholePopUp) {
    JXScrollView* grid = open(4, 2, Size(200, 200));
    ASSERT_NE(grid, nullptr);
    RefPtr<JXUI::JXPopLayer> pop(_pop);  // kept to look at once it has gone
    // Something added to the scene after the pop-up is left alone.
    Node* later = Node::create();
    director()->getRunningScene()->addChild(later, 50);
    // Drops the calls recorded while opening, such as showAD(false), so the exact comparison below
    // sees only what cancel caused.
    java.clear();
    MenuItem* cancel = nullptr;
    // The container holds two menus, and the one that is not the items menu carries the cancel
    // button as its first child.
    for (Node* child : grid->getContainer()->getChildren())
        if (auto* menu = dynamic_cast<JXMenu*>(child); menu && menu != grid->getItemsMenu())
            cancel = static_cast<MenuItem*>(menu->getChildren().at(0));
    ASSERT_NE(cancel, nullptr);
    tap(worldCentre(cancel));
    EXPECT_EQ(owner.cancels, 1);
    EXPECT_EQ(java.lines(), std::vector<std::string>{"showAD(true)"});
    bool sound = false;
    for (const auto& e : AudioEngine::getInstance().events()) sound = sound || e.file == JXScrollView::kCancelSound;
    EXPECT_TRUE(sound);
    // The pop-up is still closing at this point. Its buttons must already be dead, so a tap on the
    // first one records nothing.
    EXPECT_FALSE(allEnabled(grid));
    tap(worldCentre(owner.items[0]));
    EXPECT_TRUE(owner.pressed.empty());
    step(20);
    EXPECT_EQ(pop->getParent(), nullptr);
    EXPECT_EQ(later->getParent(), director()->getRunningScene());
    // Asked again once the pop-up has gone, to show that the end of the closing does not tell the
    // listener a second time.
    EXPECT_EQ(owner.cancels, 1);
}

TEST_F(GridTest, WithoutAListenerNothingOpensAndTouchesGoOnThrough) {
    int touchesBelow = 0;
    Node* below = Node::create();
    auto* l = EventListenerTouchOneByOne::create();
    // Claims the touch and counts it, so a single tap reaching this node gives exactly 1.
    l->onTouchBegan = [&touchesBelow](Touch*, Event*) {
        ++touchesBelow;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, below);
    director()->getRunningScene()->addChild(below);
    step();
    const size_t before = director()->getRunningScene()->getChildrenCount();
    EXPECT_EQ(JXScrollView::showPopupScrollViewWithDelegate(nullptr), nullptr);
    EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), before);
    EXPECT_TRUE(Log::contains("no listener"));
    // As long as open() waits for a grid to grow in, so a pop-up that arrived late would be there
    // to swallow the tap.
    step(20);
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBelow, 1) << "no pop-up swallows the screen";
}

TEST_F(GridTest, ALockItemStartsUnlockedAndTheMenuTakesItsItems) {
    JXMenuLockItemImage* item = JXMenuLockItemImage::createLockItem("cell.png", "cell.png", "", nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isLocked());
    JXMenu* menu = JXMenu::createWithArray({item});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(item->getParent(), menu);
}

}  // namespace
