// A vertical scroll view that lays out a grid of menu items from a data source and keeps a drag
// from pressing an item: once a drag moves the content more than 5 points every item is disabled
// until the touch ends or is cancelled.
//
//   MiniGameScrollViewDelegate          the data source: cell count, cells per row, cell size
//                                       (before scaling to the window), the item of a cell
//   MiniGameScrollView::createWithSize(viewSize, container)
//   MiniGameScrollView::showPopupScrollViewWithDelegate(source)   a full-window grid layer on
//                                       the running scene, at z 1; returns the layer
//   setJXDelegate(source) / reloadData()   (re)build the grid from the source
//   isScrollable() / getMenu() / getCellSize() / getCellCount()
#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/ScrollViewDelegate.h"

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual engine::MenuItemImage* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

class MiniGameScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // A drag that moves the content by no more than this keeps the items pressable.
    static constexpr float kDragDisableDistance = 5.0f;
    // Cell sizes are given for a window this many points wide.
    static constexpr float kCellReferenceWidth = 320.0f;

    static MiniGameScrollView* createWithSize(const engine::Size& viewSize, engine::Node* container);
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source);

    void initScrollView();
    void setJXDelegate(MiniGameScrollViewDelegate* source) { _source = source; }
    void reloadData();

    bool isScrollable() const { return _scrollable; }
    engine::Menu* getMenu() const { return _menu; }
    engine::Size getCellSize() const { return _cellSize; }
    int getCellCount() const { return _cellCount; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

protected:
    MiniGameScrollView() = default;

private:
    void setItemsEnabled(bool enabled);

    MiniGameScrollViewDelegate* _source = nullptr;
    int _cellCount = 0;
    engine::Size _cellSize;
    engine::Menu* _menu = nullptr;  // owned by the container
    float _startOffset = 0;
    bool _scrollable = true;
};
