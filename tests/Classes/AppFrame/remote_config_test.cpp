// The remote configuration against a real HTTP server on 127.0.0.1: fetching, caching, retries,
// throttling, and every way an answer can go wrong while the last good configuration stays in use.
#include "AppFrame/AppConfig.h"
#include "ConfigFixture.h"
#include "engine/base/Log.h"

#include <string>
#include <vector>

using engine::Clock;
using engine::Log;

namespace {
constexpr const char* kApp = "2.1";
// The two configurations differ in HBannerShowTime (5 and 7) and in ccbVersion (2.0 and 1.5), so
// the value served and the list path requested both tell which one is in use.
const std::string kGoodConfig = R"({"ads":{"stickee":true,"friendGameRate":0.9,"HBannerShowTime":5,"ccbVersion":"2.0"}})";
const std::string kCachedConfig = R"({"ads":{"HBannerShowTime":7,"ccbVersion":"1.5"}})";
const std::string kCachedList = R"([{"id":1,"bundleId":"cached"}])";
}  // namespace

// Tests that fetch first set up what is stored and what the server answers, then start an attempt
// with doGetConfig() or refreshConfig() and pump before they check. Time is moved in two ways:
// mainLoop() is given the seconds the retry timer waits for, while Clock::advance() gets past the
// refresh throttle.
class RemoteConfigTest : public ConfigFixture {
protected:
    AppConfig* config = AppConfig::getInstance();

    // A device that fetched version "1" of the configuration before.
    void haveCache() {
        // The server's version is compared with this one: the answer "1" leaves the configuration
        // alone, "3" has a new one fetched.
        store(AppConfigAux::kVersionCacheKey, "1");
        store(AppConfigAux::kConfigCacheKey, kCachedConfig);
        store(AppConfigAux::kListCacheKey, kCachedList);
    }
    void serveAll(const std::string& version = "3") {
        // Call this before overriding a single answer with server.set(), since it sets all four
        // paths again. The lists carry different bundle ids to show which of them arrived.
        server.set(versionPath(kApp), 200, "{\"ver\":\"" + version + "\"}");
        server.set(configPath(kApp), 200, kGoodConfig);
        server.set(listPath("1.5"), 200, "[" + entryJson(4, "from15", "") + "]");
        server.set(listPath("2.0"), 200, "[" + entryJson(5, "from20", "") + "," + entryJson(6, "b6", "") + "]");
    }
    void expectCacheKept() {
        // Needs haveCache() first. The list is left out on purpose: it is fetched apart from the
        // configuration and may have changed while this one was kept.
        EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 7.0f);
        EXPECT_EQ(stored(AppConfigAux::kVersionCacheKey), "1");
        EXPECT_EQ(stored(AppConfigAux::kConfigCacheKey), kCachedConfig);
    }
    void expectListKept() {
        const auto list = aux->getLocalCustomCBDatas();
        // A failed ASSERT leaves just this helper, not the calling test, but it does protect the
        // access to list[0].
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].bundleId, "cached");
        EXPECT_EQ(stored(AppConfigAux::kListCacheKey), kCachedList);
    }
    void retryTimerFires() {
        director()->mainLoop(AppConfigAux::kRetryDelaySeconds);
        pump();
    }
};

TEST_F(RemoteConfigTest, FreshConfigurationIsFetchedStoredAndServed) {
    haveCache();
    serveAll();
    config->doGetConfig(kApp);
    pump();

    EXPECT_EQ(server.requests(versionPath(kApp)), 1);
    EXPECT_EQ(server.requests(configPath(kApp)), 1);
    EXPECT_EQ(server.requests(listPath("1.5")), 1);  // the attempt's list, of the cached configuration
    EXPECT_EQ(server.requests(listPath("2.0")), 1);  // the new configuration's list
    EXPECT_TRUE(config->getIsStickee());
    EXPECT_FLOAT_EQ(config->getFriendGameRate(), 0.9f);
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 5.0f);
    EXPECT_EQ(stored(AppConfigAux::kVersionCacheKey), "3");
    EXPECT_EQ(stored(AppConfigAux::kConfigCacheKey), kGoodConfig);
    // The text is Chinese for "online configuration version: 3, local configuration version: 1".
    EXPECT_TRUE(Log::contains("线上配置版本: 3, 本地配置版本: 1"));
    EXPECT_TRUE(Log::contains("HTTP Status Code: 200, tag = "));
    // The two lists race; whichever arrived last is in use and cached.
    const auto list = aux->getLocalCustomCBDatas();
    ASSERT_FALSE(list.empty());
    // Which list won is unknown, so the check is that memory and cache agree: the first id in use,
    // from15 or from20, must occur in the cached text.
    EXPECT_EQ(stored(AppConfigAux::kListCacheKey).find(list[0].bundleId) != std::string::npos, true);
    // What was stored survives a restart of the process.
    restartApp(kApp);
    // Reads the user defaults from disk again, so the restart is tried on what was written out and
    // not on values still held in memory.
    engine::UserDefault::getInstance().reloadFromDisk();
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 5.0f);
}

TEST_F(RemoteConfigTest, SameVersionFetchesNoConfigurationButTheList) {
    haveCache();
    serveAll("1");
    config->doGetConfig(kApp);
    pump();
    EXPECT_EQ(server.requests(configPath(kApp)), 0);
    // The list is fetched even though the version is unchanged, at the path the cached
    // configuration names.
    EXPECT_EQ(server.requests(listPath("1.5")), 1);
    EXPECT_EQ(aux->getLocalCustomCBDatas()[0].bundleId, "from15");
    expectCacheKept();
}

TEST_F(RemoteConfigTest, FirstRunOfflineUsesTheShippedCopyAndTriesThreeTimes) {
    resources.write(AppConfigAux::kConfigResource, R"({"ads":{"moreGame":true,"HBannerShowTime":3}})");
    resources.write(AppConfigAux::kListResource, "[" + entryJson(9, "shipped", "") + "]");
    // No server answers at this address, so the status logged is 0 rather than an HTTP error.
    const std::string down = ConfigHttpServer::closedBaseUrl();
    aux->setConfigBaseURL(down + "/cfg");
    aux->setListBaseURL(down + "/ccb");
    config->doGetConfig(kApp);
    pump();
    EXPECT_TRUE(config->getIsMoreGame());
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 3.0f);
    EXPECT_EQ(aux->getLocalCustomCBDatas()[0].bundleId, "shipped");
    EXPECT_TRUE(Log::contains("network data read fail!"));
    EXPECT_TRUE(Log::contains("HTTP Status Code: 0, tag = "));
    EXPECT_EQ(aux->getAttempts(), 1);
    retryTimerFires();
    EXPECT_EQ(aux->getAttempts(), 2);
    retryTimerFires();
    EXPECT_EQ(aux->getAttempts(), 3);
    // Two more delays pass without a fourth attempt.
    retryTimerFires();
    retryTimerFires();
    EXPECT_EQ(aux->getAttempts(), 3);
    // The shipped copy is served but not stored, so the cache keys stay absent until a download
    // succeeds.
    for (const char* key : {AppConfigAux::kVersionCacheKey, AppConfigAux::kConfigCacheKey, AppConfigAux::kListCacheKey})
        EXPECT_FALSE(engine::UserDefault::getInstance().isKeyPresent(key)) << key;
}

TEST_F(RemoteConfigTest, MissingEverythingFallsBackToDefaults) {
    const AppConfigData defaults;
    EXPECT_FALSE(config->getIsFriendGame());
    EXPECT_FLOAT_EQ(config->getShowCBRateMiniGame(), defaults.showCBRateMiniGame);
    EXPECT_FLOAT_EQ(config->getShowCBRateGame(), defaults.showCBRateGame);
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), defaults.HBannerShowTime);
    EXPECT_TRUE(aux->getLocalCustomCBDatas().empty());
    EXPECT_EQ(config->getCustomCBData().id, -1);
}

TEST_F(RemoteConfigTest, FailingVersionIsRetriedAfter45SecondsAtMostThreeTimes) {
    haveCache();
    serveAll();
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        restartApp(kApp);
        // The body is a valid version document, so it is the status alone that makes the attempt
        // fail.
        server.set(versionPath(kApp), status, "{\"ver\":\"3\"}");
        // The server's counts run on over both rounds, so each round looks at the difference.
        const int before = server.requests(versionPath(kApp));
        Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
        config->refreshConfig();
        pump();
        director()->mainLoop(AppConfigAux::kRetryDelaySeconds - 1);
        pump();
        EXPECT_EQ(server.requests(versionPath(kApp)) - before, 1);
        // One second short of the delay there was just the first request. This second brings the
        // next, the first timer below the third, and the last timer none.
        director()->mainLoop(1);
        pump();
        retryTimerFires();
        retryTimerFires();
        EXPECT_EQ(server.requests(versionPath(kApp)) - before, 3);
        EXPECT_EQ(server.requests(configPath(kApp)), 0);
        EXPECT_TRUE(Log::contains("HTTP Status Code: " + std::to_string(status)));
        expectCacheKept();
    }
}

