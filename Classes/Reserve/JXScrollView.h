// The grid pop-up: a full-screen shade holding a vertically scrolling grid of buttons that a
// listener supplies, under a title bar with a cancel button. A quick drag disables the buttons
// until the finger lifts, so a scroll never presses one.
//
//   JXScrollView::showPopupScrollViewWithDelegate(listener)   opens it on the running scene; the shade
//                                                             (null, and nothing opened, without a
//                                                             listener or when the grid cannot be built)
//   JXScrollView::createWithSize(viewSize, container)         a grid; then initScrollView()
//   setSHDelegate(listener) / getSHDelegate()                 not owned; must outlive the pop-up
//   reloadData()                                              rebuilds the content from the listener
//   removeScrollView()                                        the cancel button
//   removePopScrollView()                                     closes with its animation
//   removeCallFunc()                                          removes the shade and all on it
//   scrollViewDidScroll / scrollViewDidZoom                   its own scroll notifications
//   onTouchBegan / Moved / Ended / Cancelled                  scrolling only while it may scroll
//   getItemsMenu() / getCellCount() / getCellSize() / canScroll() / getRows()
#pragma once

#include "engine/scene/ScrollView.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace JXUI {
class JXPopLayer;
}
class JXMenu;
class JXScrollViewDelegate;

class JXScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr int kPopUpZ = 10;
    static constexpr uint8_t kShadeOpacity = 150;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.3f;
    static constexpr float kButtonStartScale = 0.1f;
    static constexpr float kDragGuardPoints = 5;
    static constexpr float kCancelPaddingShare = 2.5f;  // the design width over this
    static constexpr const char* kTitlePicture = "ui_slt.png";
    static constexpr const char* kChoosePicture = "ui_choose.png";
    static constexpr const char* kCancelPicture = "ui_cancel.png";
    static constexpr const char* kCancelSound = "sub_button.wav";

    static JXUI::JXPopLayer* showPopupScrollViewWithDelegate(JXScrollViewDelegate* delegate);
    static JXScrollView* createWithSize(const engine::Size& viewSize, engine::Node* container = nullptr);
    virtual bool initScrollView();

    void setSHDelegate(JXScrollViewDelegate* delegate) { _delegate = delegate; }
    JXScrollViewDelegate* getSHDelegate() const { return _delegate; }
    void reloadData();
    void removeScrollView(engine::Ref* sender = nullptr);
    void removePopScrollView();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    virtual void removeCallFunc();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    JXMenu* getItemsMenu() const { return _itemsMenu; }
    int getCellCount() const { return _cellCount; }
    engine::Size getCellSize() const { return _cellSize; }
    bool canScroll() const { return _canScroll; }
    int getRows() const { return _rows; }

protected:
    JXScrollView() = default;

private:
    void setButtonsEnabled(bool enabled);

    JXScrollViewDelegate* _delegate = nullptr;  // not owned
    int _cellCount = 0;
    engine::Size _cellSize;
    JXMenu* _itemsMenu = nullptr;  // a child of the content layer
    float _lastOffsetY = 0;
    bool _canScroll = true;
    int _rows = 0;
    bool _closing = false;
};
