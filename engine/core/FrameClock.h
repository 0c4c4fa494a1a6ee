// The frame number shared by the scheduler, the action manager and the event dispatcher, so that
// anything registered during a frame first runs in the next one.
//
//   FrameClock::current()       the frame in progress, or the last one between frames
//   FrameClock::advance()       the director starts a new frame
//   FrameClock::isNew(stamp)    whether something stamped with `stamp` was registered this frame
//   kTimeTolerance              slack when comparing accumulated time with a duration or interval
#pragma once

#include <cstdint>

namespace engine {

constexpr double kTimeTolerance = 1e-6;

class FrameClock {
public:
    static uint64_t current();
    static void advance();
    // True while frame `stamp` is still in progress: the stamped object waits for the next frame.
    static bool isNew(uint64_t stamp) { return stamp == current(); }
};

}  // namespace engine
