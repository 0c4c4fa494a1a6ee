// One HTTP request for HttpClient: what to fetch and whom to tell. Reference counted: the client
// retains it while it is in flight and the response holds it.
//
//   new HttpRequest() / release()     the usual owner pattern (send retains)
//   setUrl / getUrl
//   setRequestType / getRequestType   GET only
//   setTag / getTag                   free text, "" by default, never null
//   setResponseCallback(fn)           fn(client, response), run on the frame loop
//   setUserData / getUserData         an untyped pointer the caller keeps for itself
#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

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

private:
    std::string _url;
    Type _type = Type::GET;
    std::string _tag;
    Callback _callback;
    void* _userData = nullptr;
};

}  // namespace engine
