// The fixture of the remote configuration tests: a clean engine, fresh resource and writable
// folders, a loopback server that the configuration's addresses point at, a fixed wall clock,
// and a pump that runs frames until every request and its follow-ups have been answered.
#pragma once

#include "AppFrame/AppConfigAux.h"
#include "AppFrame/CustomCBImageDownload.h"
#include "ConfigHttpServer.h"
#include "engine/base/Clock.h"
#include "engine/base/HandOver.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "support/AppConfigAuxProbe.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <string>

class ConfigFixture : public EngineTest {
protected:
    static constexpr double kStartTime = 1000000.0;
    static constexpr double kWaitLimit = 10.0;
    static constexpr int kMaxPumpRounds = 50;

    TempDir writable;
    TempDir resources;
    ConfigHttpServer server;
    AppConfigAux* aux = AppConfigAux::getInstance();
    engine::HttpClient* client = engine::HttpClient::getInstance();

    void SetUp() override {
        EngineTest::SetUp();
        auto& files = engine::FileUtils::getInstance();
        files.reset();
        files.setResourceRoot(resources.path());
        files.setWritablePath(writable.path());
        engine::UserDefault::getInstance().reloadFromDisk();
        forgetState();
        engine::Clock::setFixed(kStartTime);
        pointAtServer();
    }

    void pointAtServer() {
        aux->setConfigBaseURL(server.url("/cfg"));
        aux->setListBaseURL(server.url("/ccb"));
    }

    // The process starts again: memory is gone, the settings store and the files stay.
    void restartApp(const std::string& appVersion) {
        forgetState();
        pointAtServer();
        aux->setAppVersion(appVersion);
    }

    void TearDown() override {
        client->waitUntilIdle(kWaitLimit);
        engine::HandOver::instance().clear();
        client->setTimeout(engine::HttpClient::kDefaultTimeout);
        forgetState();
        engine::UserDefault::getInstance().reloadFromDisk();
        engine::FileUtils::getInstance().reset();
        engine::Clock::useSystem();
        engine::Random::clearQueue();
        EngineTest::TearDown();
    }

    static void forgetState() {
        AppConfigAuxProbe::reset();
        CustomCBImageDownload::getInstance()->reset();
        CustomCBData::setInstalledChecker(nullptr);
    }

    // Frames until nothing is in flight and nothing waits in the hand-over.
    void pump() {
        for (int round = 0; round < kMaxPumpRounds; ++round) {
            step();
            ASSERT_TRUE(client->waitUntilIdle(kWaitLimit));
            if (engine::HandOver::instance().pending() == 0) return;
        }
        FAIL() << "requests kept coming";
    }

    static std::string versionPath(const std::string& app) { return "/cfg/android/config/" + app + ".ver.json"; }
    static std::string configPath(const std::string& app) { return "/cfg/android/config/" + app + ".json"; }
    static std::string listPath(const std::string& ccb) { return "/ccb/android/" + ccb + ".json"; }

    static std::string stored(const char* key) { return engine::UserDefault::getInstance().getStringForKey(key); }
    static void store(const char* key, const std::string& value) {
        engine::UserDefault::getInstance().setStringForKey(key, value);
    }

    // The first bytes of a PNG file, which is all the download checks.
    static std::string pngBytes() { return std::string("\x89PNG\r\n\x1a\n", 8) + "picture"; }
    static std::string jpegBytes() { return std::string("\xFF\xD8\xFF\xE0", 4) + "picture"; }

    // An entry of a list document.
    static std::string entryJson(int id, const std::string& bundle, const std::string& image) {
        return "{\"id\":" + std::to_string(id) + ",\"name\":\"name" + std::to_string(id) + "\",\"bundleId\":\"" +
               bundle + "\",\"imageURL\":\"" + image + "\",\"storeURL\":\"store" + std::to_string(id) + "\"}";
    }
};
