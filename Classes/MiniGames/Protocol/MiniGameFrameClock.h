// The frame clock of a timed play: frames are counted, never seconds, and the seconds shown on the
// top bar are derived from the frames left at 60 a second, in single precision, truncated.
//
//   MiniGameFrameClock(limit, end)   a clock of `limit` frames that ends the play by `end`
//   tick()                           one played frame: the seconds left and whether the play ends
//   secondsLeft()                    from the frames counted so far (45 for a fresh 2700)
//   frameCount() / frameLimit()
//   setFrameLimit(limit)             games whose pickups lengthen or shorten the play
//   addFrames(frames)                moves the count (a negative number gives time back)
//   secondsLeftFor(limit, count)     the rule itself
#pragma once

#include "MiniGames/Protocol/MiniGameCatalog.h"

namespace MiniGamePlayProtocol {

constexpr int kFramesPerSecond = 60;

class MiniGameFrameClock {
public:
    struct Tick {
        int secondsLeft;
        bool ended;
    };

    MiniGameFrameClock(int frameLimit, ClockEnd end) : _limit(frameLimit), _end(end) {}

    Tick tick();
    int secondsLeft() const { return secondsLeftFor(_limit, _count); }
    int frameCount() const { return _count; }
    int frameLimit() const { return _limit; }
    void setFrameLimit(int limit) { _limit = limit; }
    void addFrames(int frames) { _count += frames; }

    static int secondsLeftFor(int limit, int count);

private:
    int _limit;
    int _count = 0;
    ClockEnd _end;
};

}  // namespace MiniGamePlayProtocol
