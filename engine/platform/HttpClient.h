// HTTP GET over libcurl, on worker threads, with answers delivered on the frame loop.
//
//   HttpClient::getInstance()
//   send(request)              queue it (retained); returns at once, never calls back inside
//   setTimeout(s) / getTimeout()                 whole-transfer limit in seconds
//   setConnectTimeout(s) / getConnectTimeout()   connection limit in seconds
//   waitUntilIdle(limit)       tests: block until nothing is queued or in flight (responses
//                              are then waiting in the hand-over); false when the limit passed
//   shutdown()                 stop and join the workers; queued requests are dropped unanswered
//
// Each response goes through the hand-over, so it reaches game code at the frame's hand-over step.
// Redirects are followed; HTTP and HTTPS. A refused connection, a timeout or any transfer error gives
// a failed response with code 0 and the error text; a status of 400 or more is a failure with that
// code and its body. Reference counts of requests are touched only on the thread that sent them and
// on the frame loop, never on a worker.
#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

#include <atomic>
#include <condition_variable>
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

    static HttpClient* getInstance();

    void send(HttpRequest* request);
    void setTimeout(double seconds);
    double getTimeout() const;
    void setConnectTimeout(double seconds);
    double getConnectTimeout() const;
    bool waitUntilIdle(double limitSeconds);
    void shutdown();

    ~HttpClient();

private:
    struct Job {
        RefPtr<HttpRequest> request;
        std::string url;
        double timeout;
        double connectTimeout;
    };
    struct Result;

    HttpClient();
    void startWorkersLocked();
    void workerLoop();
    void perform(Job job);
    bool stopping() const;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    std::vector<std::thread> _workers;
    int _active = 0;
    std::atomic<bool> _stop{false};
    double _timeout = kDefaultTimeout;
    double _connectTimeout = kDefaultConnectTimeout;
};

}  // namespace engine
