// A camera action: keeps the node it runs on placed so that the followed node sits at a fixed
// point of the screen, optionally held inside a world rectangle.
//
//   Follow::create(followed, worldRect = Rect::ZERO)   a zero rectangle means no boundary
//   initWithTarget(followed, worldRect)                virtual: subclasses set themselves up here
//   step(dt)                                           virtual: one placement (callable by hand)
//   setHalfScreenSize(offset) / getHalfScreenSize()    where the followed node is kept (window / 2)
//   getLeftBoundary / getRightBoundary / getTopBoundary / getBottomBoundary
//   isBoundarySet() / isBoundaryFullyCovered()
//   getFollowedNode()
//
// Boundaries for a world rectangle (x, y, w, h) and a window (ww, wh): left = -((x + w) - ww),
// right = -x, top = -y, bottom = -((y + h) - wh). A pair that crosses (right < left, or
// top < bottom) collapses to its midpoint; with both pairs collapsed the rectangle covers the
// window exactly or less, and the step leaves the node where it is.
// The action never finishes while the followed node is running. It retains the followed node.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Follow : public Action {
public:
    static Follow* create(Node* followed, const Rect& worldRect = Rect::ZERO);
    virtual bool initWithTarget(Node* followed, const Rect& worldRect = Rect::ZERO);
    ~Follow() override;

    void step(double dt) override;
    bool isDone() const override;

    void setHalfScreenSize(const Vec2& offset) { _halfScreenSize = offset; }
    const Vec2& getHalfScreenSize() const { return _halfScreenSize; }
    float getLeftBoundary() const { return _leftBoundary; }
    float getRightBoundary() const { return _rightBoundary; }
    float getTopBoundary() const { return _topBoundary; }
    float getBottomBoundary() const { return _bottomBoundary; }
    bool isBoundarySet() const { return _boundarySet; }
    bool isBoundaryFullyCovered() const { return _boundaryFullyCovered; }
    Node* getFollowedNode() const { return _followed.get(); }
    const Rect& getWorldRect() const { return _worldRect; }

protected:
    Follow() = default;

    RefPtr<Node> _followed;
    Rect _worldRect;
    Vec2 _halfScreenSize;
    float _leftBoundary = 0, _rightBoundary = 0, _topBoundary = 0, _bottomBoundary = 0;
    bool _boundarySet = false;
    bool _boundaryFullyCovered = false;
};

}  // namespace engine
