// The outcome of one HttpRequest, handed to its callback on the frame loop.
//
//   getHttpRequest()        the very request that was sent (retained by the response)
//   isSucceed()             transfer completed with a status below 400
//   getResponseCode()       the HTTP status, 0 when no answer came
//   getResponseData()       the body bytes (also kept for failed statuses)
//   getErrorBuffer()        why it failed, "" on success
#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/HttpRequest.h"

#include <string>
#include <vector>

namespace engine {

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : _request(request) {}

    HttpRequest* getHttpRequest() const { return _request.get(); }
    bool isSucceed() const { return _succeeded; }
    long getResponseCode() const { return _code; }
    std::vector<char>* getResponseData() { return &_data; }
    const std::vector<char>& getResponseBytes() const { return _data; }
    std::string getResponseDataString() const { return std::string(_data.begin(), _data.end()); }
    const char* getErrorBuffer() const { return _error.c_str(); }

    void setSucceed(bool succeeded) { _succeeded = succeeded; }
    void setResponseCode(long code) { _code = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    RefPtr<HttpRequest> _request;
    bool _succeeded = false;
    long _code = 0;
    std::vector<char> _data;
    std::string _error;
};

}  // namespace engine
