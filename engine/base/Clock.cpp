#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
bool gFixed = false;
double gFixedTime = 0.0;

double systemNow() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

double Clock::now() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gFixed ? gFixedTime : systemNow();
}

// Saturates, so a clock moved past what whole seconds can hold gives the largest reading, never an
// out-of-range conversion.
std::int64_t Clock::time() {
    constexpr double kLimit = 9.2e18;  // just inside the range of a 64-bit signed integer
    const double t = std::floor(now());
    if (t >= kLimit) return INT64_MAX;
    if (!(t > -kLimit)) return INT64_MIN;  // NaN included
    return static_cast<std::int64_t>(t);
}

void Clock::setFixed(double seconds) {
    std::lock_guard<std::mutex> lock(gMutex);
    gFixed = true;
    gFixedTime = seconds;
}

void Clock::advance(double seconds) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gFixed) {
        gFixedTime = systemNow();
        gFixed = true;
    }
    gFixedTime += seconds;
}

void Clock::useSystem() {
    std::lock_guard<std::mutex> lock(gMutex);
    gFixed = false;
}

bool Clock::isFixed() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gFixed;
}

}  // namespace engine
