// An answer is a success only below status 400: from 400 on the body is the server's complaint,
// not the document asked for, and the caller is told it failed, with the status.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/HandOver.h"
#include "engine/platform/HttpClient.h"
#include "support/LoopbackHttpServer.h"

using namespace engine;

namespace {

struct Answer {
    bool succeeded = false;
    long code = -1;
    bool errorSaid = false;
};

TEST(HttpStatus, FromFourHundredOnAnAnswerIsAFailure) {
    HandOver::instance().clear();
    LoopbackHttpServer server;
    const std::map<int, bool> succeeds = {{200, true}, {399, true}, {400, false}, {403, false}, {500, false}};
    std::map<int, Answer> seen;
    for (const auto& s : succeeds) {
        const std::string path = "/status" + std::to_string(s.first);
        server.set(path, s.first, "body");
        auto* request = new HttpRequest();
        request->setUrl(server.url(path));
        request->setRequestType(HttpRequest::Type::GET);
        const int status = s.first;
        request->setResponseCallback([&seen, status](HttpClient*, HttpResponse* r) {
            seen[status] = Answer{r->isSucceed(), r->getResponseCode(), r->getErrorBuffer()[0] != '\0'};
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    ASSERT_TRUE(HttpClient::getInstance()->waitUntilIdle(10.0));
    HandOver::instance().runPending();
    for (const auto& s : succeeds) {
        SCOPED_TRACE(s.first);
        ASSERT_EQ(seen.count(s.first), 1u);
        EXPECT_EQ(seen[s.first].succeeded, s.second);
        EXPECT_EQ(seen[s.first].code, s.first);
        EXPECT_EQ(seen[s.first].errorSaid, !s.second);
    }
}

}  // namespace
