// The tap-to-start overlay: the screen dimmed to half, an animated finger, and on the first frame
// after the first touch goStart on the game; then the overlay removes itself.
//
//   MiniGameTapLayer::create(delegate)        the layer itself (the jump game adds it at z 10)
//   MiniGameTapLayer::scene(delegate)         an empty scene node holding the overlay at z 1
//   setDelegate / getPopLayer / close()
#pragma once

#include "MiniGameFrame/MiniGameDelegates.h"
#include "MiniGameFrame/MiniGamePopLayer.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class MiniGameTapLayer : public engine::Layer {
public:
    static constexpr uint8_t kDimOpacity = 128;
    static constexpr float kFingerFrameSeconds = 0.1f;

    static MiniGameTapLayer* create(MiniGameTapLayerFinishedDelegate* delegate);
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    bool init() override;
    void update(float dt) override;

    void setDelegate(MiniGameTapLayerFinishedDelegate* delegate) { _delegate = delegate; }
    MINIGAMEUI::MiniGamePopLayer* getPopLayer() const { return _popLayer; }
    void close();

protected:
    MiniGameTapLayer() = default;

private:
    MINIGAMEUI::MiniGamePopLayer* _popLayer = nullptr;
    MiniGameTapLayerFinishedDelegate* _delegate = nullptr;
    bool _started = false;
};
