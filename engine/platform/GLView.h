// The window stand-in: a name, a frame size in pixels and the context attributes asked for at
// start-up. There is no real GL context; the software renderer draws into buffers of this size.
//
//   GLView::create(name) / createWithFrameSize(name, size)   autoreleased
//   getViewName() / setFrameSize(size) / getFrameSize()
//   isOpenGLReady()                   true once the view exists
//   GLView::setGLContextAttrs(attrs) / getGLContextAttrs()   what Application::initGLContextAttrs sets
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    static GLView* createWithFrameSize(const std::string& name, const Size& frameSize);

    const std::string& getViewName() const { return _name; }
    void setFrameSize(const Size& size) { _frameSize = size; }
    const Size& getFrameSize() const { return _frameSize; }
    bool isOpenGLReady() const { return true; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    GLView() = default;

    std::string _name;
    Size _frameSize;
};

}  // namespace engine
