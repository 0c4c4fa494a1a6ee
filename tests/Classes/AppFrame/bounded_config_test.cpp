// The remote configuration against a hostile or slow network: answers past their limits, endless
// and trickling answers, slow pictures beside a refresh, no host at all, and a slow Java layer.
// Throughout, the last good configuration and list stay in use.
#include "AppFrame/AppConfig.h"
#include "AppFrame/ConfigDocuments.h"
#include "ConfigFixture.h"
#include "engine/base/Log.h"

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using engine::Clock;
using engine::Log;

namespace {
constexpr const char* kApp = "2.1";
// The cached banner time is 7 and the served one is 5, so the value in use tells which document
// won. Both name list version 1.5, so the list's address is the same either way.
const std::string kCachedConfig = R"({"ads":{"HBannerShowTime":7,"ccbVersion":"1.5"}})";
const std::string kCachedList = R"([{"id":1,"bundleId":"cached"}])";
const std::string kLimitReason = "answer larger than " + std::to_string(appconfig::kMaxDocumentBytes) + " bytes";

// JSON allows trailing white space, so a document can be made any size from its text.
std::string padded(const std::string& text, size_t size) { return text + std::string(size - text.size(), ' '); }

// Real time, measured on the steady clock because the engine's clock is fixed and moves only when
// a test advances it.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

// Starts each test with a good cache in the settings store and a newer configuration on the
// server. A test then spoils one reply, refreshes, and checks whether the cached or the served
// values are in use.
class BoundedConfigTest : public ConfigFixture {
protected:
    AppConfig* config = AppConfig::getInstance();

    void SetUp() override {
        ConfigFixture::SetUp();
        // The cache is written after the base set-up, which reloads the store. Cached version 1
        // differs from the served 3, which is what makes a refresh go on to fetch the
        // configuration.
        store(AppConfigAux::kVersionCacheKey, "1");
        store(AppConfigAux::kConfigCacheKey, kCachedConfig);
        store(AppConfigAux::kListCacheKey, kCachedList);
        server.set(versionPath(kApp), 200, R"({"ver":"3"})");
        server.set(configPath(kApp), 200, R"({"ads":{"HBannerShowTime":5,"ccbVersion":"1.5"}})");
        server.set(listPath("1.5"), 200, kCachedList);
    }
    void TearDown() override {
        // The client is shared by the whole process, so a limit lowered by one test would
        // otherwise carry over to the next.
        client->setLowSpeedLimit(engine::HttpClient::kDefaultLowSpeedBytes, engine::HttpClient::kDefaultLowSpeedSeconds);
        ConfigFixture::TearDown();
    }
    // Forgets the state in memory first, so the cached values have to come from the store. The
    // fixed clock must then be moved past the throttle, or the refresh would be held back.
    void refresh() {
        restartApp(kApp);
        Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
        config->refreshConfig();
        pump();
    }
    // With any number of entries other than one it returns the count as text, so a failed
    // comparison shows what was there.
    std::string listBundle() {
        const auto list = aux->getLocalCustomCBDatas();
        return list.size() == 1 ? list[0].bundleId : "(" + std::to_string(list.size()) + " entries)";
    }
};

TEST_F(BoundedConfigTest, DocumentsAreTakenUpToTheirLimitAndStoppedOneBytePast) {
    const size_t limit = appconfig::kMaxDocumentBytes;
    const std::string config5 = R"({"ads":{"HBannerShowTime":5,"ccbVersion":"1.5"}})";
    const std::string listNew = "[" + entryJson(2, "fresh", "") + "]";
    ConfigHttpServer::Reply endless;
    endless.endless = true;
    const auto reply = [](const std::string& body) { return ConfigHttpServer::Reply{200, body, 0, {}}; };
    // Each refresh asks for the list twice (the attempt's and the new configuration's).
    struct Case {
        const char* what;
        std::string path;
        ConfigHttpServer::Reply reply;
        float bannerTime;
        const char* listInUse;
        // How many transfers the log should report as cut off at the limit.
        int stopped;
    };
    // A banner time of 5 means the served configuration was taken, 7 that the cached one stayed.
    // One byte over on the configuration gives 7 and one stop; one byte over on the list still
    // gives 5, but two stops, as the list is asked for twice. An endless version answer also
    // leaves 7, because the configuration is never reached.
    const Case cases[] = {
        {"configuration at the limit", configPath(kApp), reply(padded(config5, limit)), 5, "cached", 0},
        {"configuration one over", configPath(kApp), reply(padded(config5, limit + 1)), 7, "cached", 1},
        {"endless configuration", configPath(kApp), endless, 7, "cached", 1},
        {"list at the limit", listPath("1.5"), reply(padded(listNew, limit)), 5, "fresh", 0},
        {"list one over", listPath("1.5"), reply(padded(listNew, limit + 1)), 5, "cached", 2},
        {"endless list", listPath("1.5"), endless, 5, "cached", 2},
        {"endless version", versionPath(kApp), endless, 7, "cached", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts afresh within one test. SetUp() puts the good replies and the cache
        // back, so the case's own reply must be set after it.
        ConfigFixture::TearDown();
        SetUp();
        server.set(c.path, c.reply);
        Log::clear();
        const auto start = std::chrono::steady_clock::now();
        refresh();
        EXPECT_LT(secondsSince(start), 5.0);
        EXPECT_EQ(Log::count(kLimitReason + ", transfer stopped"), c.stopped);
        EXPECT_FLOAT_EQ(config->getHBannerShowTime(), c.bannerTime);
        EXPECT_EQ(listBundle(), c.listInUse);
        if (c.bannerTime == 7) {
            // The value in memory could be right while the store had been overwritten, so the
            // stored text is compared too.
            EXPECT_EQ(stored(AppConfigAux::kConfigCacheKey), kCachedConfig);
        }
    }
}

TEST_F(BoundedConfigTest, PicturesAreTakenUpToTheirLimitAndStoppedOneBytePast) {
    const size_t limit = CustomCBImageDownload::kMaxPictureBytes;
    const std::string at = padded(pngBytes(), limit);
    server.set("/img/at.png", 200, at);
    server.set("/img/over.png", 200, padded(pngBytes(), limit + 1));
    ConfigHttpServer::Reply endless;
    endless.endless = true;
    server.set("/img/endless.png", endless);
    for (const char* name : {"at.png", "over.png", "endless.png"}) {
        CustomCBData e;
        e.id = 1;
        e.imageURL = server.url(std::string("/img/") + name);
        // The path is empty because the picture is not on disk yet; asking for it is what queues
        // the download that pump() carries out.
        EXPECT_EQ(e.getLocalImagePath(), "");
    }
    Log::clear();
    pump();
    const std::string folder = writable.path() + CustomCBImageDownload::kImageFolder;
    EXPECT_EQ(TempDir::read(folder + "at.png"), at);
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder + "over.png"));
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder + "endless.png"));
    // Two stops: the picture one byte over and the endless one.
    EXPECT_EQ(Log::count("answer larger than " + std::to_string(limit) + " bytes, transfer stopped"), 2);
}

TEST_F(BoundedConfigTest, ATrickleBelowTheLowSpeedLimitFailsAndTheCacheStays) {
    // Fewer than 1000 bytes a second for one second fails the transfer. The body is 48 characters
    // sent about 0.1 s apart, roughly 10 bytes a second, so it is given up long before it is
    // complete.
    client->setLowSpeedLimit(1000, 1);
    ConfigHttpServer::Reply trickle;
    trickle.body = R"({"ads":{"HBannerShowTime":5,"ccbVersion":"1.5"}})";
    trickle.trickleSeconds = 0.1;
    server.set(configPath(kApp), trickle);
    const auto start = std::chrono::steady_clock::now();
    refresh();
    EXPECT_LT(secondsSince(start), 3.0) << "the trickle takes 5 s in all";
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 7.0f);
    EXPECT_EQ(stored(AppConfigAux::kConfigCacheKey), kCachedConfig);
}

TEST_F(BoundedConfigTest, TwelveSlowPicturesDoNotHoldUpARefresh) {
    constexpr double kPictureSeconds = 3.0;
    std::string list = "[";
    for (int k = 0; k < 12; ++k) {
        const std::string path = "/img/slow" + std::to_string(k) + ".png";
        server.set(path, {200, pngBytes(), kPictureSeconds, {}});
        list += (k ? "," : "") + entryJson(10 + k, "b" + std::to_string(k), server.url(path));
    }
    store(AppConfigAux::kListCacheKey, list + "]");
    restartApp(kApp);
    EXPECT_EQ(config->getCustomCBData().id, -1);  // starts the twelve downloads
    step();                                       // ... which go out from the hand-over
    Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
    const auto start = std::chrono::steady_clock::now();
    config->refreshConfig();
    // pump() would not do here: it waits until the client is idle, which includes the slow
    // pictures. The loop steps frames in real time until the new configuration reaches the store,
    // or gives up after 10 s.
    while (stored(AppConfigAux::kConfigCacheKey) == kCachedConfig && secondsSince(start) < 10) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Half of one picture's delay, 1.5 s, so the refresh cannot have waited for even a single
    // picture.
    EXPECT_LT(secondsSince(start), kPictureSeconds / 2);
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 5.0f);
    EXPECT_EQ(stored(AppConfigAux::kVersionCacheKey), "3");
    server.stop();  // the pictures are answered now rather than in 3 s each
    pump();
}

TEST_F(BoundedConfigTest, WithoutAHostNothingIsRequestedAndTheShippedCopiesServe) {
    if (!AppConfigAux::buildConfigHost().empty()) GTEST_SKIP() << "this build names a configuration host";
    // Calls the base fixture's own methods, since this class's SetUp() would write the cache
    // again.
    ConfigFixture::TearDown();
    ConfigFixture::SetUp();  // a store with no cache
    resources.write(AppConfigAux::kConfigResource, R"({"ads":{"HBannerShowTime":9}})");
    resources.write(AppConfigAux::kListResource, R"([{"id":3,"bundleId":"shipped"}])");
    // Drops the server addresses that the set-up gave, leaving only what the build itself names.
    AppConfigAuxProbe::reset(aux);
    EXPECT_FALSE(aux->isConfigured());
    EXPECT_EQ(aux->getConfigHost(), "");
    Log::clear();
    config->doGetConfig(kApp);
    pump();
    Clock::advance(AppConfigAux::kRefreshThrottleSeconds + 1);
    config->refreshConfig();
    pump();
    EXPECT_EQ(server.requestsSeen(), 0);
    // Both the first fetch and the later refresh find no host, yet the message is logged once.
    EXPECT_EQ(Log::count("no configuration host is set"), 1);
    EXPECT_FLOAT_EQ(config->getHBannerShowTime(), 9.0f);
    EXPECT_EQ(listBundle(), "shipped");
}

TEST_F(BoundedConfigTest, ANamedHostBuildsBothBases) {
    // Replaces the test server's addresses from the set-up. The app version set next becomes the
    // file name 2.1.ver.json, while the list's version is passed in as an argument.
    aux->setConfigHost("127.0.0.1:8");
    aux->setAppVersion(kApp);
    EXPECT_TRUE(aux->isConfigured());
    EXPECT_EQ(aux->getAppConfigVersionURL(), "http://127.0.0.1:8/tarvores/projconfig/test/android/config/2.1.ver.json");
    EXPECT_EQ(aux->getCustomCBConfigURL("1.0.0"), "https://127.0.0.1:8/tarvores/ccbconfig/configzc/android/1.0.0.json");
}

TEST_F(BoundedConfigTest, TheInstalledAppTestRunsWithoutTheConfigurationLock) {
    server.set("/img/p.png", 200, pngBytes());
    CustomCBData e;
    e.id = 4;
    e.bundleId = "p";
    e.imageURL = server.url("/img/p.png");
    e.getLocalImagePath();
    // The picture has to be on disk before the entry can be chosen below.
    pump();
    aux->setLocalCustomCBDatas({e}, "[]");
    // The checker stands for the Java layer: while it runs, another thread must get through.
    std::vector<std::future<bool>> probes;
    // The futures are kept outside the checker because one from std::async waits for its thread
    // when destroyed. Destroyed inside the checker while the lock was held, it would hang the test
    // instead of counting a blocked probe.
    int blocked = 0;
    CustomCBData::setInstalledChecker([&](const CustomCBData&) {
        probes.push_back(std::async(std::launch::async, [&] { return aux->isMarkedShown("x"); }));
        if (probes.back().wait_for(std::chrono::seconds(2)) != std::future_status::ready) ++blocked;
        // Not installed, so the entry stays available and is the one chosen.
        return false;
    });
    EXPECT_EQ(config->getCustomCBData().id, 4);
    config->setCurrentCustomCBShowed();
    // Shows that the checker really ran; without it, zero blocked probes would prove nothing.
    EXPECT_FALSE(probes.empty());
    EXPECT_EQ(blocked, 0);
    // The checker refers to this test's local variables, so it is removed before they go out of
    // scope.
    CustomCBData::setInstalledChecker(nullptr);
    for (auto& p : probes) p.wait();
}
