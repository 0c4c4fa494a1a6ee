// A layer showing one picture that covers the whole window: centred, scaled by the larger of the
// width and height ratios, so the overflow is cut off equally on both sides.
//
//   JXBgLayer::layerWithFile(file) / layerWithTexture(texture)   null when there is no picture
//   initWithFile(file) / initWithTexture(texture)
//   calculateFillScaleTimes(size)      the covering scale for a picture of that size
//   setBackground(file or texture)     a new picture, keeping rectangle, position and scale
//   getBackgroundTexture() / getBackgroundSprite()
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class JXBgLayer : public engine::Layer {
public:
    static JXBgLayer* layerWithFile(const std::string& file);
    static JXBgLayer* layerWithTexture(engine::Texture2D* texture);

    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(engine::Texture2D* texture);

    static float calculateFillScaleTimes(const engine::Size& size);
    void setBackground(const std::string& file);
    void setBackground(engine::Texture2D* texture);
    engine::Texture2D* getBackgroundTexture() const;
    engine::Sprite* getBackgroundSprite() const { return _background; }

protected:
    JXBgLayer() = default;

    engine::Sprite* _background = nullptr;
};
