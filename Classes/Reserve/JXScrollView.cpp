/*
 * Opens, fills, scrolls and closes a pop-up grid of buttons. Opening builds the grid, gives it its
 * listener and calls reloadData, which asks that listener for counts, sizes and buttons and lays
 * them out in a fresh content layer. The grid is its own scroll delegate, so drags come back to it
 * and can disable the buttons until the touch ends. Closing runs once, guarded by _closing:
 * buttons shrink, then the parent shade is removed together with the grid.
 */
#include "Reserve/JXScrollView.h"

#include <cmath>
#include <new>
#include <vector>

#include "AppFrame/GameApplication.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/VWAD.h"
#include "Reserve/JXMenu.h"
#include "Reserve/JXScrollViewDelegate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

JXUI::JXPopLayer* JXScrollView::showPopupScrollViewWithDelegate(JXScrollViewDelegate* delegate) {
    Director* director = Director::getInstance();
    Scene* running = director->getRunningScene();
    if (!running) {
        logError("JXScrollView: no running scene to open on");
        return nullptr;
    }
    // The pop-up swallows every touch and only its grid's cancel button closes it: without a
    // listener or a grid it could never be closed, so it does not open.
    if (!delegate) {
        logError("JXScrollView: no listener; the grid is not opened");
        return nullptr;
    }
    const Size win = director->getWinSize();
    const float width = kSizeDevice.width;
    // The view takes the design width and the window's proportions: a design width of 640 with a
    // 320 by 480 window would give 640 by 960. A window width of zero gives height 0 instead of a
    // division by zero.
    const Size viewSize(width, win.width > 0 ? width * win.height / win.width : 0);
    JXScrollView* grid = createWithSize(viewSize);
    JXUI::JXPopLayer* pop = grid ? JXUI::JXPopLayer::create() : nullptr;
    if (!pop) {
        logError("JXScrollView: the grid could not be built; it is not opened");
        return nullptr;
    }
    // Hidden only once the grid and shade exist, so the early returns above leave the ad alone.
    // removePopScrollView shows it again.
    VWAD::showAD(false);
    pop->setIsSelfDismiss(false);
    running->addChild(pop, kPopUpZ);
    pop->setColor(Color3B::BLACK);
    pop->setOpacity(0);

    // Must follow createWithSize, whose initScrollView clears the listener, and come before
    // reloadData, which needs it.
    grid->setSHDelegate(delegate);
    grid->setAnchorPoint(Vec2::ZERO);
    grid->setPosition(Vec2::ZERO);
    grid->reloadData();
    pop->addChild(grid);

    pop->runAction(FadeTo::create(kOpenSeconds, kShadeOpacity));
    // reloadData leaves the buttons at kButtonStartScale; here they grow to full size while the
    // shade darkens.
    if (grid->_itemsMenu)
        for (Node* button : grid->_itemsMenu->getChildren()) button->runAction(ScaleTo::create(kOpenSeconds, 1.0f));
    return pop;
}

