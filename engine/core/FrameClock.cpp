/*
 * Holds the frame number in one atomic counter; its relaxed order synchronizes no other data.
 */
#include "engine/core/FrameClock.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> gFrame{0};
}

uint64_t FrameClock::current() { return gFrame.load(std::memory_order_relaxed); }
void FrameClock::advance() { gFrame.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine
