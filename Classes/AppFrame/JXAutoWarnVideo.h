// The video offer bar: on the Java layer's request a bar slides in from the right edge, vertically
// centred above every scene, and offers a rewarded video; on the next request it slides out and
// goes. Requests may come from any thread; every decision and all building run on the frame loop.
//
//   JXAutoWarnVideo::getInstance()
//   showWarnVideo()              any thread: the bar is built at the next hand-over step, unless one is up
//   removeWarn()                 any thread: a bar that is up slides out from the next hand-over step
//   _showWarnVideo(dt)           frame loop: build and slide in (skipped while manually closed)
//   _removeWarnSchedule(dt)      frame loop: slide out, then _removeWarn
//   _removeWarn()                frame loop: take the bar off the notification node
//   menuPlayVideoCallback / menuCloseCallback   the bar's buttons (the close button is hidden)
//   getManuallyCloseWarn / setManuallyCloseWarn  when set, no bar is shown
//   isBarUp() / isSlidingOut() / getBar()        frame loop: what is on screen
//   visitNode(node)              node and its descendants drawn after everything else
//
// A remove request reads an atomic "bar up" flag on the calling thread, so one made before the
// bar was built does nothing; every request then decides again on the frame loop against the real
// holder, so none touches a removed bar and none builds a second one.
#pragma once

#include "AppFrame/NotificationOverlay.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <atomic>

class JXAutoWarnVideo : public engine::Ref {
public:
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kGlowFadeSeconds = 0.2f;
    static constexpr float kPlayButtonOffsetX = 24.0f;
    static constexpr float kCloseButtonX = 142.0f;
    static constexpr float kCloseButtonY = 127.0f;
    static constexpr int kHolderZOrder = 1;

    static JXAutoWarnVideo* getInstance();

    void showWarnVideo();
    void removeWarn();
    void _showWarnVideo(float dt);
    void _removeWarnSchedule(float dt);
    void _removeWarn();

    void menuPlayVideoCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender);

    virtual bool getManuallyCloseWarn() const { return _manuallyClosed; }
    virtual void setManuallyCloseWarn(bool closed) { _manuallyClosed = closed; }

    bool isBarUp() const { return _overlay.isUp(); }
    bool isSlidingOut() const { return _slidingOut; }
    engine::Sprite* getBar() const { return _bar.get(); }

    static void visitNode(engine::Node* node) { NotificationOverlay::raiseToTop(node); }

private:
    JXAutoWarnVideo() = default;

    NotificationOverlay _overlay;
    engine::RefPtr<engine::Sprite> _bar;
    bool _manuallyClosed = false;
    bool _slidingOut = false;
    std::atomic<bool> _barUp{false};  // mirrors the holder for the Java thread's first test
};
