/*
 * Queues functions under a mutex and runs them in posting order on whichever thread calls
 * runPending.
 */
#include "engine/base/HandOver.h"

namespace engine {

HandOver& HandOver::instance() {
    static HandOver h;
    return h;
}

void HandOver::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.push_back(std::move(fn));
}

void HandOver::runPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Emptying the queue first lets the functions run unlocked, so one may call post without
        // deadlocking.
        batch.swap(_queue);
    }
    for (auto& fn : batch)
        if (fn) fn();
}

size_t HandOver::pending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size();
}

void HandOver::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.clear();
}

}  // namespace engine
