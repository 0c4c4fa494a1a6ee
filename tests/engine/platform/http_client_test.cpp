/*
 * Runs HttpClient against a local server and checks results, limits and timing. Transfers go on in
 * the background, but their callbacks wait in HandOver until the test thread calls runPending. The
 * fixture's callback copies each response into a map by URL, and deliver first waits for the
 * client to be idle and then runs the callbacks. The client is one shared instance, so TearDown
 * sets its limits back. Several tests measure time and compare it with what the server's delays
 * would cost if the client did not cut them short or work in parallel.
 */
#include "LocalHttpServer.h"
#include "engine/base/HandOver.h"
#include "engine/platform/HttpClient.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <thread>

using engine::HandOver;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {
// What a callback saw, copied out while the response was alive.
struct Seen {
    // Kept for comparing addresses; the request may be gone by the time this is read.
    HttpRequest* request = nullptr;
    bool succeeded = false;
    // Starts at -1 because 0 is a real result, given when no complete response arrived.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
};

struct HttpClientTest : ::testing::Test {
    static constexpr double kWaitLimit = 10.0;
    LocalHttpServer server;
    HttpClient* client = HttpClient::getInstance();
    std::map<std::string, Seen> seen;  // by request URL

    // Drops callbacks left from earlier tests, so that runPending runs just those of this one.
    void SetUp() override { HandOver::instance().clear(); }
    void TearDown() override {
        // Waits first and then runs what is pending, because the callbacks use this fixture and
        // must not run after it is gone.
        client->waitUntilIdle(kWaitLimit);
        HandOver::instance().runPending();
        client->setTimeout(HttpClient::kDefaultTimeout);
        client->setLowSpeedLimit(HttpClient::kDefaultLowSpeedBytes, HttpClient::kDefaultLowSpeedSeconds);
    }

    // Sends a GET the way the game does: new, send, release.
    // `setup` shapes the request before it is sent (limit, lane).
    HttpRequest* get(const std::string& url, const std::function<void(HttpRequest*)>& setup = {}) {
        auto* request = new HttpRequest();
        request->setUrl(url);
        if (setup) setup(request);
        request->setRequestType(HttpRequest::Type::GET);
        request->setResponseCallback([this](HttpClient* c, HttpResponse* r) {
            EXPECT_EQ(c, client);
            Seen s;
            s.request = r->getHttpRequest();
            s.succeeded = r->isSucceed();
            s.code = r->getResponseCode();
            s.body = r->getResponseDataString();
            s.error = r->getErrorBuffer();
            s.tag = r->getHttpRequest()->getTag();
            // A second response for the same URL replaces the first, so tests that count responses
            // give each request its own query.
            seen[r->getHttpRequest()->getUrl()] = s;
        });
        client->send(request);
        // The request stays alive through the client while it is being sent, so the caller can let
        // go at once. The pointer returned below is meant for comparison.
        request->release();
        return request;
    }

    void deliver() {
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(client->waitUntilIdle(kWaitLimit));
        HandOver::instance().runPending();
    }
};
}  // namespace

TEST_F(HttpClientTest, SuccessArrivesOnlyThroughTheHandOverWithTheSameRequest) {
    const std::string url = server.url("/ok");
    HttpRequest* request = get(url);
    EXPECT_TRUE(seen.empty()) << "never inside send";
    // The transfer is finished after this, but finishing alone must not run the callback.
    ASSERT_TRUE(client->waitUntilIdle(kWaitLimit));
    EXPECT_TRUE(seen.empty()) << "not before the frame runs the hand-over";
    HandOver::instance().runPending();
    ASSERT_EQ(seen.count(url), 1u);
    const Seen& s = seen[url];
    EXPECT_EQ(s.request, request);
    EXPECT_TRUE(s.succeeded);
    EXPECT_EQ(s.code, 200);
    EXPECT_EQ(s.body, "hello");
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.tag, "");
}

TEST_F(HttpClientTest, FailuresAreResponsesNotCrashes) {
    // Far below the 5 s of the slow route, so that request ends by timeout.
    client->setTimeout(0.5);
    struct Case {
        std::string url;
        long code;
        std::string body;
    };
    const Case cases[] = {
        {server.url("/missing"), 404, "nope"}, {server.url("/slow"), 0, ""},  {LocalHttpServer::closedPortUrl(), 0, ""},
        {"http://127.0.0.1:0/", 0, ""},        {"bogus://127.0.0.1/", 0, ""},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const auto& c : cases) get(c.url);
    deliver();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), LocalHttpServer::kSlowSeconds)
        << "the timeout must cut the slow reply short";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_EQ(seen.count(c.url), 1u);
        // A 404 keeps its code and body but still counts as failed. The other cases get no
        // complete response, hence code 0 and an empty body.
        EXPECT_FALSE(seen[c.url].succeeded);
        EXPECT_EQ(seen[c.url].code, c.code);
        EXPECT_EQ(seen[c.url].body, c.body);
        EXPECT_FALSE(seen[c.url].error.empty());
    }
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    const int count = HttpClient::kWorkerCount;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < count; ++k) get(server.url("/delay?n=" + std::to_string(k)));
    deliver();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(seen.size(), static_cast<size_t>(count));
    for (const auto& e : seen) EXPECT_EQ(e.second.body, "delayed");
    // One after another, the requests would take count times 0.4 s. With four workers, for
    // example, that is 1.6 s, and the bound is 1.2 s.
    EXPECT_LT(elapsed, LocalHttpServer::kDelaySeconds * count * 0.75) << "requests ran one after another";
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndTheTagIsKept) {
    HttpRequest* request = new HttpRequest();
    request->setUrl(server.url("/redirect"));
    request->setTag("config");
    std::string body, tag;
    long code = 0;
    // Capturing the locals by reference works because deliver runs the callback before they go out
    // of scope.
    request->setResponseCallback([&](HttpClient*, HttpResponse* r) {
        body = r->getResponseDataString();
        code = r->getResponseCode();
        tag = r->getHttpRequest()->getTag();
    });
    client->send(request);
    request->release();
    deliver();
    EXPECT_EQ(code, 200);
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(tag, "config");
}

