// The base of every mini-game screen and of the nine games: its set-up switches device keys on,
// and the back key asks the Java layer for the exit confirmation.
//
//   init()                  the layer's set-up, then keys on
//   onKeyPressed(code)      the back key (6): showExitConfirmDlgJNI; other keys: nothing
#pragma once

#include "engine/scene/Layer.h"

class MiniGameBaseLayer : public engine::Layer {
public:
    bool init() override;
    void onKeyPressed(int keyCode) override;

protected:
    MiniGameBaseLayer() = default;
};
