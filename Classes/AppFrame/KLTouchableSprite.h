// The picture a child drags with one finger. It decides by itself whether a touch lands on it,
// follows the finger and tells one listener of the start, every move and the end of a drag; what a
// drag means (targets, steps, sending the tool home) is the listener's business.
//
//   KLTouchableSpriteDelegate                 didStart/didMove/didEndMovingSprite(sprite), and the
//                                             ...WithTouch(sprite, touch) forms (default: nothing)
//   KLTouchableSprite::create(file)           null when the picture cannot be loaded
//   initSprite()                              every field back to its start value
//   setDelegate / getDelegate                 the listener (not owned)
//   setTouchEnabled(on) / isTouchEnabled()    off claims nothing and stops a drag without a report
//   setRect(rect) / getRect()                 the hit box in the sprite's own space (default below)
//   isDragging()                              a claimed touch is being followed
//   shouldShowHighRetinaImages()              the device test that picks the minimum hit side
//   setTouchableSpritePriority, get/setNeedUsedToolLevel, get/setMoveDelelgateOnExit: kept values
//
// The default hit box is the picture grown, about its centre, to at least 50 by 50 points (100 on
// high-resolution devices). The touch listener is one by one and swallowing, at scene-graph
// priority, so of two overlapping sprites the one drawn on top is asked first.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class KLTouchableSprite;

class KLTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(KLTouchableSprite* sprite) = 0;
    virtual void didMoveSprite(KLTouchableSprite* sprite) = 0;
    virtual void didEndMovingSprite(KLTouchableSprite* sprite) = 0;
    virtual void didStartMovingSpriteWithTouch(KLTouchableSprite*, engine::Touch*) {}
    virtual void didMoveSpriteWithTouch(KLTouchableSprite*, engine::Touch*) {}
    virtual void didEndMovingSpriteWithTouch(KLTouchableSprite*, engine::Touch*) {}

protected:
    ~KLTouchableSpriteDelegate() = default;
};

class KLTouchableSprite : public engine::Sprite {
public:
    static constexpr float kMinimumHitSide = 50;
    static constexpr float kMinimumHitSideHighResolution = 100;
    static constexpr int kDefaultTouchPriority = 1;
    static constexpr int kNoToolLevel = -1;

    static KLTouchableSprite* create(const char* file);
    ~KLTouchableSprite() override;

    virtual KLTouchableSpriteDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(KLTouchableSpriteDelegate* delegate) { _delegate = delegate; }
    virtual int getNeedUsedToolLevel() const { return _needUsedToolLevel; }
    virtual void setNeedUsedToolLevel(int level) { _needUsedToolLevel = level; }
    virtual void initSprite();
    virtual bool getMoveDelelgateOnExit() const { return _moveDelegateOnExit; }
    virtual void setMoveDelelgateOnExit(bool on) { _moveDelegateOnExit = on; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    bool isDragging() const { return _dragging; }
    void setRect(engine::Rect rect);
    engine::Rect getRect() const;
    void setTouchableSpritePriority(int priority) { _touchPriority = priority; }
    int getTouchableSpritePriority() const { return _touchPriority; }
    // Registration hooks of other platforms; the listener is made on entering the stage.
    void registerWithTouchDispatcher() {}
    void unregisterWithTouchDispatcher() {}

    static bool shouldShowHighRetinaImages();

    void onEnter() override;
    void onExit() override;

protected:
    KLTouchableSprite() = default;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    bool shownWithAncestors() const;
    engine::Vec2 pointInParent(const engine::Touch* touch) const;

    KLTouchableSpriteDelegate* _delegate = nullptr;  // not owned
    int _needUsedToolLevel = kNoToolLevel;
    engine::Vec2 _lastTouchPoint;
    int _touchPriority = kDefaultTouchPriority;
    bool _moveDelegateOnExit = true;
    engine::Rect _rect;
    bool _rectSet = false;
    bool _dragging = false;
    bool _touchEnabled = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};
