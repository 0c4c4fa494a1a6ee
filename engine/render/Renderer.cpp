/*
 * Finds the world area on show by mapping the canvas's pixel rectangle back through the inverted
 * view transform.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Canvas.h"

namespace engine {

Rect Renderer::getVisibleWorldRect() const {
    const Rect pixels(0, 0, static_cast<float>(_canvas.getWidth()), static_cast<float>(_canvas.getHeight()));
    return _canvas.getViewTransform().inverse().apply(pixels);
}

}  // namespace engine
