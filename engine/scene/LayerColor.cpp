/*
 * Paints a node's content rectangle in one colour. Each factory ends in initWithColor, which
 * splits the RGBA value into the node's separate colour and opacity; draw joins them again through
 * getFillColor, so later changes to either show at the next draw.
 */
#include "engine/scene/LayerColor.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr Color4B kDefaultFill(0, 0, 0, 0);
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = new (std::nothrow) LayerColor();
    if (l && l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::init() {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(kDefaultFill, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    _color = Color3B(color.r, color.g, color.b);
    _opacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    // Opacity 0 sends no quad at all, so a layer from the plain create() stays unseen until its
    // opacity is raised.
    if (_opacity == 0) return;
    renderer.canvas().fillQuad(nodeToWorld, _contentSize, getFillColor());
}

}  // namespace engine
