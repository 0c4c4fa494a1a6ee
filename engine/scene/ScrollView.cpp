/*
 * Shows a window onto a container node whose position is the scroll offset. Touches, glides and
 * timed moves all end in applyOffset(), which moves the container and tells the delegate. A drag
 * may pull past the scroll range into a bounce allowance; on release the view either glides on or
 * settles back inside the range. Glide and timed move each run as a scheduled callback under its
 * own key, and stopMotion() cancels both before a new motion or press takes over.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const char* const kGlideKey = "scrollview.glide";
const char* const kAnimateKey = "scrollview.animate";
const Size kDefaultViewSize(200, 200);

float clampTo(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

ScrollView* ScrollView::create() { return create(kDefaultViewSize, nullptr); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* v = new (std::nothrow) ScrollView();
    if (v && v->initWithViewSize(viewSize, container)) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize(kDefaultViewSize, nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // A view is placed by its lower-left corner like any node, not centred like a layer.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ZERO);
    // The container comes before the view size because setViewSize() recomputes the insets from
    // both.
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// The listener's callbacks capture this view, so it must be removed before the view goes away.
ScrollView::~ScrollView() { setTouchEnabled(false); }

// --- container and sizes

void ScrollView::setContainer(Node* container) {
    // Null keeps the current container, and passing the current one again does not reset its
    // offset.
    if (!container || container == _container.get()) return;
    if (_container) removeChild(_container.get(), true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ZERO);
    _container->setPosition(Vec2::ZERO);
    // A container that hangs under another node is detached first, since it is about to become
    // this view's child.
    if (_container->getParent()) _container->removeFromParentAndCleanup(false);
    addChild(_container.get(), kContainerZ);
    updateInset();
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // Called on Node explicitly: this class's own setContentSize() resizes the container, not the
    // window.
    Node::setContentSize(size);
    updateInset();
}

void ScrollView::setContentSize(const Size& size) {
    if (!_container) return;
    _container->setContentSize(size);
    updateInset();
}

Size ScrollView::getContentSize() const { return _container ? _container->getContentSize() : Size::ZERO; }

// --- offsets

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2::ZERO; }

// The lowest offset, reached when the content's right and top edges meet the view's. In a 200x200
// view, 500x500 content gives (-300, -300), while 100x100 content gives (0, 100), which lifts it
// to the top edge. Scale counts, so zooming changes the result.
Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2::ZERO;
    const Size content = _container->getContentSize();
    const float w = content.width * _container->getScaleX(), h = content.height * _container->getScaleY();
    // A container smaller than the view rests against the view's left and top edges.
    return Vec2(std::min(0.0f, _viewSize.width - w), _viewSize.height - h);
}

Vec2 ScrollView::maxContainerOffset() const {
    const Vec2 lo = minContainerOffset();
    // For content shorter than the view both y limits are the same positive number, so its resting
    // height is fixed; for taller content the upper limit is 0.
    return Vec2(0, std::max(0.0f, lo.y));
}

// The insets are stored, not computed on use, so whatever changes the view size, the content size
// or the zoom has to call this afterwards.
void ScrollView::updateInset() {
    const Vec2 allowance = Vec2(_viewSize.width, _viewSize.height) * kBounceInsetShare;
    _minInset = minContainerOffset() - allowance;
    _maxInset = maxContainerOffset() + allowance;
}

Vec2 ScrollView::clampToRange(const Vec2& o) const {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    return Vec2(clampTo(o.x, lo.x, hi.x), clampTo(o.y, lo.y, hi.y));
}

Vec2 ScrollView::clampToInset(const Vec2& o) const {
    // Without bouncing there is no allowance, and a drag stops at the range itself.
    if (!_bounceable) return clampToRange(o);
    return Vec2(clampTo(o.x, _minInset.x, _maxInset.x), clampTo(o.y, _minInset.y, _maxInset.y));
}

Vec2 ScrollView::masked(const Vec2& v) const {
    switch (_direction) {
        case Direction::Horizontal: return Vec2(v.x, 0);
        case Direction::Vertical: return Vec2(0, v.y);
        case Direction::Both: return v;
        case Direction::None: break;
    }
    return Vec2::ZERO;
}

void ScrollView::applyOffset(const Vec2& offset) {
    if (!_container) return;
    // The delegate may drop the last reference to this view; the guard keeps it alive until the
    // call returns.
    RefGuard keep(this);
    _container->setPosition(offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
        return;
    }
    stopMotion();
    // A bouncing view takes the offset as given, even outside the range, and it stays there until
    // a later motion or release settles it.
    applyOffset(_bounceable ? offset : clampToRange(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // Stops the running motion first, so that the new one starts from where the content is now and
    // two callbacks do not both move it.
    stopMotion();
    if (seconds <= 0) {
        applyOffset(offset);
        return;
    }
    _animating = true;
    _animFrom = getContentOffset();
    _animTo = offset;
    _animElapsed = 0;
    _animDuration = seconds;
    schedule([this](float dt) { animate(dt); }, kAnimateKey);
}

void ScrollView::animate(float dt) {
    _animElapsed += dt;
    const double t = std::min(1.0, _animElapsed / _animDuration);
    // The small tolerance ends the move when summed frame times fall a rounding error short of the
    // duration. Halfway steps are linear: 0.2 s of 0.5 s from 0 to -100 gives -40.
    const bool last = t >= 1.0 || _animDuration - _animElapsed < 1e-6;
    const Vec2 at = last ? _animTo : _animFrom + (_animTo - _animFrom) * static_cast<float>(t);
    if (last) {
        _animating = false;
        // Unscheduled before applyOffset() runs the delegate, so a new animation the delegate
        // starts is not cancelled by this one finishing.
        unschedule(kAnimateKey);
    }
    applyOffset(at);
}

void ScrollView::stopMotion() {
    if (_gliding) unschedule(kGlideKey);
    if (_animating) unschedule(kAnimateKey);
    _gliding = _animating = false;
}

// Brings a resting offset back inside the range.
void ScrollView::settle() {
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampToRange(offset);
    // An offset already in range starts no animation.
    if (inside != offset) setContentOffsetInDuration(inside, kBounceSeconds);
}

// One glide step. Velocity is in points per step, so the frame time is not used. Without bouncing,
// an offset of -290 with velocity -20 and a lower limit of -300 lands on -300 and that axis stops;
// with bouncing, the overshoot is kept up to the inset and the axis slows by an extra factor.
void ScrollView::glide(float) {
    Vec2 next = getContentOffset() + _velocity;
    const Vec2 inside = clampToRange(next);
    if (!_bounceable) {
        if (inside.x != next.x) _velocity.x = 0;
        if (inside.y != next.y) _velocity.y = 0;
        next = inside;
    } else {
        if (inside.x != next.x) _velocity.x *= kOvershootDamping;
        if (inside.y != next.y) _velocity.y *= kOvershootDamping;
        next = clampToInset(next);
    }
    _velocity = _velocity * kDecelerationRate;
    // Both axes must be slow, so a glide continues while either still moves.
    const bool slow = std::fabs(_velocity.x) < kMinGlideSpeed && std::fabs(_velocity.y) < kMinGlideSpeed;
    if (slow) {
        unschedule(kGlideKey);
        _gliding = false;
    }
    applyOffset(next);
    // A bouncing glide can run out of speed beyond the range, and this starts the way back.
    if (slow) settle();
}

// --- zoom

void ScrollView::setZoomScale(float scale) {
    if (!_container || scale <= 0 || scale == _container->getScale()) return;
    RefGuard keep(this);
    _container->setScale(scale);
    // The range depends on the scale, so the insets are refreshed before the delegate hears of the
    // zoom.
    updateInset();
    if (_delegate) _delegate->scrollViewDidZoom(this);
}

float ScrollView::getZoomScale() const { return _container ? _container->getScale() : 1.0f; }

// --- touches

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        dispatcher().removeEventListener(_listener.get());
        _listener.reset();
        // Any press in progress is forgotten as well; a stale id would make onTouchBegan() refuse
        // every later touch.
        _touchId = -1;
        _dragging = _touchMoved = false;
        return;
    }
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    l->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    l->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    l->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _listener = l;
    dispatcher().addEventListenerWithSceneGraphPriority(l, this);
}

bool ScrollView::allAncestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // One finger at a time: an id of 0 or more means a press is already being followed, and -1
    // means none.
    if (!touch || !isRunning() || !allAncestorsVisible() || _touchId >= 0) return false;
    const Vec2 local = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, _viewSize.width, _viewSize.height).containsPoint(local)) return false;
    // Pressing catches moving content where it is.
    stopMotion();
    _touchId = touch->getID();
    _touchPoint = _touchStart = local;
    _lastDelta = Vec2::ZERO;
    _dragging = true;
    _touchMoved = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!touch || touch->getID() != _touchId) return;
    const Vec2 local = convertTouchToNodeSpace(touch);
    const Vec2 delta = masked(local - _touchPoint);
    _touchPoint = local;
    // Distance is measured from the start of the press and along the allowed axes, so a sideways
    // slip in a vertical view does not count. The flag makes the cancelling happen once per press.
    if (!_touchMoved && masked(local - _touchStart).length() > kTapSlopPoints) {
        _touchMoved = true;
        // From here on it is a drag: whatever else claimed the press lets it go.
        dispatcher().cancelTouchForOthers(touch, this);
    }
    // Returning here keeps the last real movement in _lastDelta, which becomes the glide's
    // starting velocity.
    if (delta == Vec2::ZERO) return;
    _lastDelta = delta;
    moveBy(delta);
}

void ScrollView::moveBy(const Vec2& delta) { applyOffset(clampToInset(getContentOffset() + delta)); }

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!touch || touch->getID() != _touchId) return;
    const bool moved = _touchMoved;
    _touchId = -1;
    _dragging = false;
    _touchMoved = false;
    if (moved && (std::fabs(_lastDelta.x) >= kMinGlideSpeed || std::fabs(_lastDelta.y) >= kMinGlideSpeed)) {
        _velocity = _lastDelta;
        _gliding = true;
        schedule([this](float dt) { glide(dt); }, kGlideKey);
    } else {
        // A plain tap also comes here, because the press may have stopped a glide or a bounce
        // outside the range.
        settle();
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!touch || touch->getID() != _touchId) return;
    _touchId = -1;
    _dragging = false;
    _touchMoved = false;
    settle();
}

// The end of a press may not arrive once the view has left the scene, so it is dropped here to let
// a new one begin later.
void ScrollView::onExit() {
    _touchId = -1;
    _dragging = _touchMoved = false;
    Layer::onExit();
}

// --- drawing

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, _viewSize.width, _viewSize.height));
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) {
    // Returning before the push keeps clip pushes and pops paired.
    if (!isVisible()) return;
    // The window in world points under the transform this walk uses.
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    renderer.canvas().pushClipRect(toWorld.apply(Rect(0, 0, _viewSize.width, _viewSize.height)));
    Layer::visit(renderer, parentToWorld, flags);
    renderer.canvas().popClipRect();
}

}  // namespace engine
