// A scroll view: a window of viewSize onto a larger container node that the finger drags.
//
//   ScrollView::create(viewSize[, container])   an empty container (a plain node) when none is given
//   setContainer(node) / getContainer()          the old container is removed and cleaned up
//   setViewSize / getViewSize                    the window, in the view's own points
//   setContentSize / getContentSize              the CONTAINER's size: the scroll extent
//   setDirection(Horizontal | Vertical | Both | None)
//   setContentOffset(offset, animated) / getContentOffset()    the container's position
//   setContentOffsetInDuration(offset, seconds)
//   minContainerOffset() / maxContainerOffset()  the resting range of the offset
//   setZoomScale(scale) / getZoomScale()         scales the container
//   setBounceable(bool)                          drags may pass the range and spring back (default on)
//   updateInset()                                recompute the overshoot allowed past the range
//   isDragging() / isTouchMoved()                a finger holds the view / the hold became a drag
//   setDelegate(delegate)                        scrollViewDidScroll / scrollViewDidZoom
//   setTouchEnabled(bool)                        the view's own listener (on by default)
//   onTouchBegan / Moved / Ended / Cancelled     the touch handling; public and virtual, so a
//                                                subclass's own listener can call them
//   getViewRect()                                the window in world points
//   visit(renderer, ...)                         draws the subtree clipped to the window
//
// Touch order: the container is kept at local z -1, so it comes before the view in drawing order,
// and the view's listener (bound to the view) is asked before any listener inside the container.
// The view claims a touch that begins inside its window without swallowing it, so a button in
// the container still sees the press. Once the finger moves more than kTapSlopPoints the press is
// a drag: the view takes the touch over and the button's listener gets its cancelled phase.
// After a drag the container glides on, slowing by kDecelerationRate each frame; a resting offset
// outside the range springs back to it in kBounceSeconds.
#pragma once

#include "engine/base/Ref.h"
#include "engine/core/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace engine {

class Touch;
class Event;

class ScrollView : public Layer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };

    // A press that moves less than this (in the view's points) is still a tap.
    static constexpr float kTapSlopPoints = 10.0f;
    // Speed kept from one frame to the next while gliding.
    static constexpr float kDecelerationRate = 0.95f;
    // Gliding stops below this speed, in points per frame.
    static constexpr float kMinGlideSpeed = 1.0f;
    // Gliding past the range loses speed this much faster.
    static constexpr float kOvershootDamping = 0.5f;
    // How far past its range a bounceable view may be dragged, as a share of the view size.
    static constexpr float kBounceInsetShare = 0.2f;
    static constexpr float kBounceSeconds = 0.15f;
    static constexpr float kAnimatedScrollSeconds = 0.15f;

    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);
    ~ScrollView() override;

    void setContainer(Node* container);
    Node* getContainer() const { return _container.get(); }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    void setContentSize(const Size& size) override;
    Size getContentSize() const override;
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setZoomScale(float scale);
    float getZoomScale() const;

    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void updateInset();

    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isGliding() const { return _gliding; }
    bool isAnimating() const { return _animating; }

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _listener.get() != nullptr; }
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    Rect getViewRect() const;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) override;

    void onExit() override;

protected:
    ScrollView() = default;

private:
    static constexpr int kContainerZ = -1;

    void moveBy(const Vec2& delta);
    Vec2 clampToRange(const Vec2& offset) const;
    Vec2 clampToInset(const Vec2& offset) const;
    Vec2 masked(const Vec2& v) const;
    void applyOffset(const Vec2& offset);
    void glide(float dt);
    void animate(float dt);
    void stopMotion();
    void settle();
    bool allAncestorsVisible() const;

    RefPtr<Node> _container;
    Size _viewSize;
    Direction _direction = Direction::Both;
    bool _bounceable = true;
    Vec2 _minInset, _maxInset;
    ScrollViewDelegate* _delegate = nullptr;
    RefPtr<EventListener> _listener;

    int _touchId = -1;
    Vec2 _touchPoint, _touchStart;
    Vec2 _lastDelta;
    bool _dragging = false;
    bool _touchMoved = false;

    bool _gliding = false;
    Vec2 _velocity;
    bool _animating = false;
    Vec2 _animFrom, _animTo;
    double _animElapsed = 0, _animDuration = 0;
};

}  // namespace engine