TEST_F(RemoteConfigTest, VersionAnswersThatAreNoDocumentAreRetried) {
    haveCache();
    serveAll();
    // A body that does not parse, or is null, is asked for again. One that parses but holds no
    // version string is taken as an answer: no retry, and no configuration fetched either.
    struct Case {
        std::string body;
        bool retried;
    } cases[] = {
        {"", true},    {"null", true},         {"{\"ver\":", true}, {"<html>busy</html>", true},
        {"{}", false}, {"{\"ver\":7}", false}, {"[\"3\"]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        restartApp(kApp);
        server.set(versionPath(kApp), 200, c.body);
        const int before = server.requests(versionPath(kApp));
        Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
        config->refreshConfig();
        pump();
        retryTimerFires();
        EXPECT_EQ(server.requests(versionPath(kApp)) - before, c.retried ? 2 : 1);
        EXPECT_EQ(server.requests(configPath(kApp)), 0);
        expectCacheKept();
    }
}

TEST_F(RemoteConfigTest, BadConfigurationKeepsTheLastGoodOne) {
    haveCache();
    serveAll();
    // Well-formed but over 3 MB long, so it is refused for its size. Were it accepted,
    // HBannerShowTime would read 1 instead of 7.
    const std::string huge = R"({"ads":{"HBannerShowTime":1},"pad":")" + std::string(3u << 20, 'x') + "\"}";
    struct Case {
        int status;
        std::string body;
    } cases[] = {
        {200, "not json"},
        {200, R"({"ads":{"HBannerShowTime":1)"},
        {200, R"({"ads":null})"},
        {200, R"({"nothing":1})"},
        {200, "[1]"},
        {200, "null"},
        {200, ""},
        {200, huge},
        {404, kGoodConfig},
        {500, kGoodConfig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 30) + " " + std::to_string(c.status));
        restartApp(kApp);
        // The version answer stays at "3" against the stored "1", so every round does ask for the
        // configuration. The last two cases send a good body to show that the status decides.
        server.set(configPath(kApp), c.status, c.body);
        Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
        config->refreshConfig();
        pump();
        expectCacheKept();
        // The new configuration's list is requested only once that configuration has been
        // accepted.
        EXPECT_EQ(server.requests(listPath("2.0")), 0);
    }
    // Not retried, but the next refresh asks again because the version was not taken.
    const int asked = server.requests(configPath(kApp));
    server.set(configPath(kApp), 200, kGoodConfig);
    Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
    config->refreshConfig();
    pump();
    EXPECT_EQ(server.requests(configPath(kApp)), asked + 1);
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 5.0f);
}

// Any document but null is the list now: one with no entries (an empty array, an object, a
// string) empties the list in use and is cached, also across a restart, where the shipped list
// does not come back. Only what does not parse, null, an empty body, a failed request and an
// answer over the limit keep the list and its cache.
TEST_F(RemoteConfigTest, ListAnswerEmptiesTheListUnlessItIsNoDocument) {
    // Gives the restart below something to fall back on, so that a wrongly restored list would
    // show.
    resources.write(AppConfigAux::kListResource, "[" + entryJson(9, "shipped", "") + "]");
    // Valid JSON with a proper entry in front, but more than 2 MB long, so only its size speaks
    // against it.
    std::string huge = "[" + entryJson(1, "huge", "") + ",\"" + std::string(2u << 20, 'x') + "\"]";
    struct Case {
        int status;
        std::string body;
        bool empties;
    } cases[] = {
        {200, "[]", true},           {200, "{}", true},    {200, R"({"error":"over quota"})", true},
        {200, "\"[]\"", true},       {200, "0", true},     {200, "not json", false},
        {200, "[{\"id\":3,", false}, {200, "null", false}, {200, "", false},
        {200, huge, false},          {404, "[]", false},   {500, "[]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 30) + " " + std::to_string(c.status));
        // Stored anew in each round, because a case that empties the list also overwrites its
        // cache. It comes before the restart so that the restarted app finds it.
        haveCache();
        restartApp(kApp);
        // Version "1" keeps the cached configuration and with it the list path 1.5, the one whose
        // answer is replaced next.
        serveAll("1");
        server.set(listPath("1.5"), c.status, c.body);
        Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
        config->refreshConfig();
        pump();
        if (!c.empties) {
            expectListKept();
            continue;
        }
        EXPECT_TRUE(aux->getLocalCustomCBDatas().empty());
        // The body is cached word for word, even when it is an object or a number.
        EXPECT_EQ(stored(AppConfigAux::kListCacheKey), c.body);
        EXPECT_EQ(config->getCustomCBData().id, CustomCBData::kNoId);
        restartApp(kApp);
        EXPECT_TRUE(aux->getLocalCustomCBDatas().empty());
    }
}

TEST_F(RemoteConfigTest, SlowServerPastTheTimeoutCountsAsFailed) {
    haveCache();
    serveAll();
    client->setTimeout(0.5);
    // Both answers are held back for 3 seconds against a timeout of half a second. The version's
    // failure schedules a retry, and the late list must not replace the cached one.
    server.set(versionPath(kApp), ConfigHttpServer::Reply{200, "{\"ver\":\"3\"}", 3.0, {}});
    server.set(listPath("1.5"), ConfigHttpServer::Reply{200, "[]", 3.0, {}});
    config->doGetConfig(kApp);
    pump();
    EXPECT_TRUE(Log::contains("network data read fail!"));
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled(&AppConfigAux::doRefreshConfig, aux));
    expectCacheKept();
    expectListKept();
}

