// The scene graph's node: a tree of children, a transform, a lifecycle, actions and timers.
//
// Tree        create() / init(); addChild(child[, localZ[, tag]]); removeChild(child, cleanup);
//             removeChildByTag; removeAllChildren(); removeAllChildrenWithCleanup(cleanup);
//             removeFromParent(); removeFromParentAndCleanup(cleanup); getParent; getChildren;
//             getChildByTag; getChildByName; getChildrenCount; setLocalZOrder / reorderChild;
//             setGlobalZOrder; setTag; setName; setUserData
// Geometry    setPosition; setAnchorPoint; setIgnoreAnchorPointForPosition; setScale / X / Y;
//             setRotation (degrees, clockwise); setSkewX / Y; setVisible; setOpacity; setColor;
//             setContentSize; getBoundingBox
// Transforms  getNodeToParentTransform; getNodeToWorldTransform; getWorldToNodeTransform;
//             convertToNodeSpace(AR); convertToWorldSpace(AR); convertTouchToNodeSpace(AR)
// Lifecycle   onEnter; onEnterTransitionDidFinish; onExitTransitionDidStart; onExit; cleanup;
//             isRunning; pause / resume (explicit: survives exit and re-entry)
// Actions     runAction; stopAction; stopActionByTag; stopAllActions; getActionByTag;
//             getNumberOfRunningActions
// Scheduling  scheduleUpdate / unscheduleUpdate (virtual update(dt)); schedule(fn, interval,
//             repeat, delay, key); scheduleOnce; unschedule(key); unscheduleAllCallbacks; and the
//             member-function forms schedule(&T::m, ...), scheduleOnce(&T::m, delay), unschedule(&T::m)
// Drawing     draw(renderer, nodeToWorld, flags) (no-op here); visit(renderer, parentToWorld,
//             flags); collectDrawOrder(list, visibleOnly) — children with negative z, the node,
//             then children with z >= 0, equal z in the order added
//
// A node is paused while it is not running (not entered) and while the game has paused it; its
// actions, timers, update and listeners wait meanwhile. Opacity and colour are the node's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SelectorKey.h"

namespace engine {

class Action;
class Renderer;
class Touch;

constexpr int kNodeTagInvalid = -1;

class Node : public Ref {
public:
    ENGINE_CREATE_FUNC(Node)
    virtual bool init() { return true; }
    ~Node() override;

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    Node* getParent() const { return _parent; }
    // Children in the order they were added.
    const Vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    virtual void reorderChild(Node* child, int localZOrder);
    void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // --- geometry
    virtual void setPosition(const Vec2& position) { _position = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Position names the lower-left corner; the anchor still pivots scale and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setScale(float s) { _scaleX = _scaleY = s; }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) { _scaleX = s; }
    virtual void setScaleY(float s) { _scaleY = s; }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees) { _rotation = degrees; }
    float getRotation() const { return _rotation; }
    void setSkewX(float degrees) { _skewX = degrees; }
    void setSkewY(float degrees) { _skewY = degrees; }
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    virtual uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    virtual const Color3B& getColor() const { return _color; }
    virtual void setContentSize(const Size& size) { _contentSize = size; }
    virtual Size getContentSize() const { return _contentSize; }
    // The content rectangle under the node-to-parent transform, as an axis-aligned box.
    Rect getBoundingBox() const;

    // --- transforms
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    // For a transform that cannot be inverted (a scale of 0) every point maps to NaN, so no
    // rectangle test in node space passes.
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- lifecycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of the node and its whole subtree, for good.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // An explicit pause: the node's own actions, timers, update and listeners wait until resume(),
    // across exit and re-entry. Children are not paused.
    virtual void pause();
    virtual void resume();
    bool isPausedByGame() const { return _pausedByGame; }
    // Running and not paused: its actions, timers and listeners are live. The node is the one owner
    // of this state; the scheduler, the action manager and the dispatcher ask it every frame.
    bool isActive() const { return _running && !_pausedByGame; }

    // --- actions
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(Scheduler::Callback fn, float interval, unsigned repeat, float delay, const std::string& key);
    void schedule(Scheduler::Callback fn, float interval, const std::string& key) {
        schedule(std::move(fn), interval, kRepeatForever, 0.0f, key);
    }
    void schedule(Scheduler::Callback fn, const std::string& key) { schedule(std::move(fn), 0.0f, key); }
    void scheduleOnce(Scheduler::Callback fn, float delay, const std::string& key) {
        schedule(std::move(fn), 0.0f, 0, delay, key);
    }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    template <class T>
    void schedule(void (T::*member)(float), float interval = 0.0f, unsigned repeat = kRepeatForever, float delay = 0.0f) {
        T* self = static_cast<T*>(this);
        schedule([self, member](float dt) { (self->*member)(dt); }, interval, repeat, delay, selectorKey(member));
    }
    template <class T>
    void scheduleOnce(void (T::*member)(float), float delay) {
        schedule(member, 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*member)(float)) {
        unschedule(selectorKey(member));
    }
    template <class T>
    bool isScheduled(void (T::*member)(float)) const {
        return isScheduled(selectorKey(member));
    }

    // --- drawing
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags);
    // Draws the visible subtree in drawing order; a node draws itself only in the renderer's pass
    // for its global z (see SceneRenderer).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags);
    // Appends this subtree in drawing order; visibleOnly skips invisible nodes and their subtrees.
    void collectDrawOrder(std::vector<Node*>& out, bool visibleOnly);
    // Children sorted for drawing: by local z, then in the order added. Kept in order as children
    // come, go and change z, so a walk neither sorts nor allocates.
    const std::vector<Node*>& getSortedChildren() const { return _sortedChildren; }

    // Goes up whenever any node's children, local z or global z change (and when the director
    // changes what is on screen), so orders built from the tree know when to build again.
    static uint64_t getTreeRevision();
    static void noteTreeChanged();

protected:
    Node();

    Node* _parent = nullptr;
    Vector<Node*> _children;
    std::vector<Node*> _sortedChildren;  // the same children, in drawing order
    int _localZOrder = 0;
    float _globalZOrder = 0;
    int _tag = kNodeTagInvalid;
    std::string _name;
    void* _userData = nullptr;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    float _skewX = 0, _skewY = 0;
    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color = Color3B::WHITE;

    bool _running = false;
    bool _pausedByGame = false;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void placeInDrawingOrder(Node* child);
    void takeOutOfDrawingOrder(Node* child);
};

}  // namespace engine
