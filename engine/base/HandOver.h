// The hand-over: a thread-safe queue of functions that the frame loop runs at its step 5,
// first in first out. Anything that arrives from another thread (the Java layer, HTTP
// responses) reaches game code through it.
//
//   HandOver::instance().post(fn)    from any thread
//   HandOver::instance().runPending() the frame loop: runs what was queued before the call
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class HandOver {
public:
    static HandOver& instance();
    void post(std::function<void()> fn);
    // Runs the functions queued before this call; those they post wait for the next frame.
    void runPending();
    size_t pending() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
};

}  // namespace engine
