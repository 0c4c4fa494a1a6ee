#include "engine/scene/RenderTexture.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <new>
#include <utility>

#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PictureWriter.h"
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
    RefPtr<RenderTexture> self(this);  // kept until its pixels are read at the draw step
    Director::getInstance()->runAtDraw([self, name, callback]() { self->writeNow(name, callback); });
}

namespace {
// Callbacks of saves being written, by number; frame loop only. The writer's thread sees only the
// number, so nothing the game owns is copied or released there.
std::map<uint64_t, RenderTexture::SaveCallback>& savesInProgress() {
    // Never destroyed: a callback left at exit must not release game objects after their world.
    static auto* saves = new std::map<uint64_t, RenderTexture::SaveCallback>();
    return *saves;
}
uint64_t gNextSave = 1;

void deliver(uint64_t save, const std::string& path, bool written) {
    auto& saves = savesInProgress();
    auto it = saves.find(save);
    if (it == saves.end()) return;  // forgotten by a reset
    RenderTexture::SaveCallback callback = std::move(it->second);
    saves.erase(it);
    if (callback) callback(path, written);
}
}  // namespace

void RenderTexture::writeNow(const std::string& name, const SaveCallback& callback) {
    const std::string path = FileUtils::isAbsolutePath(name) ? name : FileUtils::getInstance().getWritablePath() + name;
    const uint64_t save = gNextSave++;
    savesInProgress().emplace(save, callback);
    // The pixels are read now, since the texture may be drawn again before the writer gets to
    // them; encoding and writing happen on the writer's thread. Every save, even one that cannot
    // be written, passes through the one writer and then the hand-over, so the callbacks come in
    // the order of the saves.
    Image image;
    std::string target;
    if (name.empty()) {
        logError("render texture: a picture with no name");
    } else {
        image = newImage();
        target = path;
    }
    PictureWriter::instance().write(std::move(image), target, [save, path](bool written) {
        HandOver::instance().post([save, path, written] { deliver(save, path, written); });
    });
}

void RenderTexture::forgetPendingSaves() {
    PictureWriter::instance().waitUntilIdle();
    savesInProgress().clear();
}

}  // namespace engine
