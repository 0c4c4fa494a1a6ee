/*
 * Switches on device keys once the base layer is initialised, and passes just the back key on to
 * Java.
 */
#include "AppFrame/JXKeyPadScence.h"

#include "AppFrame/VWJni.h"
#include "engine/core/EventListenerKeyboard.h"

bool JXKeyPadScence::init() {
    if (!engine::Layer::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

void JXKeyPadScence::onKeyPressed(int keyCode) {
    if (keyCode == engine::kKeyCodeBack) showExitConfirmDlgJNI();
}
