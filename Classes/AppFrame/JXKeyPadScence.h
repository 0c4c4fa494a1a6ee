// The layer every story screen stands on: the device's back key asks the Java layer for its
// exit-confirmation dialog, once per press. Other keys and key releases do nothing.
//
//   JXKeyPadScence::create() / init()   the layer, with device keys on
//   onKeyPressed(keyCode)               the back key: showExitConfirmDlgJNI
#pragma once

#include "engine/scene/Layer.h"

class JXKeyPadScence : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(JXKeyPadScence)
    bool init() override;
    void onKeyPressed(int keyCode) override;

protected:
    JXKeyPadScence() = default;
};
