#include "engine/platform/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/core/HandOver.h"

#include <chrono>
#include <curl/curl.h>
#include <memory>

namespace engine {
namespace {
constexpr long kFirstFailingStatus = 400;
constexpr long kMaxRedirects = 10;
constexpr double kMillisecondsPerSecond = 1000.0;

size_t appendBody(char* data, size_t size, size_t count, void* userp) {
    auto* body = static_cast<std::vector<char>*>(userp);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// Lets a shutdown abort transfers that are still running.
int checkStop(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(clientp)->load() ? 1 : 0;
}
}  // namespace

// What a worker found out, carried to the frame loop together with the request it belongs to.
struct HttpClient::Result {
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

HttpClient::HttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpClient::~HttpClient() {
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

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        logError("HttpClient::send without a request");
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _queue.push_back(Job{RefPtr<HttpRequest>(request), request->getUrl(), _timeout, _connectTimeout});
    startWorkersLocked();
    _wake.notify_one();
}

void HttpClient::startWorkersLocked() {
    if (!_workers.empty()) return;
    _stop = false;
    for (int i = 0; i < kWorkerCount; ++i) _workers.emplace_back([this] { workerLoop(); });
}

bool HttpClient::stopping() const { return _stop.load(); }

void HttpClient::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
            if (_stop) return;
            job = std::move(_queue.front());
            _queue.pop_front();
            ++_active;
        }
        perform(std::move(job));
        {
            std::lock_guard<std::mutex> lock(_mutex);
            --_active;
        }
        _idle.notify_all();
    }
}

void HttpClient::perform(Job job) {
    auto result = std::make_unique<Result>();
    result->request = std::move(job.request);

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
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeout * kMillisecondsPerSecond));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(job.connectTimeout * kMillisecondsPerSecond));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result->body);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkStop);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_stop);

        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result->code);
        if (code != CURLE_OK) {
            result->error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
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
    std::shared_ptr<Result> shared(std::move(result));
    HandOver::instance().post([shared = std::move(shared)] {
        HttpRequest* request = shared->request.get();
        RefPtr<HttpResponse> response(new HttpResponse(request));
        response->release();  // the handle above is now the only owner
        response->setSucceed(shared->succeeded);
        response->setResponseCode(shared->code);
        response->setResponseData(std::move(shared->body));
        response->setErrorBuffer(shared->error);
        const HttpRequest::Callback callback = request->getResponseCallback();
        if (callback) callback(HttpClient::getInstance(), response.get());
    });
}

bool HttpClient::waitUntilIdle(double limitSeconds) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _idle.wait_for(lock, std::chrono::duration<double>(limitSeconds),
                          [this] { return _queue.empty() && _active == 0; });
}

void HttpClient::shutdown() {
    std::vector<std::thread> workers;
    std::deque<Job> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
        workers.swap(_workers);
        dropped.swap(_queue);
    }
    _wake.notify_all();
    for (auto& t : workers) t.join();
    _idle.notify_all();
}

}  // namespace engine
