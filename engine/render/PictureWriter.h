// The picture writer: encodes and writes pictures on a thread of its own, so that a frame that
// saves a photo does not wait for the PNG encoder or the disk.
//
//   PictureWriter::instance().write(image, path, done)   queued; done(written) runs on the
//                                                        writer's thread once the file is written
//                                                        (or has failed), in the order asked;
//                                                        an empty path writes nothing and fails
//   waitUntilIdle()                                      returns once everything asked before the
//                                                        call is written and its done has returned
//   pending()                                            writes asked and not yet done
//
// `done` must own nothing that the frame loop owns (no Ref objects): it is run and destroyed on
// the writer's thread. Render textures hand their results back to the frame loop through the
// hand-over. The thread starts with the first write and is joined when the process ends.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace engine {

class PictureWriter {
public:
    using Done = std::function<void(bool written)>;

    static PictureWriter& instance();
    ~PictureWriter();

    void write(Image image, std::string path, Done done);
    void waitUntilIdle();
    size_t pending() const;

private:
    struct Job {
        Image image;
        std::string path;
        Done done;
    };
    PictureWriter() = default;
    void run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    size_t _inFlight = 0;  // queued plus the one being written
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
