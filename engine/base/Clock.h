// Wall-clock time, replaceable in tests. Safe from any thread.
//
//   Clock::now()              seconds since the epoch, fractional
//   Clock::time()             whole seconds since the epoch, as time(nullptr) gives; saturates at
//                             the ends of the 64-bit range
//   Clock::setFixed(t)        tests: the clock stands at t until advanced or released
//   Clock::advance(dt)        tests: move a fixed clock on by dt seconds
//   Clock::useSystem()        back to the real clock
//   Clock::isFixed()
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    static double now();
    static std::int64_t time();
    static void setFixed(double seconds);
    // On the real clock, advance fixes the clock at now() + dt.
    static void advance(double seconds);
    static void useSystem();
    static bool isFixed();
};

}  // namespace engine
