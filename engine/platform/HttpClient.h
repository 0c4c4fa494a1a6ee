// HTTP GET over libcurl, on worker threads, with answers delivered on the frame loop.
//
//   HttpClient::getInstance()
//   send(request)              queue it (retained); returns at once, never calls back inside
//   setTimeout(s) / getTimeout()                 whole-transfer limit in seconds
//   setConnectTimeout(s) / getConnectTimeout()   connection limit in seconds
//   setLowSpeedLimit(bytesPerSecond, seconds)    a transfer slower than that for that long fails
//   waitUntilIdle(limit)       tests: block until nothing is queued or in flight (responses
//                              are then waiting in the hand-over); false when the limit passed
//   shutdown()                 stop and join the workers; queued requests are dropped unanswered
//
// Each response goes through the hand-over, so it reaches game code at the frame's hand-over step.
// Redirects are followed; HTTP and HTTPS. A refused connection, a timeout or any transfer error gives
// a failed response with code 0 and the error text; a status of 400 or more is a failure with that
// code and its body. Reference counts of requests are touched only on the thread that sent them and
// on the frame loop, never on a worker.
//
// Bounds: a body is taken only up to its request's limit; the byte that passes it stops the
// transfer, and the response fails with code 0, no body and a reason (logged once). A request never
// holds more than its limit plus curl's own receive buffer. A request's worker step runs on the
// worker before the hand-over, so what waits there for the frame loop is what the step left. Each lane (main, bulk) has its own
// queue and kWorkerCount workers, so slow bulk downloads never delay a main-lane request.
#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class HttpClient {
public:
    static constexpr int kWorkerCount = 4;
    static constexpr double kDefaultTimeout = 30.0;
    static constexpr double kDefaultConnectTimeout = 10.0;
    static constexpr long kDefaultLowSpeedBytes = 64;
    static constexpr long kDefaultLowSpeedSeconds = 15;

    static HttpClient* getInstance();

    void send(HttpRequest* request);
    void setTimeout(double seconds);
    double getTimeout() const;
    void setConnectTimeout(double seconds);
    double getConnectTimeout() const;
    void setLowSpeedLimit(long bytesPerSecond, long seconds);
    bool waitUntilIdle(double limitSeconds);
    void shutdown();

    ~HttpClient();

private:
    static constexpr int kLaneCount = 2;
    struct Job {
        RefPtr<HttpRequest> request;
        std::string url;
        double timeout = 0;
        double connectTimeout = 0;
        long lowSpeedBytes = 0;
        long lowSpeedSeconds = 0;
        std::size_t maxBodyBytes = 0;
        HttpRequest::WorkerStep workerStep;
    };
    struct Result;

    HttpClient();
    void startWorkersLocked();
    void workerLoop(int lane);
    void perform(Job job);
    bool stopping() const;
    bool idleLocked() const;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queues[kLaneCount];
    std::vector<std::thread> _workers;
    int _active = 0;
    std::atomic<bool> _stop{false};
    double _timeout = kDefaultTimeout;
    double _connectTimeout = kDefaultConnectTimeout;
    long _lowSpeedBytes = kDefaultLowSpeedBytes;
    long _lowSpeedSeconds = kDefaultLowSpeedSeconds;
};

}  // namespace engine
