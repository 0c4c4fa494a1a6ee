// A full-window background picture, centred and scaled (keeping its proportions) until it
// covers the window.
//
//   MiniGameBgLayer::layerWithFile(path) / layerWithTexture(texture)   null when set-up fails
//   initWithFile(path) / initWithTexture(texture)
//   setBackground(file or texture) / getBackgroundTexture()
//   getBackgroundSprite()
#pragma once

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class MiniGameBgLayer : public engine::Layer {
public:
    static MiniGameBgLayer* layerWithFile(const std::string& path);
    static MiniGameBgLayer* layerWithTexture(engine::Texture2D* texture);

    virtual bool initWithFile(const std::string& path);
    virtual bool initWithTexture(engine::Texture2D* texture);

    void setBackground(const std::string& file);
    void setBackground(engine::Texture2D* texture);
    engine::Texture2D* getBackgroundTexture() const;
    engine::Sprite* getBackgroundSprite() const { return _background; }

protected:
    MiniGameBgLayer() = default;

private:
    engine::Sprite* _background = nullptr;  // a child
};
