// A layer filled with one colour: colour, opacity (0..255, not passed to children) and size.
// Defaults: black, opacity 0, window size. The renderer draws it from the getters.
//
//   LayerColor::create() / create(Color4B) / create(Color4B, width, height)
//   setColor / getColor, setOpacity / getOpacity, setContentSize, changeWidth / changeHeight
//   getFillColor()      colour and opacity together, for the renderer
//   draw                fills its content rectangle
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float w) { setContentSize(Size(w, _contentSize.height)); }
    void changeHeight(float h) { setContentSize(Size(_contentSize.width, h)); }
    Color4B getFillColor() const { return Color4B(_color, _opacity); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    LayerColor() = default;
};

}  // namespace engine
