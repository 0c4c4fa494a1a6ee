// One HTTP request for HttpClient: what to fetch and whom to tell. Reference counted: the client
// retains it while it is in flight and the response holds it.
//
//   new HttpRequest() / release()     the usual owner pattern (send retains)
//   setUrl / getUrl
//   setRequestType / getRequestType   GET only
//   setTag / getTag                   free text, "" by default, never null
//   setResponseCallback(fn)           fn(client, response), run on the frame loop
//   setUserData / getUserData         an untyped pointer the caller keeps for itself
//   setMaxBodyBytes / getMaxBodyBytes the most body bytes taken (kDefaultMaxBodyBytes unless set);
//                                     a longer answer is cut off and fails
//   setLane / getLane                 Main (default) or Bulk: bulk downloads have workers of their
//                                     own, so they never hold up the main lane's requests
//   setWorkerStep(fn)                 fn(succeeded, code, body) runs on the worker when the transfer
//                                     ends, before the answer is handed over; it may take the body
//                                     (the response carries what it leaves), so large answers need
//                                     not wait for the frame loop. It must not touch reference counts.
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET };
    enum class Lane { Main, Bulk };
    static constexpr std::size_t kDefaultMaxBodyBytes = 2u << 20;
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;
    using WorkerStep = std::function<void(bool succeeded, long code, std::vector<char>& body)>;

    HttpRequest() = default;

    void setUrl(const std::string& url) { _url = url; }
    const char* getUrl() const { return _url.c_str(); }
    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setTag(const std::string& tag) { _tag = tag; }
    const char* getTag() const { return _tag.c_str(); }
    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setMaxBodyBytes(std::size_t bytes) { _maxBodyBytes = bytes; }
    std::size_t getMaxBodyBytes() const { return _maxBodyBytes; }
    void setLane(Lane lane) { _lane = lane; }
    Lane getLane() const { return _lane; }
    void setWorkerStep(WorkerStep step) { _workerStep = std::move(step); }
    const WorkerStep& getWorkerStep() const { return _workerStep; }

private:
    std::string _url;
    Type _type = Type::GET;
    std::string _tag;
    Callback _callback;
    void* _userData = nullptr;
    std::size_t _maxBodyBytes = kDefaultMaxBodyBytes;
    Lane _lane = Lane::Main;
    WorkerStep _workerStep;
};

}  // namespace engine
