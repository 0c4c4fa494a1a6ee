#include "engine/scene/RenderTexture.h"

#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneRenderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* rt = new (std::nothrow) RenderTexture();
    if (rt && rt->init(width, height)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    const float factor = Texture2D::getContentScaleFactor();
    const long pixelsWide = std::lround(width * factor), pixelsHigh = std::lround(height * factor);
    if (width <= 0 || height <= 0 || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Image::kMaxDimension ||
        pixelsHigh > Image::kMaxDimension) {
        logError("render texture: %dx%d points is not a size it can have", width, height);
        return false;
    }
    _size = Size(static_cast<float>(width), static_cast<float>(height));
    _canvas.reset(new (std::nothrow) Canvas(static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)));
    if (!_canvas) return false;
    _canvas->setDesignSize(_size);
    return true;
}

int RenderTexture::getPixelsWide() const { return _canvas->getWidth(); }
int RenderTexture::getPixelsHigh() const { return _canvas->getHeight(); }

void RenderTexture::begin() { _drawing = true; }

void RenderTexture::beginWithClear(const Color4B& color) {
    clear(color);
    begin();
}

void RenderTexture::clear(const Color4B& color) { _canvas->clear(color); }

void RenderTexture::visit(Node* node) {
    if (!_drawing) {
        logError("render texture: visit outside begin() and end()");
        return;
    }
    if (!node) return;
    Renderer renderer(*_canvas);
    // The node's own transform places it, as if it sat at the root.
    SceneRenderer::drawTree(renderer, node, AffineTransform::IDENTITY);
}

void RenderTexture::end() { _drawing = false; }

Image RenderTexture::newImage() const { return _canvas->toImage(); }

void RenderTexture::saveToFile(const std::string& name, SaveCallback callback) {
    RefPtr<RenderTexture> self(this);  // kept until the picture is written
    Director::getInstance()->runAtDraw([self, name, callback]() { self->writeNow(name, callback); });
}

void RenderTexture::writeNow(const std::string& name, const SaveCallback& callback) {
    const std::string path =
        FileUtils::isAbsolutePath(name) ? name : FileUtils::getInstance().getWritablePath() + name;
    bool written = false;
    if (name.empty()) {
        logError("render texture: a picture with no name");
    } else {
        written = newImage().saveToFile(path);  // a failed write removes the old file as well
    }
    if (callback) callback(path, written);
}

}  // namespace engine
