// The base of every mini-game screen and of the nine games: its set-up switches device keys on,
// and the back key asks the Java layer for the exit confirmation.
//
//   init()                  the layer's set-up, then keys on
//   onKeyPressed(code)      the back key (6): showExitConfirmDlgJNI; other keys: nothing
//   initTopLayer()          screens with a layer above their own (hub, intro, pause): the design
//                           size and that top layer, scaled to the middle top, made in init
//   addTopLayerTo(scene)    scene() adds it at z 4 and lets go of the build-time reference
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class MiniGameBaseLayer : public engine::Layer {
public:
    bool init() override;
    void onKeyPressed(int keyCode) override;

protected:
    MiniGameBaseLayer() = default;

    static constexpr int kTopLayerZ = 4;
    bool initTopLayer();
    engine::Layer* addTopLayerTo(engine::Scene* scene);

    engine::Size _design;
    engine::RefPtr<engine::Layer> _topLayer;
};
