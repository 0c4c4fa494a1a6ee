/*
 * Drives a vertical scroll view with simulated touches, one step per frame, and checks where its
 * offset ends up. The fixture puts a button-like cell into the container and a recording delegate
 * on the view, so each gesture can be judged from three sides: the offset, the cell's presses and
 * cancels, and the reports to the delegate. After a release the view may glide or spring back, so
 * tests let framesUntilStill() run before checking a resting place. Ranges, clipping, container
 * replacement, subclass listeners and menus are covered too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/render/Canvas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/scene/ScrollView.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A button as a menu behaves: claims a press inside itself and swallows it, fires on a release
// inside, forgets the press when cancelled.
class Cell : public Node {
public:
    ENGINE_CREATE_FUNC(Cell)
    bool init() override {
        setContentSize(Size(100, 100));
        auto* l = EventListenerTouchOneByOne::create();
        // Swallowing keeps a claimed touch from listeners further down the order, so the view can
        // scroll from a cell only if it is asked before the cell.
        l->setSwallowTouches(true);
        l->onTouchBegan = [this](Touch* t, Event*) { return inside(t); };
        l->onTouchEnded = [this](Touch* t, Event*) {
            if (inside(t)) ++presses;
        };
        l->onTouchCancelled = [this](Touch*, Event*) { ++cancels; };
        // Scene graph priority ties the listener to this node, so its turn follows the node's
        // place in the draw order.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
        return true;
    }
    // The test runs in the cell's own space, so it stays right when the container scrolls under a
    // held finger.
    bool inside(Touch* t) const { return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertTouchToNodeSpace(t)); }
    int presses = 0;
    int cancels = 0;
};

// Keeps the offset of every scroll report, in order, and counts separately those made while a
// finger is dragging; glides and animations add to the list but not to that count.
class Recorder : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override {
        offsets.push_back(view->getContentOffset());
        if (view->isDragging()) ++duringDrag;
    }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    std::vector<Vec2> offsets;
    int duringDrag = 0;
    int zooms = 0;
};

constexpr float kViewX = 100, kViewY = 100, kViewW = 300, kViewH = 400, kContentH = 1200;
// The offset is the container's lower-left corner seen from the window's. At 400 - 1200 = -800 the
// window shows container heights 800 to 1200; at 0 it shows the bottom.
const Vec2 kTop(0, kViewH - kContentH);  // the offset that shows the container's top

}  // namespace

class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        view = ScrollView::create(Size(kViewW, kViewH));
        view->setPosition(Vec2(kViewX, kViewY));
        view->setDirection(ScrollView::Direction::Vertical);
        view->setContentSize(Size(kViewW, kContentH));
        view->setContentOffset(kTop);
        view->setDelegate(&recorder);
        cell = Cell::create();
        // In world terms the lower edge is 100 for the view, minus 800 for the offset, plus 1000,
        // which gives 300.
        cell->setPosition(Vec2(50, 1000));  // world (150..250, 300..400)
        view->getContainer()->addChild(cell);
        scene->addChild(view);
        step();
        // Drops the reports caused by the setup, so the tests count their own from zero.
        recorder.offsets.clear();
    }
    // Press at `from`, move in even steps to `to` one frame each, release there.
    void drag(const Vec2& from, const Vec2& to, int moves, bool release = true) {
        // Uses touch id 1 throughout. With release set to false the finger stays down, and the
        // caller has to send the end itself.
        touch(1, from, TouchPhase::Began);
        step();
        for (int i = 1; i <= moves; ++i) {
            // The last step has a fraction of 1 and so lands on the target; the release follows at
            // the same point and adds no movement.
            touch(1, from + (to - from) * (static_cast<float>(i) / moves), TouchPhase::Moved);
            step();
        }
        if (!release) return;
        touch(1, to, TouchPhase::Ended);
        step();
    }
    // Returns how many frames the view kept moving, 0 if it was at rest. Reaching the limit, 10
    // seconds at 60 frames a second, means it did not settle.
    int framesUntilStill(int limit = 600) {
        int frames = 0;
        while ((view->isGliding() || view->isAnimating()) && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    Cell* cell = nullptr;
    Recorder recorder;
    // The centre of the cell in world points while the view is at its top offset.
    const Vec2 onCell{200, 350};
};

TEST_F(ScrollViewTest, ATapPressesTheCellAndLeavesTheOffset) {
    tap(onCell);
    EXPECT_EQ(cell->presses, 1);
    EXPECT_EQ(view->getContentOffset(), kTop);
    EXPECT_TRUE(recorder.offsets.empty());
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, ADragStartingOnACellScrollsAndNeverPressesIt) {
    drag(onCell, onCell + Vec2(0, 120), 6, false);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(cell->cancels, 1);
    // The whole 120 points count, from -800 to -680: the distance used up in telling a drag from a
    // tap is not lost.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, kTop.y + 120);
    EXPECT_GE(recorder.duringDrag, 5);
    // The cell has moved up with the finger to 420..520, so this release at y 350 + 120 = 470 is
    // inside it. The cancelled touch, not the position, is what prevents a press.
    touch(1, onCell + Vec2(0, 120), TouchPhase::Ended);
    step();
    EXPECT_EQ(cell->presses, 0);
    EXPECT_FALSE(view->isDragging());

    // The cell moved with the container, so a release right on it still must not press it.
    drag(Vec2(200, 470), Vec2(200, 500 - 1), 3);
    EXPECT_EQ(cell->presses, 0);
}

TEST_F(ScrollViewTest, SmallWobbleStaysATap) {
    // Half the slop stays below the distance that turns a press into a drag, so the cell keeps its
    // touch.
    drag(onCell, onCell + Vec2(0, ScrollView::kTapSlopPoints / 2), 2);
    EXPECT_EQ(cell->presses, 1);
    EXPECT_EQ(cell->cancels, 0);
}

TEST_F(ScrollViewTest, DirectionMasksTheDragAndTouchesOutsideTheWindowAreIgnored) {
    drag(Vec2(150, 150), Vec2(300, 300), 5);
    framesUntilStill();
    // The finger moved 150 points on both axes, but a vertical view lets just the y part through.
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_GT(view->getContentOffset().y, kTop.y);

    const Vec2 before = view->getContentOffset();
    // The press at x 50 misses the window, which starts at 100, so the whole gesture is refused
    // from its first touch.
    drag(Vec2(50, 150), Vec2(50, 400), 5);  // left of the window
    framesUntilStill();
    EXPECT_EQ(view->getContentOffset(), before);
}

TEST_F(ScrollViewTest, OffsetsClampWithoutBounceAndSpringBackWithIt) {
    // Dragging down at the top shows nothing above the container.
    view->setBounceable(false);
    drag(Vec2(200, 400), Vec2(200, 200), 5, false);
    // The top offset is also the minimum, so without bounce a downward pull has nowhere to go.
    EXPECT_EQ(view->getContentOffset(), kTop);
    touch(1, Vec2(200, 200), TouchPhase::Ended);
    step();
    framesUntilStill();
    EXPECT_EQ(view->getContentOffset(), kTop);

    view->setBounceable(true);
    drag(Vec2(200, 400), Vec2(200, 350), 5, false);
    // With bounce the container follows the finger past the end, here from -800 to -850.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, kTop.y - 50);
    drag(Vec2(200, 350), Vec2(200, 100), 5, false);  // a second finger is not taken
    touch(1, Vec2(200, 101), TouchPhase::Moved);
    step();
    // The overshoot is bounded by a share of the window's height, however far the finger pulls.
    EXPECT_GE(view->getContentOffset().y, view->minContainerOffset().y - kViewH * ScrollView::kBounceInsetShare);
    touch(1, Vec2(200, 101), TouchPhase::Ended);
    step();
    const int frames = framesUntilStill();
    // At least one frame of movement shows the view springs back over time and does not jump to
    // the end of its range.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(view->getContentOffset(), kTop);
}

TEST_F(ScrollViewTest, AFlingGlidesSlowsAndStopsInsideTheRange) {
    drag(Vec2(200, 150), Vec2(200, 350), 10);  // the last move is 20 points
    const float released = view->getContentOffset().y;
    step();
    const float firstGlide = view->getContentOffset().y - released;
    // The finger was moving 20 points a frame at the release; the first glide frame may lose a
    // little of that but has to carry most of it on.
    EXPECT_GT(firstGlide, 15);
    EXPECT_FALSE(view->isDragging());
    const int frames = framesUntilStill();
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 600);
    const Vec2 rest = view->getContentOffset();
    EXPECT_LE(rest.y, view->maxContainerOffset().y);
    EXPECT_GE(rest.y, view->minContainerOffset().y);
    step(5);
    EXPECT_EQ(view->getContentOffset(), rest);
    // Each glide step moved less than the one before.
    for (size_t i = recorder.offsets.size() - frames; i + 2 < recorder.offsets.size(); ++i) {
        // The loop covers the last recorded offsets, one for each glide frame, and compares
        // neighbouring step lengths; the small slack absorbs float rounding.
        const float a = recorder.offsets[i + 1].y - recorder.offsets[i].y;
        const float b = recorder.offsets[i + 2].y - recorder.offsets[i + 1].y;
        EXPECT_LE(std::fabs(b), std::fabs(a) + 1e-3f);
    }
}

TEST_F(ScrollViewTest, AFlingPastTheEndStopsThereOrSpringsBack) {
    for (bool bounce : {false, true}) {
        view->setBounceable(bounce);
        // Starting 50 points short of the end, a drag of 300 overshoots in both rounds: without
        // bounce it is held at 0, with bounce it passes 0 and returns.
        view->setContentOffset(Vec2(0, -50));
        drag(Vec2(200, 150), Vec2(200, 450), 3);
        framesUntilStill();
        EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << bounce;
    }
}

TEST_F(ScrollViewTest, AnimatedOffsetReportsEachFrameAndLandsExactly) {
    view->setContentOffset(Vec2(0, -100), true);
    // Asking for an animated move changes nothing yet; the first frame after it does.
    EXPECT_EQ(view->getContentOffset(), kTop);
    const int frames = framesUntilStill();
    EXPECT_EQ(frames, 9);  // 0.15 s at 60 frames a second
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    // One report per animation frame, the last of them at the target.
    EXPECT_EQ(recorder.offsets.size(), 9u);
    EXPECT_EQ(recorder.duringDrag, 0);
}

TEST_F(ScrollViewTest, RangesFollowContentSizeAndZoom) {
    // The minimum is window size minus container size, 400 - 1200 = -800, and the maximum is 0.
    EXPECT_EQ(view->minContainerOffset(), kTop);
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    view->setZoomScale(2);
    EXPECT_EQ(recorder.zooms, 1);
    // Zoom multiplies the container's size: 300 - 600 = -300 across and 400 - 2400 = -2000 down.
    EXPECT_EQ(view->minContainerOffset(), Vec2(kViewW - 2 * kViewW, kViewH - 2 * kContentH));
    view->setZoomScale(1);

    // A container shorter than the window rests against its top.
    view->setContentSize(Size(kViewW, 100));
    // At 400 - 100 = 300 both ends of the range meet, so a short container has a single resting
    // place with its top at the window's top.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, kViewH - 100));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, kViewH - 100));
    // The content size is that of the container; the window's own size comes from getViewSize.
    EXPECT_EQ(view->getContentSize(), Size(kViewW, 100));
    EXPECT_EQ(view->getViewSize(), Size(kViewW, kViewH));
}

TEST_F(ScrollViewTest, ReplacingTheContainerDropsTheOldOneAndKeepsTouchOrder) {
    // Holding a reference keeps the old container alive after the view lets go of it, so its
    // parent can still be asked for.
    RefPtr<Node> old(view->getContainer());
    Node* fresh = Node::create();
    fresh->setContentSize(Size(kViewW, kContentH));
    view->setContainer(fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(fresh->getParent(), view);
    // A negative z places the container and its cells before the view in the draw order. Touches
    // go through that order backwards, so the view is asked before a cell can swallow the touch.
    EXPECT_LT(fresh->getLocalZOrder(), 0);

    Cell* c = Cell::create();
    c->setPosition(Vec2(50, 0));  // world (150..250, 100..200) at offset 0
    fresh->addChild(c);
    step();
    drag(Vec2(200, 150), Vec2(200, 300), 5);
    EXPECT_EQ(c->presses, 0);
    EXPECT_EQ(c->cancels, 1);
}

// A subclass that takes touches with a listener of its own and passes them to the base handlers,
// switching the view's own listener off.
class OwnListenerView : public ScrollView {
public:
    // Until autorelease is called nobody else owns the object, so a failed init has to delete it
    // here. On success the pool holds it until a parent does.
    static OwnListenerView* create(const Size& size) {
        auto* v = new OwnListenerView();
        if (!v->initWithViewSize(size, nullptr)) {
            delete v;
            return nullptr;
        }
        v->autorelease();
        // With both listeners active each touch would reach the base handlers twice.
        v->setTouchEnabled(false);
        auto* l = EventListenerTouchOneByOne::create();
        // The qualified calls go straight to the base handlers without virtual dispatch. The
        // counter rises before the base decides, so it includes touches that are then refused.
        l->onTouchBegan = [v](Touch* t, Event* e) {
            ++v->began;
            return v->ScrollView::onTouchBegan(t, e);
        };
        l->onTouchMoved = [v](Touch* t, Event* e) { v->ScrollView::onTouchMoved(t, e); };
        l->onTouchEnded = [v](Touch* t, Event* e) { v->ScrollView::onTouchEnded(t, e); };
        l->onTouchCancelled = [v](Touch* t, Event* e) { v->ScrollView::onTouchCancelled(t, e); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, v);
        return v;
    }
    int began = 0;
};

TEST_F(ScrollViewTest, ASubclassListenerDrivesTheBaseHandling) {
    // The fixture's view sits at the same place and would otherwise compete for the touches.
    view->removeFromParent();
    auto* own = OwnListenerView::create(Size(kViewW, kViewH));
    own->setPosition(Vec2(kViewX, kViewY));
    own->setDirection(ScrollView::Direction::Vertical);
    own->setContentSize(Size(kViewW, kContentH));
    own->setContentOffset(kTop);
    Cell* c = Cell::create();
    c->setPosition(Vec2(50, 1000));
    own->getContainer()->addChild(c);
    scene->addChild(own);
    // framesUntilStill() watches this member, so it has to point at the view under test.
    view = own;
    step();

    drag(onCell, onCell + Vec2(0, 60), 3);
    EXPECT_EQ(own->began, 1);
    EXPECT_FLOAT_EQ(own->getContentOffset().y, kTop.y + 60);
    EXPECT_EQ(c->presses, 0);
    framesUntilStill();
}

TEST_F(ScrollViewTest, ChildrenDrawClippedToTheWindow) {
    EXPECT_EQ(view->getViewRect(), Rect(kViewX, kViewY, kViewW, kViewH));
    LayerColor* fill = LayerColor::create(Color4B(255, 0, 0, 255), 2000, 3000);
    // In world terms the fill spans x -900 to 1100 and y -1700 to 1300, far past the window on
    // every side, so clipping alone can keep red out of the pixels beside it.
    fill->setPosition(Vec2(-1000, -1000));
    view->getContainer()->addChild(fill, -5);
    const Size win = director()->getWinSize();
    Canvas canvas(static_cast<int>(win.width), static_cast<int>(win.height));
    SceneRenderer::drawFrame(canvas);
    // A clip left behind would cut off whatever is drawn next, so the depth has to be back at zero
    // after the frame.
    EXPECT_EQ(canvas.getClipDepth(), 0u);
    auto at = [&](float x, float y) {
        return canvas.readPixel(static_cast<int>(x), static_cast<int>(win.height - 1 - y));
    };
    // Two pixels just inside opposite corners must be red, and two just outside the left and top
    // edges must not.
    EXPECT_EQ(at(kViewX + 1, kViewY + 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(kViewX + kViewW - 2, kViewY + kViewH - 2), Color4B(255, 0, 0, 255));
    EXPECT_NE(at(kViewX - 2, kViewY + 10), Color4B(255, 0, 0, 255));
    EXPECT_NE(at(kViewX + 10, kViewY + kViewH + 2), Color4B(255, 0, 0, 255));
}

// The same rules hold for the engine's own menus inside the container.
TEST_F(ScrollViewTest, MenuItemsInTheContainerFireOnATapButNotAfterADrag) {
    int fired = 0;
    Node* picture = Node::create();
    picture->setContentSize(Size(100, 100));
    MenuItemSprite* item = MenuItemSprite::create(picture, nullptr, [&](Ref*) { ++fired; });
    item->setPosition(Vec2(100, 1050));  // centred; world (150..250, 300..400) at the top offset
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    // The fixture's cell covers the same square; the menu is added later at the same z, so it lies
    // above the cell and is offered the touch first.
    view->getContainer()->addChild(menu);
    step();

    tap(onCell);
    EXPECT_EQ(fired, 1);
    drag(onCell, onCell + Vec2(0, 100), 5);
    framesUntilStill();
    EXPECT_EQ(fired, 1);
    // The drag itself moves 100 points; the bound of 90 leaves slack and does not depend on how
    // far the glide carries on.
    EXPECT_GT(view->getContentOffset().y, kTop.y + 90);
}
