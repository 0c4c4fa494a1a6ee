/*
 * Runs HTTP GET requests on worker threads and posts the answers through HandOver. send() copies
 * what a transfer needs into a Job and queues it in one of two lanes, each with its own workers,
 * so bulk transfers do not use up the other lane's threads. A worker performs the transfer, runs
 * the optional worker step and posts a Result, from which the posted code builds the response and
 * calls the request's callback. The mutex guards the queues, settings and active count; the stop
 * flag is also read without it, from inside running transfers.
 */
#include "engine/platform/HttpClient.h"

#include "engine/base/HandOver.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <memory>

namespace engine {
namespace {
constexpr long kFirstFailingStatus = 400;
constexpr long kMaxRedirects = 10;
constexpr double kMillisecondsPerSecond = 1000.0;

// The body as it arrives, never past its limit: capacity grows at most to the limit itself.
struct BoundedBody {
    // Points at the Result's own body, so the bytes are collected in place and not copied after
    // the transfer.
    std::vector<char>* bytes;
    std::size_t limit;
    bool overLimit = false;
};

// Called by curl once per chunk; only a return value equal to the chunk's size lets the transfer
// go on.
size_t appendBody(char* data, size_t size, size_t count, void* userp) {
    auto* body = static_cast<BoundedBody*>(userp);
    const size_t n = size * count;
    std::vector<char>& bytes = *body->bytes;
    // The body never exceeds the limit, so the subtraction cannot wrap. With limit 100 and 90
    // bytes held, a chunk of 16 exceeds the 10 left and is refused whole.
    if (n > body->limit - bytes.size()) {
        body->overLimit = true;
        return 0;  // anything short of n makes curl stop the transfer
    }
    // Doubles the capacity but stops at the limit: 60 bytes held in 64, a chunk of 10 and limit
    // 100 reserve 100, not 128.
    if (bytes.size() + n > bytes.capacity())
        bytes.reserve(std::min(body->limit, std::max(bytes.size() + n, bytes.capacity() * 2)));
    bytes.insert(bytes.end(), data, data + n);
    return n;
}

// Lets a shutdown abort transfers that are still running.
int checkStop(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes curl abort the transfer.
    return static_cast<const std::atomic<bool>*>(clientp)->load() ? 1 : 0;
}
}  // namespace

// What a worker found out, carried to the frame loop together with the request it belongs to.
struct HttpClient::Result {
    // Holds the request until its callback has run, even if the sender has let go of it.
    RefPtr<HttpRequest> request;
    bool succeeded = false;
    long code = 0;
    std::vector<char> body;
    std::string error;
};

HttpClient* HttpClient::getInstance() {
    // The hand-over first, so that it outlives the client's shutdown at exit.
    HandOver::instance();
    static HttpClient instance;
    return &instance;
}

// The single instance is built before any worker exists, so curl's global setup comes before the
// first transfer.
HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
    // Joins the workers first, because no transfer may still be running when curl is cleaned up.
    shutdown();
    curl_global_cleanup();
}

void HttpClient::setTimeout(double seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _timeout = seconds;
}

double HttpClient::getTimeout() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _timeout;
}

void HttpClient::setConnectTimeout(double seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _connectTimeout = seconds;
}

double HttpClient::getConnectTimeout() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _connectTimeout;
}

void HttpClient::setLowSpeedLimit(long bytesPerSecond, long seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _lowSpeedBytes = bytesPerSecond;
    _lowSpeedSeconds = seconds;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        logError("HttpClient::send without a request");
        return;
    }
    const int lane = request->getLane() == HttpRequest::Lane::Bulk ? 1 : 0;
    std::lock_guard<std::mutex> lock(_mutex);
    // The settings are copied here on the sender's thread, so later changes to the timeouts affect
    // only requests sent afterwards.
    Job job;
    job.request = RefPtr<HttpRequest>(request);
    job.url = request->getUrl();
    job.timeout = _timeout;
    job.connectTimeout = _connectTimeout;
    job.lowSpeedBytes = _lowSpeedBytes;
    job.lowSpeedSeconds = _lowSpeedSeconds;
    job.maxBodyBytes = request->getMaxBodyBytes();
    job.workerStep = request->getWorkerStep();
    _queues[lane].push_back(std::move(job));
    startWorkersLocked();
    // Workers of both lanes wait on this one condition; waking a single one could pick the wrong
    // lane and leave the job lying.
    _wake.notify_all();
}

// The caller holds _mutex. Threads start with the first send(), and again with the first one after
// a shutdown.
void HttpClient::startWorkersLocked() {
    if (!_workers.empty()) return;
    // Cleared before the threads are made, or they would return at once after an earlier shutdown.
    _stop = false;
    for (int lane = 0; lane < kLaneCount; ++lane)
        for (int i = 0; i < kWorkerCount; ++i) _workers.emplace_back([this, lane] { workerLoop(lane); });
}

