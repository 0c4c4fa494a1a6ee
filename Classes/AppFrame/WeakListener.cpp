#include "AppFrame/WeakListener.h"

#include "AppFrame/AppFrameSeams.h"
#include "engine/core/Director.h"

void WeakListener::refreshConfig() {
    // On the scheduler directly: the listener is never running, so a node timer would wait forever.
    engine::Director::getInstance()->getScheduler()->schedule(&WeakListener::doRefreshConfig, this, 0.0f, 0,
                                                              kRefreshDelay, false);
}

void WeakListener::doRefreshConfig(float) { AppFrameSeams::refreshConfig(); }