TEST_F(HttpClientTest, ShutdownWithTransfersRunningReturnsPromptlyAndTheClientWorksAgain) {
    get(server.url("/slow"));
    get(server.url("/slow"));
    // Gives both transfers time to start, so that shutdown meets them running.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    client->shutdown();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              LocalHttpServer::kSlowSeconds);
    HandOver::instance().runPending();
    // Transfers cut off by shutdown bring no callback, not even one that reports a failure.
    EXPECT_TRUE(seen.empty());

    get(server.url("/ok"));
    // No restart call is needed, as the send above puts the client back to work.
    deliver();
    EXPECT_TRUE(seen[server.url("/ok")].succeeded);
}

TEST_F(HttpClientTest, BodiesAreTakenOnlyUpToTheRequestsLimit) {
    constexpr size_t kLimit = 1000;
    server.set("/at", 200, std::string(kLimit, 'a'));
    server.set("/over", 200, std::string(kLimit + 1, 'b'));
    LoopbackHttpServer::Reply endless;
    // This reply has no end of its own, so the client has to be the one that stops.
    endless.endless = true;
    server.set("/endless", endless);
    struct Case {
        std::string path;
        bool succeeded;
        size_t bodySize;
    };
    // The limit itself is allowed: 1000 bytes pass and 1001 fail. A body over the limit is dropped
    // whole rather than cut to size.
    const Case cases[] = {{"/at", true, kLimit}, {"/over", false, 0}, {"/endless", false, 0}};
    for (const Case& c : cases) get(server.url(c.path), [&](HttpRequest* r) { r->setMaxBodyBytes(kLimit); });
    const auto start = std::chrono::steady_clock::now();
    deliver();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Seen& s = seen[server.url(c.path)];
        EXPECT_EQ(s.succeeded, c.succeeded);
        EXPECT_EQ(s.body.size(), c.bodySize);
        if (!c.succeeded) {
            EXPECT_EQ(s.code, 0);
            EXPECT_NE(s.error.find("larger than 1000 bytes"), std::string::npos) << s.error;
        }
    }
}

TEST_F(HttpClientTest, AnEndlessAnswerUnderTheDefaultLimitStopsThere) {
    LoopbackHttpServer::Reply endless;
    endless.endless = true;
    server.set("/endless", endless);
    get(server.url("/endless"));
    deliver();
    const Seen& s = seen[server.url("/endless")];
    EXPECT_FALSE(s.succeeded);
    // No limit was set on this request, so the message must name the default one.
    EXPECT_NE(s.error.find(std::to_string(HttpRequest::kDefaultMaxBodyBytes)), std::string::npos) << s.error;
}

TEST_F(HttpClientTest, TrickleBelowTheLowSpeedLimitFails) {
    LoopbackHttpServer::Reply trickle;
    trickle.body = std::string(40, 't');
    trickle.trickleSeconds = 0.1;  // 10 bytes a second, 4 s in all
    server.set("/trickle", trickle);
    // Staying under 1000 bytes a second for 1 s ends the transfer. This reply sends 10 bytes a
    // second, and the bound of 3 s below is shorter than the 4 s it would need in full.
    client->setLowSpeedLimit(1000, 1);
    const auto start = std::chrono::steady_clock::now();
    get(server.url("/trickle"));
    deliver();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
    EXPECT_FALSE(seen[server.url("/trickle")].succeeded);
    EXPECT_EQ(seen[server.url("/trickle")].code, 0);
}

TEST_F(HttpClientTest, MainLaneRequestsDoNotWaitBehindBulkDownloads) {
    constexpr double kPictureSeconds = 1.5;
    server.set("/picture", {200, "png", kPictureSeconds, {}});
    for (int k = 0; k < 12; ++k)
        get(server.url("/picture?n=" + std::to_string(k)), [](HttpRequest* r) { r->setLane(HttpRequest::Lane::Bulk); });
    // Lets the bulk downloads get going before the main request is sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    const std::string url = server.url("/ok");
    get(url);
    // Polls because the callback runs only inside runPending, and waiting for idle would also wait
    // for the pictures. The 5 s cap ends the loop if no answer comes.
    while (!seen.count(url) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        HandOver::instance().runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Half of one picture's 1.5 s, so a request that had to wait for a picture to finish would
    // miss this bound.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kPictureSeconds / 2);
    EXPECT_TRUE(seen[url].succeeded);
    deliver();
    // Twelve pictures and the one quick request.
    EXPECT_EQ(seen.size(), 13u);
}
