/*
 * Lays the data source's menu items out in rows inside a vertical scroll view and stops a drag
 * from also pressing one. The source must be set before reloadData, which sizes the cells, builds
 * a new container and menu, and scrolls to the first row. The view is its own scroll delegate:
 * onTouchBegan records the offset, scrollViewDidScroll compares later offsets with it and switches
 * the items off, and the end or cancel of the touch switches them on again.
 */
#include "MiniGameFrame/MiniGameScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "AppFrame/VWAD.h"
#include "MiniGameFrame/MiniGameUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kColumnInsetShare = 0.02f;  // of the design width
constexpr float kGridLiftShare = 0.2f;      // of the design height
constexpr int kGridLayerZ = 1;

}  // namespace

MiniGameScrollView* MiniGameScrollView::createWithSize(const engine::Size& viewSize, engine::Node* container) {
    auto* view = new (std::nothrow) MiniGameScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->initScrollView();
        view->autorelease();
        return view;
    }
    // autorelease is reached only after a successful init, so a failed view is deleted directly.
    // Deleting null is harmless when the allocation itself failed.
    delete view;
    return nullptr;
}

// Clears the data source too, so setJXDelegate has to come after this and before reloadData.
void MiniGameScrollView::initScrollView() {
    _source = nullptr;
    setDelegate(this);
    _cellCount = 0;
    _startOffset = 0;
    _cellSize = engine::Size(0, 0);
    _scrollable = true;
}

engine::Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source) {
    VWAD::showAD(false);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    engine::Layer* layer = engine::Layer::create();
    if (!running || !layer) {
        engine::logError("mini-game grid: no running scene to show it on");
        return nullptr;
    }
    const engine::Size design = MiniGameUtil::designSize();
    MiniGameUtil::scaleLayerToLeftbottom(layer, design);
    running->addChild(layer, kGridLayerZ);
    const engine::Size win = director->getWinSize();
    // Gives the view the window's proportions in design units: a design width of 640 on a 320 by
    // 568 window makes it 1136 high. Where the layer's fit scale follows the width, the view then
    // fills the window exactly.
    MiniGameScrollView* view = createWithSize(engine::Size(design.width, design.width * win.height / win.width), nullptr);
    if (!view) return layer;
    view->setJXDelegate(source);
    view->setAnchorPoint(engine::Vec2::ZERO);
    view->setPosition(engine::Vec2::ZERO);
    view->reloadData();
    layer->addChild(view);
    return layer;
}

// The view's own engine listener already calls the touch handlers below; a second one would
// handle every touch twice.
void MiniGameScrollView::reloadData() {
    setDelegate(this);
    _cellCount = 0;
    _cellSize = engine::Size(0, 0);
    _menu = nullptr;
    if (!_source) {
        engine::logError("mini-game grid: no data source");
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size design = MiniGameUtil::designSize();
    const engine::Size base = _source->sizeOfCellInScrollView(this);
    // A cell given as 100 by 120 becomes 200 by 240 on a window 640 wide.
    const float factor = win.width / kCellReferenceWidth;
    _cellSize = engine::Size(base.width * factor, base.height * factor);
    _cellCount = std::max(0, _source->numberOfCellInScrollView(this));
    // At least 1, because the row count divides by it. Ten cells at three per row make 4 rows with
    // 1 cell in the last; nine make 3 rows, where the remainder 0 stands for a full row. No cells
    // make no rows.
    const int perRow = std::max(1, _source->numberOfCellInARow(this));
    const int rows = (_cellCount + perRow - 1) / perRow;
    const int lastRow = _cellCount % perRow == 0 ? perRow : _cellCount % perRow;
    // The extra row leaves room for the lift added to each item's y below.
    const float gridHeight = static_cast<float>(rows + 1) * _cellSize.height;

    engine::Layer* container = engine::Layer::create();
    setContainer(container);
    setContentSize(engine::Size(getViewSize().width, gridHeight));
    _scrollable = gridHeight > getViewSize().height;
    setDirection(Direction::Vertical);

    std::vector<engine::MenuItem*> items;
    for (int r = 0; r < rows; ++r) {
        const int columns = r == rows - 1 ? lastRow : perRow;
        for (int c = 0; c < columns; ++c) {
            engine::MenuItemImage* item = _source->itemInScrollViewAtIndex(this, r * perRow + c);
            // A null item leaves its cell empty; the others keep their places, since each position
            // comes from its row and column.
            if (!item) continue;
            item->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            // The position is the item's top centre, and row 0 lies highest. With 200 by 240
            // cells, 4 rows and a 640 by 960 design, row 0 column 1 lands at (312.8, 1152), which
            // is 48 below the content's top of 1200.
            item->setPosition(c * _cellSize.width + _cellSize.width / 2 + kColumnInsetShare * design.width,
                              (rows - r) * _cellSize.height + kGridLiftShare * design.height);
            items.push_back(item);
        }
    }
    _menu = engine::Menu::createWithArray(items);
    _menu->setAnchorPoint(engine::Vec2::ZERO);
    _menu->setPosition(engine::Vec2::ZERO);
    container->addChild(_menu);
    // Brings the top of the content to the top of the view: 1200 of content in a view 800 high
    // needs an offset of -400.
    setContentOffset(engine::Vec2(0, getViewSize().height - gridHeight), false);
    updateInset();
}

void MiniGameScrollView::setItemsEnabled(bool enabled) {
    if (!_menu) return;
    _menu->setEnabled(enabled);
    for (engine::Node* child : _menu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setEnabled(enabled);
    }
}

bool MiniGameScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A grid that fits its view declines the touch, so no drag starts that could disable the
    // items.
    if (!_scrollable) return false;
    _startOffset = getContentOffset().y;
    return ScrollView::onTouchBegan(touch, event);
}

void MiniGameScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (_scrollable) ScrollView::onTouchMoved(touch, event);
}

void MiniGameScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!_scrollable) return;
    ScrollView::onTouchEnded(touch, event);
    setItemsEnabled(true);
}

// A cancelled drag must not leave the grid dead for the next tap.
void MiniGameScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!_scrollable) return;
    ScrollView::onTouchCancelled(touch, event);
    setItemsEnabled(true);
}

void MiniGameScrollView::scrollViewDidScroll(engine::ScrollView*) {
    // Offset changes outside a drag, such as the one in reloadData, must not disable the items,
    // because no touch end would follow to enable them. From a start of -400, -405 leaves them on
    // and -406 turns them off.
    if (isDragging() && std::fabs(_startOffset - getContentOffset().y) > kDragDisableDistance) setItemsEnabled(false);
}

void MiniGameScrollView::scrollViewDidZoom(engine::ScrollView*) {}
