/*
 * Keeps the scene tree and passes lifecycle, transforms and drawing down it. Children live in two
 * lists that must hold the same nodes: _children, in order of adding, and _sortedChildren, in
 * drawing order, holding plain pointers. Adding, removing and reordering go through a few helpers
 * that keep the two in step and raise the tree revision. Lifecycle calls walk a copy of the child
 * list, because handlers may change the tree. Actions, schedules and touch listeners live in the
 * Director's services, with the node as their target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each change of tree membership, drawing order or global z, so
// a caller can compare two readings to learn whether an order it stored is out of date.
uint64_t gTreeRevision = 0;

// Equal z compares equal, so the one already placed stays first.
bool drawsBefore(const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); }

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another reference, so its parent pointer must not be
    // left dangling. No exit or clean-up calls are made on it here.
    for (Node* child : _children) child->_parent = nullptr;
    _children.clear();
    _sortedChildren.clear();
    // These services know the node by its address, so each must forget it before the memory goes.
    scheduler().forgetTarget(this);
    actions().forgetTarget(this);
    dispatcher().forgetNode(this);
    // A post after this must not reach freed memory.
    NotificationCenter::getInstance()->removeAllObservers(this);
}

uint64_t Node::getTreeRevision() { return gTreeRevision; }
void Node::noteTreeChanged() { ++gTreeRevision; }

void Node::setGlobalZOrder(float z) {
    if (z == _globalZOrder) return;
    _globalZOrder = z;
    noteTreeChanged();
}

// --- tree

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

// The shorter overloads fill in the child's own z order and tag and end in the three-argument one,
// so a class that overrides that one sees every add.
void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_tag : kNodeTagInvalid);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        logError("node: addChild of a null node");
        return;
    }
    if (child == this || child->_parent) {
        logError("node: addChild of a node that already has a parent");
        return;
    }
    // Walks from this node to the root. Meeting the child on the way means it is an ancestor: with
    // A holding B, adding A to B stops here, since A has no parent and passes the check above.
    for (Node* p = this; p; p = p->_parent)
        if (p == child) {
            logError("node: addChild would make a cycle");
            return;
        }
    // Set only after all checks, so a refused child is left untouched.
    child->_tag = tag;
    insertChild(child, localZOrder);
    assert(child->_parent == this);
    // A child of a running node enters at once, after it is fully attached, so its onEnter can use
    // its parent. Otherwise it waits for this node's own onEnter.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_parent = this;
    _children.pushBack(child);
    placeInDrawingOrder(child);
}

// A newcomer (or a reordered child) goes after every sibling of lower or equal z.
void Node::placeInDrawingOrder(Node* child) {
    // The binary search needs the list sorted already. With siblings of z 0, 0 and 1, a new child
    // of z 0 goes in at index 2, before the 1.
    auto at = std::upper_bound(_sortedChildren.begin(), _sortedChildren.end(), child, drawsBefore);
    _sortedChildren.insert(at, child);
    assert(_sortedChildren.size() == _children.size());
    noteTreeChanged();
}

void Node::takeOutOfDrawingOrder(Node* child) {
    // Found by pointer, not by z, since siblings may share a z.
    auto at = std::find(_sortedChildren.begin(), _sortedChildren.end(), child);
    assert(at != _sortedChildren.end());
    if (at != _sortedChildren.end()) _sortedChildren.erase(at);
    noteTreeChanged();
}

void Node::detachChild(Node* child, bool cleanup) {
    // Erasing the child from the list below may drop its last reference, and so may its own exit
    // handlers.
    RefGuard keep(child);
    // Exit and clean-up run while the child is still attached, so handlers can reach its parent.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit and clean-up above may have detached it already.
    if (child->_parent != this) return;
    child->_parent = nullptr;
    // The sorted list holds plain pointers, so the child leaves it before _children gives up its
    // reference.
    takeOutOfDrawingOrder(child);
    _children.eraseObject(child);
    assert(_sortedChildren.size() == _children.size());
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // A child removed by an earlier sibling's exit no longer has this parent and is skipped; one
    // added meanwhile is not in the copy and stays.
    Vector<Node*> children = _children;  // keeps them alive while they exit
    for (Node* child : children)
        if (child->_parent == this) detachChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

// Looks at direct children only and returns the first match in order of adding, not drawing order.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    // Changing z in place would break the sorting that placeInDrawingOrder relies on, so an
    // attached node is taken out and put back by its parent.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    // A reordered child goes after its new siblings of equal z.
    takeOutOfDrawingOrder(child);
    child->_localZOrder = localZOrder;
    placeInDrawingOrder(child);
}

// --- geometry and transforms

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

AffineTransform Node::getNodeToParentTransform() const {
    // parent = T(position [+ anchor when the position names the corner]) * R * K * S * T(-anchor)
    const Vec2 anchor = getAnchorPointInPoints();
    // Positive angles turn clockwise with y up: at 90 degrees c is 0 and s is 1, so the point (1,
    // 0) maps to (0, -1).
    const float rad = degToRad(_rotation);
    const float c = std::cos(rad), s = std::sin(rad);
    const float kx = std::tan(degToRad(_skewX)), ky = std::tan(degToRad(_skewY));
    // Linear part L = R(clockwise) * K * S, written as [a c; b d].
    const float ka = 1, kb = ky, kc = kx, kd = 1;
    const float ra = c, rb = -s, rc = s, rd = c;
    AffineTransform l;
    l.a = (ra * ka + rc * kb) * _scaleX;
    l.b = (rb * ka + rd * kb) * _scaleX;
    l.c = (ra * kc + rc * kd) * _scaleY;
    l.d = (rb * kc + rd * kd) * _scaleY;
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition) origin += anchor;
    // The translation is chosen so that the anchor point lands on origin. For size 100 x 50, a
    // middle anchor, scale 2 and position (200, 100), the anchor is (50, 25) and the translation
    // (100, 50), so the node covers x 100 to 300 and y 50 to 150.
    l.tx = origin.x - (l.a * anchor.x + l.c * anchor.y);
    l.ty = origin.y - (l.b * anchor.x + l.d * anchor.y);
    return l;
}

namespace {
AffineTransform invertOrNaN(const AffineTransform& t) {
    // A node scaled to 0 on one axis, for instance, has no inverse. NaN compares false with
    // everything, so converted points do not pass for real positions.
    if (t.a * t.d - t.b * t.c == 0) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return AffineTransform{nan, nan, nan, nan, nan, nan};
    }
    return t.inverse();
}
}  // namespace

AffineTransform Node::getParentToNodeTransform() const { return invertOrNaN(getNodeToParentTransform()); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent multiplies from the left, so the node's own transform applies first and the
    // root's last. Nothing is cached: the cost grows with depth on each call.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return invertOrNaN(getNodeToWorldTransform()); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
// The AR variants measure from the anchor point instead of the lower-left corner: in a 100 x 50
// node with a middle anchor, node point (50, 25) becomes (0, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// --- lifecycle

void Node::onEnter() {
    // Set before the loop: a child added by a handler meanwhile is entered by addChild and, being
    // absent from the copy, is not entered twice.
    _running = true;
    Vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    Vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared before the loop, so a child that a handler adds during the exit is not entered.
    _running = false;
    Vector<Node*> children = _children;
    for (Node* child : children)
        if (child->_parent == this) child->onExit();
    // Touches its listeners claimed end here rather than stay with a node nobody sees.
    dispatcher().cancelTouchesOf(this);
}

// Drops the actions, schedules and listeners of the whole subtree but leaves the tree itself
// attached. Removal without clean-up keeps all three for a node that will be added again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    dispatcher().removeEventListenersForTarget(this);
    Vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

void Node::pause() { _pausedByGame = true; }

void Node::resume() { _pausedByGame = false; }

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("node: runAction of a null action");
        return nullptr;
    }
    actions().addAction(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    // An action started on another node is left alone.
    if (action && action->getOriginalTarget() == this) actions().removeAction(action);
}
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, const_cast<Node*>(this)); }
size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- scheduling

void Node::scheduleUpdate() {
    // The lambda calls the virtual update, so an override runs. It holds a plain pointer to the
    // node, which is why the destructor has the scheduler forget this target.
    scheduler().scheduleUpdateOf(this, [this](float dt) { update(dt); });
}
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::schedule(Scheduler::Callback fn, float interval, unsigned repeat, float delay, const std::string& key) {
    scheduler().scheduleOf(this, std::move(fn), interval, repeat, delay, key);
}
void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, const_cast<Node*>(this)); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// --- drawing

void Node::draw(Renderer&, const AffineTransform&, uint32_t) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) {
    // Hides the whole subtree, since children are visited only from here.
    if (!_visible) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    RefGuard keep(this);
    // By index over the live order: a draw that changes the tree never leaves a stale pointer here.
    size_t i = 0;
    // Children of negative z are drawn behind this node, the rest in front: with z -1, 0 and 2 the
    // order is -1, the node itself, 0, 2.
    for (; i < _sortedChildren.size() && _sortedChildren[i]->_localZOrder < 0; ++i) {
        Node* child = _sortedChildren[i];
        child->visit(renderer, toWorld, flags);
    }
    // The global z test covers this node's own drawing only; its children are visited either way
    // and make their own test.
    if (renderer.drawsGlobalZ(_globalZOrder)) draw(renderer, toWorld, flags);
    for (; i < _sortedChildren.size(); ++i) {
        Node* child = _sortedChildren[i];
        child->visit(renderer, toWorld, flags);
    }
}

// Gives the same back-to-front order as visit, but takes no account of global z. It appends to out
// without clearing it, and the plain pointers stored there keep no node alive.
void Node::collectDrawOrder(std::vector<Node*>& out, bool visibleOnly) {
    if (visibleOnly && !_visible) return;
    const std::vector<Node*>& sorted = _sortedChildren;
    size_t i = 0;
    for (; i < sorted.size() && sorted[i]->_localZOrder < 0; ++i) sorted[i]->collectDrawOrder(out, visibleOnly);
    out.push_back(this);
    for (; i < sorted.size(); ++i) sorted[i]->collectDrawOrder(out, visibleOnly);
}

}  // namespace engine