TEST_F(RemoteConfigTest, RefreshWithin90SecondsIsDropped) {
    haveCache();
    serveAll("1");
    config->doGetConfig(kApp);
    pump();
    // The limit itself still counts as too early: after exactly 90 seconds the refresh is dropped,
    // one second later it goes through. The time runs from doGetConfig(), which counts as an
    // attempt as well.
    Clock::advance(AppConfigAux::kRefreshThrottleSeconds);
    config->refreshConfig();
    pump();
    EXPECT_EQ(server.requests(versionPath(kApp)), 1);
    Clock::advance(1);
    config->refreshConfig();
    pump();
    EXPECT_EQ(server.requests(versionPath(kApp)), 2);
}

TEST_F(RemoteConfigTest, RefreshCancelsAPendingRetry) {
    haveCache();
    serveAll("1");
    server.set(versionPath(kApp), 404, "");
    config->doGetConfig(kApp);
    pump();
    // Must answer properly before the refresh, or the new failure would schedule a retry of its
    // own and hide whether the old one was cancelled.
    server.set(versionPath(kApp), 200, "{\"ver\":\"1\"}");
    Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
    config->refreshConfig();
    pump();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(&AppConfigAux::doRefreshConfig, aux));
    EXPECT_EQ(server.requests(versionPath(kApp)), 2);
}

TEST_F(RemoteConfigTest, EmptyVersionsCompareEqualOnAFirstRun) {
    // Nothing is stored yet, and a missing version reads as empty, so an empty answer looks
    // unchanged.
    serveAll("");
    config->doGetConfig(kApp);
    pump();
    EXPECT_EQ(server.requests(configPath(kApp)), 0);
    // Any other version is new on a first run.
    serveAll("1");
    Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
    config->refreshConfig();
    pump();
    EXPECT_EQ(server.requests(configPath(kApp)), 1);
    EXPECT_EQ(stored(AppConfigAux::kVersionCacheKey), "1");
}

TEST_F(RemoteConfigTest, ConfigurationWithoutListVersionFetchesTheDefaultList) {
    serveAll();
    // With no ccbVersion the list version falls back to 1.0.0. On this first run there is no
    // cached configuration either, so both list requests go to the same path.
    server.set(configPath(kApp), 200, R"({"ads":{"stickee":true}})");
    server.set(listPath("1.0.0"), 200, "[" + entryJson(2, "default", "") + "]");
    config->doGetConfig(kApp);
    pump();
    EXPECT_EQ(server.requests(listPath("1.0.0")), 2);  // the attempt's and the new configuration's
    EXPECT_EQ(aux->getLocalCustomCBDatas()[0].bundleId, "default");
}

TEST_F(RemoteConfigTest, UnsafeAppVersionSendsNothingForTheConfiguration) {
    haveCache();
    serveAll();
    // The app version becomes part of the request path, and this one is refused before a request
    // is made. The list depends on the cached configuration's version instead and is still
    // fetched.
    config->doGetConfig("../../x");
    pump();
    EXPECT_EQ(server.requests(listPath("1.5")), 1);
    EXPECT_TRUE(Log::contains("cannot name a document"));
    expectCacheKept();
}