JXScrollView* JXScrollView::createWithSize(const Size& viewSize, Node* container) {
    auto* grid = new (std::nothrow) JXScrollView();
    if (!grid || !grid->initWithViewSize(viewSize, container) || !grid->initScrollView()) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool JXScrollView::initScrollView() {
    _delegate = nullptr;
    setDelegate(this);
    _cellCount = 0;
    _lastOffsetY = 0;
    _cellSize = Size();
    _canScroll = true;
    // The view's own listener hands its touches to the four touch operations. It does not
    // swallow: the buttons in the grid must still see a press; a drag takes the touch from them.
    setTouchEnabled(true);
    return true;
}

void JXScrollView::reloadData() {
    setDelegate(this);
    _cellCount = 0;
    _cellSize = Size();
    // The menu belongs to the content about to be replaced, so the pointer is dropped first.
    _itemsMenu = nullptr;
    std::vector<Node*> others;
    // Collected in a separate list because removing children while walking getChildren would
    // disturb the loop.
    for (Node* child : getChildren())
        if (child != getContainer()) others.push_back(child);
    for (Node* child : others) removeChild(child, true);
    if (!_delegate) {
        logError("JXScrollView: reloadData without a listener");
        return;
    }

    const float W = kSizeDevice.width;
    _cellSize = _delegate->sizeOfCellInScrollView(this);
    _cellCount = _delegate->numberOfCellInScrollView(this);
    int perRow = _delegate->numberOfCellInARow(this);
    if (perRow < 1) {
        logError("JXScrollView: %d buttons a row, taking 1", perRow);
        perRow = 1;
    }
    if (_cellCount < 0) _cellCount = 0;
    const float cw = _cellSize.width, ch = _cellSize.height;
    // Rounds up: 7 buttons at 3 a row give (7 + 2) / 3 = 3 rows with 1 in the last. With 6 buttons
    // the remainder is 0, which means a full last row of 3.
    _rows = (_cellCount + perRow - 1) / perRow;
    const int inLastRow = _cellCount % perRow == 0 ? perRow : _cellCount % perRow;
    // One row more than the buttons need leaves room for the title: 3 rows of height 100 make 400.
    const float contentHeight = (_rows + 1) * ch;

    Layer* content = Layer::create();
    content->setAnchorPoint(Vec2::ZERO);
    content->setPosition(Vec2::ZERO);
    setContainer(content);
    setContentSize(Size(W, contentHeight));
    // Content that fits the view does not scroll; the touch operations check this flag.
    if (contentHeight <= getViewSize().height) _canScroll = false;

    // Without a title picture, the choose picture and the cancel button are centred on the
    // content's top edge.
    Vec2 titleAt(W / 2, contentHeight);
    if (Sprite* title = Sprite::create(kTitlePicture)) {
        const Size size = title->getContentSize();
        titleAt.y = contentHeight - size.height / 2;
        title->setPosition(titleAt);
        if (size.width > 0) title->setScale(W / size.width);
        content->addChild(title);
    }
    if (Sprite* choose = Sprite::create(kChoosePicture)) {
        choose->setPosition(titleAt);
        content->addChild(choose);
    }
    setDirection(Direction::Vertical);

    if (MenuItemImage* cancel = MenuItemImage::create(kCancelPicture, kCancelPicture, this,
                                                      &JXScrollView::removeScrollView)) {
        if (JXMenu* cancelMenu = JXMenu::createWithArray({cancel})) {
            cancelMenu->setPosition(Vec2(W - cancel->getContentSize().width, titleAt.y));
            cancelMenu->alignItemsHorizontallyWithPadding(W / kCancelPaddingShare);
            content->addChild(cancelMenu);
        }
    }

    std::vector<MenuItem*> buttons;
    for (int i = 0; i < _rows; ++i) {
        const int columns = i == _rows - 1 ? inLastRow : perRow;
        for (int j = 0; j < columns; ++j) {
            const int index = i * perRow + j;
            MenuItem* item = _delegate->itemInScrollViewAtIndex(this, index);
            if (!item) {
                logError("JXScrollView: no button at %d", index);
                // A missing button leaves a gap: the others keep their places, since positions
                // come from i and j, and _cellCount still includes it.
                continue;
            }
            item->setAnchorPoint(Vec2(0.5f, 1));
            // The anchor is the middle of the top edge. With 100 by 100 cells, 3 a row and 3 rows,
            // index 4 has i = 1 and j = 1 and hangs from (150, 200). Row 0 hangs from 300, below
            // the title's row.
            item->setPosition(Vec2(j * cw + cw / 2, (_rows - i) * ch));
            item->setScale(kButtonStartScale);
            buttons.push_back(item);
        }
    }
    _itemsMenu = JXMenu::createWithArray(buttons);
    if (_itemsMenu) {
        _itemsMenu->setAnchorPoint(Vec2::ZERO);
        _itemsMenu->setPosition(Vec2::ZERO);
        content->addChild(_itemsMenu);
    }
    // The top row shows first.
    setContentOffset(Vec2(0, getViewSize().height - contentHeight), false);
    updateInset();
}

// Switches the menu and each of its items. Does nothing before a menu has been built.
void JXScrollView::setButtonsEnabled(bool enabled) {
    if (!_itemsMenu) return;
    _itemsMenu->setEnabled(enabled);
    for (Node* child : _itemsMenu->getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) item->setEnabled(enabled);
}

void JXScrollView::scrollViewDidScroll(ScrollView*) {
    const float offsetY = getContentOffset().y;
    // The distance is measured between two notifications, not over the whole drag: a jump from 100
    // to 106 disables the buttons, while steps of 4 do not. Movement without a finger dragging
    // leaves them enabled.
    if (isDragging() && std::fabs(offsetY - _lastOffsetY) > kDragGuardPoints) setButtonsEnabled(false);
    _lastOffsetY = offsetY;
}

void JXScrollView::scrollViewDidZoom(ScrollView*) {}

bool JXScrollView::onTouchBegan(Touch* touch, Event* event) {
    // Returning false declines the touch, so a grid that fits its view starts no drag.
    if (!_canScroll) return false;
    return ScrollView::onTouchBegan(touch, event);
}

void JXScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (_canScroll) ScrollView::onTouchMoved(touch, event);
}

void JXScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (!_canScroll) return;
    ScrollView::onTouchEnded(touch, event);
    // Not while closing, or the shrinking buttons could be pressed again.
    if (!_closing) setButtonsEnabled(true);
}

void JXScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (_canScroll) ScrollView::onTouchCancelled(touch, event);
}

void JXScrollView::removeScrollView(Ref*) {
    // A second press during the closing animation neither repeats the sound nor tells the listener
    // again.
    if (_closing) return;
    AudioEngine::getInstance().playEffect(kCancelSound);
    // The listener hears of the cancel before the animation starts. If it calls
    // removePopScrollView itself, the call below returns at the _closing check.
    if (_delegate) _delegate->didCancelScrollView();
    removePopScrollView();
}

void JXScrollView::removePopScrollView() {
    if (_closing) return;
    // Set before anything else and not cleared again, so one grid closes once and the ad is shown
    // once.
    _closing = true;
    VWAD::showAD(true);
    // The grid closes itself: whatever else was added to the scene since stays untouched.
    setButtonsEnabled(false);
    if (_itemsMenu)
        for (Node* button : _itemsMenu->getChildren())
            button->runAction(ScaleTo::create(kCloseSeconds, kButtonStartScale));
    // The wait equals the buttons' shrinking time, so the shade is removed when they have
    // finished.
    runAction(Sequence::create(FadeTo::create(kCloseSeconds, 0), CallFunc::create([this]() { removeCallFunc(); })));
}

void JXScrollView::removeCallFunc() {
    // The grid is a child of the node being removed and may be destroyed by this call, so no
    // member is used afterwards.
    if (Node* pop = getParent()) pop->removeFromParentAndCleanup(true);
}
