#include "MiniGames/Protocol/MiniGameFrameClock.h"

namespace MiniGamePlayProtocol {

int MiniGameFrameClock::secondsLeftFor(int limit, int count) {
    // Single precision, and the cast truncates toward zero: a 45 s clock shows 44 after its first
    // played frame, and the end tests count on exactly these values.
    const float framesLeft = static_cast<float>(limit - count);
    return static_cast<int>(framesLeft / static_cast<float>(kFramesPerSecond));
}

MiniGameFrameClock::Tick MiniGameFrameClock::tick() {
    ++_count;
    Tick t{secondsLeft(), false};
    switch (_end) {
        case ClockEnd::AtFrameLimit: t.ended = _count == _limit; break;
        case ClockEnd::WhenSecondsOut: t.ended = t.secondsLeft <= 0; break;
        case ClockEnd::None: break;
    }
    return t;
}

}  // namespace MiniGamePlayProtocol
