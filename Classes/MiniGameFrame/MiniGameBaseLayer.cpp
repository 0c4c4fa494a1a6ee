#include "MiniGameFrame/MiniGameBaseLayer.h"

#include "AppFrame/VWJni.h"
#include "engine/core/EventListenerKeyboard.h"

bool MiniGameBaseLayer::init() {
    if (!Layer::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

void MiniGameBaseLayer::onKeyPressed(int keyCode) {
    if (keyCode == engine::kKeyCodeBack) showExitConfirmDlgJNI();
}
