/*
 * Saves pictures one after another on a single background thread. write() queues a job under the
 * mutex and starts the thread on first use; run() takes jobs from the front and works on them
 * unlocked. _inFlight drops only after the callback has returned, and waitUntilIdle() waits for it
 * to reach zero.
 */
#include "engine/render/PictureWriter.h"

#include <utility>

namespace engine {

PictureWriter& PictureWriter::instance() {
    static PictureWriter writer;
    return writer;
}

PictureWriter::~PictureWriter() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void PictureWriter::write(Image image, std::string path, Done done) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(Job{std::move(image), std::move(path), std::move(done)});
        ++_inFlight;
        if (!_thread.joinable()) _thread = std::thread([this] { run(); });
    }
    _wake.notify_one();
}

void PictureWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _inFlight == 0; });
}

size_t PictureWriter::pending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _inFlight;
}

void PictureWriter::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        // What was asked before the end is still written.
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        const bool written = !job.path.empty() && job.image.saveToFile(job.path);
        // Called without the lock, so done may call write() or pending(). It must not call
        // waitUntilIdle(), which would wait for this very job.
        if (job.done) job.done(written);
        job = Job{};  // destroyed before the write counts as done
        lock.lock();
        if (--_inFlight == 0) _idle.notify_all();
    }
}

}  // namespace engine
