// The fixture of the application-frame tests: a clean engine, a fresh writable folder with an
// empty settings store, a silent audio record, a fixed clock, the shared state at its start
// values and the frame's slots to later classes put back after each test.
#pragma once

#include <optional>
#include <string>

#include "AppFrame/AppFrameSeams.h"
#include "AppFrame/GameApplication.h"
#include "AppFrame/GameSharedService.h"
#include "engine/base/Clock.h"
#include "engine/base/HandOver.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineTest.h"
#include "support/GameState.h"
#include "support/TempDir.h"

class AppFrameTest : public EngineTest {
protected:
    static constexpr double kStartTime = 1700000000.0;

    void SetUp() override {
        EngineTest::SetUp();
        _folder.emplace("appframe-test");
        _writable = _folder->path();
        engine::FileUtils::getInstance().setWritablePath(_writable);
        engine::UserDefault::getInstance().reloadFromDisk();
        engine::AudioEngine::getInstance().reset();
        engine::HandOver::instance().clear();
        engine::Clock::setFixed(kStartTime);
        engine::Application::setTargetPlatform(engine::Platform::Android);
        resetGameSharedState();
        // A launch in an earlier test may have adapted the design size.
        kSizeDevice = kMiniGameSizeDevice = engine::Size(640, 960);
        _savedSeams = AppFrameSeams::get();
    }

    void TearDown() override {
        AppFrameSeams::get() = _savedSeams;
        resetGameSharedState();
        engine::Application::setTargetPlatform(engine::Platform::Android);
        engine::Clock::useSystem();
        EngineTest::TearDown();
        engine::UserDefault::getInstance().reloadFromDisk();
        engine::FileUtils::getInstance().reset();
        engine::AudioEngine::getInstance().reset();
        _folder.reset();
    }

    // Forgets what the store holds in memory: only flushed values come back.
    static engine::UserDefault& reloadedStore() {
        engine::UserDefault::getInstance().reloadFromDisk();
        return engine::UserDefault::getInstance();
    }

    static int countAudio(engine::AudioEngine::EventKind kind) {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance().events()) n += e.kind == kind;
        return n;
    }

    const std::string& writable() const { return _writable; }

private:
    std::optional<TempDir> _folder;
    std::string _writable;
    AppFrameSeams _savedSeams;
};
