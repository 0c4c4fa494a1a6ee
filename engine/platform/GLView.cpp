/*
 * Builds autoreleased views that hold only a name and a frame size, and keeps one process-wide set
 * of context attributes behind a mutex.
 */
#include "engine/platform/GLView.h"

#include <mutex>
#include <new>

namespace engine {
namespace {
// The host's default window, portrait.
constexpr Size kDefaultFrameSize{640.0f, 960.0f};

std::mutex gMutex;
GLContextAttrs gAttrs;
}  // namespace

GLView* GLView::create(const std::string& name) { return createWithFrameSize(name, kDefaultFrameSize); }

GLView* GLView::createWithFrameSize(const std::string& name, const Size& frameSize) {
    // The nothrow form lets a failed allocation come back as nullptr instead of an exception.
    GLView* view = new (std::nothrow) GLView();
    if (!view) return nullptr;
    view->_name = name;
    view->_frameSize = frameSize;
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    std::lock_guard<std::mutex> lock(gMutex);
    gAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gAttrs;
}

}  // namespace engine