bool HttpClient::stopping() const { return _stop.load(); }

bool HttpClient::idleLocked() const {
    for (const auto& queue : _queues)
        if (!queue.empty()) return false;
    // A job being performed is in no queue, so empty queues alone do not mean idle.
    return _active == 0;
}

void HttpClient::workerLoop(int lane) {
    std::deque<Job>& queue = _queues[lane];
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [&] { return _stop || !queue.empty(); });
            // Stopping wins over queued jobs; shutdown() takes those out of the queues.
            if (_stop) return;
            job = std::move(queue.front());
            queue.pop_front();
            // Counted under the same lock as the removal, so waitUntilIdle() cannot look between
            // the two and see a false idle.
            ++_active;
        }
        perform(std::move(job));
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Lowered only after perform() has posted its answer: once idle, answers have been
            // handed over but their callbacks may not have run yet.
            --_active;
        }
        _idle.notify_all();
    }
}

void HttpClient::perform(Job job) {
    auto result = std::make_unique<Result>();
    result->request = std::move(job.request);

    // Starts out empty, so that a failure without detailed text can be told and gets curl's
    // general message.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    CURL* curl = curl_easy_init();
    if (!curl) {
        result->error = "cannot start a transfer";
    } else {
        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Signals are not for worker threads; timeouts then rely on the threaded resolver.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Curl takes whole milliseconds as a long: 2.5 seconds becomes 2500.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeout * kMillisecondsPerSecond));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout * kMillisecondsPerSecond));
        // The slow-transfer check needs both a rate and a time; if either is zero or less it is
        // left off.
        if (job.lowSpeedBytes > 0 && job.lowSpeedSeconds > 0) {
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, job.lowSpeedBytes);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, job.lowSpeedSeconds);
        }
        BoundedBody body{&result->body, job.maxBodyBytes};
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkStop);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_stop);

        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result->code);
        // Tested first, because a refused chunk also makes curl report an error, whose text would
        // hide the real cause.
        if (body.overLimit) {
            result->error = "answer larger than " + std::to_string(job.maxBodyBytes) + " bytes";
            result->code = 0;
            result->body = std::vector<char>();
            log("http: %s: %s, transfer stopped", job.url.c_str(), result->error.c_str());
        } else if (code != CURLE_OK) {
            result->error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
            // Code 0 marks a transfer that failed. An HTTP failure keeps its status and body, so a
            // 404 arrives with code 404 and the server's answer.
            result->code = 0;
        } else if (result->code >= kFirstFailingStatus) {
            result->error = "HTTP status " + std::to_string(result->code);
        } else {
            result->succeeded = true;
        }
        curl_easy_cleanup(curl);
    }

    // At shutdown nobody waits for answers; the request is released here, no other thread uses it.
    if (stopping()) return;
    if (job.workerStep) {
        // Runs on the worker thread before the answer is posted, so long work here does not delay
        // the callback's thread but does occupy a worker.
        job.workerStep(result->succeeded, result->code, result->body);
        // The swap frees the memory of an emptied body, which clear() would keep.
        if (result->body.empty()) std::vector<char>().swap(result->body);
    }
    // A shared_ptr keeps the lambda copyable, which a captured unique_ptr would not.
    std::shared_ptr<Result> shared(std::move(result));
    HandOver::instance().post([shared = std::move(shared)] {
        HttpRequest* request = shared->request.get();
        RefPtr<HttpResponse> response(new HttpResponse(request));
        response->release();  // the handle above is now the only owner
        response->setSucceed(shared->succeeded);
        response->setResponseCode(shared->code);
        response->setResponseData(std::move(shared->body));
        response->setErrorBuffer(shared->error);
        // Read at delivery and not at send(); a request without a callback ends here quietly.
        const HttpRequest::Callback callback = request->getResponseCallback();
        if (callback) callback(HttpClient::getInstance(), response.get());
    });
}

// Returns false when the time runs out with work still queued or active.
bool HttpClient::waitUntilIdle(double limitSeconds) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _idle.wait_for(lock, std::chrono::duration<double>(limitSeconds), [this] { return idleLocked(); });
}

void HttpClient::shutdown() {
    std::vector<std::thread> workers;
    // Dropped jobs get no callback. They are destroyed when the function returns, so their
    // requests are released outside the lock.
    std::deque<Job> dropped[kLaneCount];
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
        // Taken out under the lock but joined without it, since a worker needs the mutex to
        // finish. A repeated call finds no threads to join.
        workers.swap(_workers);
        for (int lane = 0; lane < kLaneCount; ++lane) dropped[lane].swap(_queues[lane]);
    }
    _wake.notify_all();
    for (auto& t : workers) t.join();
    // The queues were emptied without a worker reporting it, so those in waitUntilIdle() are woken
    // to look again.
    _idle.notify_all();
}

}  // namespace engine
