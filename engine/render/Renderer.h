// What a node draws with: the canvas of the frame being drawn, and which pass is drawing.
//
//   Renderer(canvas)                  draws into the canvas, through its design-to-pixel mapping
//   canvas()                          the primitives (see Canvas.h)
//   getVisibleWorldRect()             the world points the canvas shows, to draw only what is seen
//   setGlobalZPass(z) / drawsGlobalZ  the scene walk runs once per global z in use, lowest first;
//                                     a node draws itself only in its own pass
//
// Node::draw(renderer, nodeToWorld, flags) gets one; subclasses draw through renderer.canvas().
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Canvas;

class Renderer {
public:
    explicit Renderer(Canvas& canvas) : _canvas(canvas) {}
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Canvas& canvas() { return _canvas; }
    Rect getVisibleWorldRect() const;

    void setGlobalZPass(float z) { _globalZPass = z; }
    float getGlobalZPass() const { return _globalZPass; }
    bool drawsGlobalZ(float z) const { return z == _globalZPass; }

private:
    Canvas& _canvas;
    float _globalZPass = 0;
};

}  // namespace engine
