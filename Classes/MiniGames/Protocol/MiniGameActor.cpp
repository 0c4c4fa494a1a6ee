#include "MiniGames/Protocol/MiniGameActor.h"

#include "engine/base/Ref.h"

namespace MiniGamePlayProtocol {

bool MiniGameActor::init() {
    if (!Sprite::init()) return false;
    scheduleUpdate();
    return true;
}

void MiniGameActor::update(float) {
    if (_left) return;
    // The parent may hold the last reference: keep this actor until the step is over.
    engine::RefGuard keep(this);
    if (stepFrame() == Step::Leave) leavePlay();
}

void MiniGameActor::leavePlay() {
    if (_left) return;
    _left = true;
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
}

}  // namespace MiniGamePlayProtocol
