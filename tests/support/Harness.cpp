/*
 * Sets up and tears down one complete game run per test, with process-wide singletons, a fixed
 * clock and a seeded random generator put into a known state on both sides. Starting builds the
 * temporary folders first, then resets the services, and launches the host last; stopping ends the
 * host first and deletes the folders last. In between, touches, keys and tilts go through the
 * gesture runner, while frames and life-cycle events go straight to the host. Log, audio and
 * settings are read from shared singletons, so two harnesses running at once would disturb each
 * other.
 */
#include "support/Harness.h"
#include "support/AppConfigAuxProbe.h"
#include "support/NodeCentre.h"

#include "AppFrame/AppConfigAux.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/EmptyApplication.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/PictureWriter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kScenePrefix = "scene: ";
constexpr const char* kStandInFolder = GAME_SOURCE_DIR "/resources/standin";
// Launch asks for the remote configuration; scenario tests must not reach the real host, so the
// documents are looked for on a loopback port where nothing listens (refused at once).
constexpr const char* kOfflineConfigBase = "http://127.0.0.1:9/config";
constexpr double kRequestDrainSeconds = 10.0;

// Runs on both start and stop, because the configuration object is a singleton that outlives the
// harness: its base URLs still point at loopback after a test ends.
void keepConfigurationOffline() {
    AppConfigAux* aux = AppConfigAux::getInstance();
    AppConfigAuxProbe::reset(aux);
    aux->setConfigBaseURL(kOfflineConfigBase);
    aux->setListBaseURL(kOfflineConfigBase);
    CustomCBData::setInstalledChecker(nullptr);
}

}  // namespace

Harness::Harness() = default;

Harness::~Harness() { stop(); }

bool Harness::start(const Options& options) { return start(std::make_unique<engine::EmptyApplication>(), options); }

// Takes ownership of the application. A harness whose host is already started is stopped first, so
// calling this twice gives a fresh run with new folders and an empty log.
bool Harness::start(std::unique_ptr<engine::Application> app, const Options& options) {
    if (_host.isStarted()) stop();
    engine::Log::setEcho(options.echoLog);
    engine::Log::clear();
    engine::Director::getInstance()->reset();
    _tempRoot = std::make_unique<TempDir>("harness");
    // The temporary path already ends in a slash, so plain concatenation works. Both roots keep a
    // trailing slash too, which writePng and writeFile rely on when they append a relative path.
    _resourceRoot = _tempRoot->path() + "resources/";
    _writableDir = _tempRoot->path() + "writable/";
    fs::create_directories(_resourceRoot);
    fs::create_directories(_writableDir);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.reset();
    if (options.standInResources) files.addSearchPath(kStandInFolder);
    engine::UserDefault::getInstance().reloadFromDisk();
    engine::AudioEngine::getInstance().reset();
    engine::Clock::setFixed(kClockStart);
    engine::Random::seed(engine::Random::kDefaultSeed);  // a played run repeats exactly
    keepConfigurationOffline();

    // The host receives only a raw pointer, so the application is stored in the member before
    // launch and has to outlive the host's use of it.
    _app = std::move(app);
    _gestures = std::make_unique<engine::HostScriptRunner>(_host, _writableDir);
    return _host.start(options.frameSize, _resourceRoot, _writableDir, _app.get());
}

void Harness::stop() {
    // Tests what the harness owns rather than whether the host is started, so a launch that
    // returned false is still cleaned up. A second call, such as the destructor's after an
    // explicit stop, does nothing.
    if (!_tempRoot && !_app) return;
    _host.end();
    // Requests get a bounded time to finish before the director is reset and the application
    // destroyed, so that late replies do not arrive in the middle of the teardown.
    engine::HttpClient::getInstance()->waitUntilIdle(kRequestDrainSeconds);
    engine::Director::getInstance()->reset();
    keepConfigurationOffline();
    _gestures.reset();
    _app.reset();
    engine::Host::setVideoCompletedHook(nullptr);
    engine::AudioEngine::getInstance().reset();
    engine::UserDefault::getInstance().reloadFromDisk();
    engine::FileUtils::getInstance().reset();
    engine::Clock::useSystem();
    engine::Random::clearQueue();
    engine::Random::seed(engine::Random::kDefaultSeed);
    engine::Application::setTargetPlatform(engine::Platform::Android);
    engine::Application::setCurrentLanguage(engine::LanguageType::English);
    // Destroying the TempDir deletes the folder with everything in it. Clearing the two paths
    // afterwards makes writePng and writeFile return an empty string until the next start.
    _tempRoot.reset();
    _resourceRoot.clear();
    _writableDir.clear();
}

engine::Director* Harness::director() const { return engine::Director::getInstance(); }

engine::Scene* Harness::runningScene() const { return director()->getRunningScene(); }

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // As the script player does: the picture writes in progress finish before each frame.
        engine::PictureWriter::instance().waitUntilIdle();
        _host.step();
    }
}

void Harness::tapAt(const engine::Vec2& point) {
    if (_gestures) _gestures->tap(point);
}

// True means that the node was running when the tap was aimed, not that anything reacted to it.
bool Harness::tapNode(const engine::Node* node) {
    if (!node || !node->isRunning()) return false;
    tapAt(worldCentre(node));
    return true;
}

void Harness::drag(const engine::Vec2& from, const engine::Vec2& to, int frames) {
    if (_gestures) _gestures->drag(from, to, frames);
}

void Harness::pressBack() {
    if (_gestures) _gestures->back();
}

void Harness::tilt(double x, double y, double z) {
    if (_gestures) _gestures->tilt(x, y, z);
}

void Harness::background(double seconds) {
    // The host is told before the clock moves, so the game's background handling sees the time of
    // leaving and the seconds away show only on return.
    _host.enterBackground();
    engine::Clock::advance(seconds);
}

void Harness::foreground() { _host.enterForeground(); }

void Harness::videoCompleted() { _host.videoCompleted(); }

engine::Image Harness::screenshot() const { return _host.drawFrame(); }

bool Harness::screenshot(const std::string& path) const { return _host.saveScreenshot(path); }

std::vector<std::string> Harness::log() const { return engine::Log::lines(); }

bool Harness::logged(const std::string& text) const { return engine::Log::contains(text); }

int Harness::loggedCount(const std::string& text) const { return engine::Log::count(text); }

std::vector<std::string> Harness::scenesLogged() const {
    std::vector<std::string> names;
    const std::string prefix = kScenePrefix;
    for (const std::string& line : engine::Log::lines())
        if (line.compare(0, prefix.size(), prefix) == 0) names.push_back(line.substr(prefix.size()));
    return names;
}

void Harness::clearLog() { engine::Log::clear(); }

engine::AudioEngine& Harness::audio() const { return engine::AudioEngine::getInstance(); }

engine::UserDefault& Harness::settings() const { return engine::UserDefault::getInstance(); }

std::string Harness::writePng(const std::string& relativePath, int width, int height, const engine::Color4B& colour) {
    if (_resourceRoot.empty() || width < 1 || height < 1) return std::string();
    // Widening the width first makes the whole product size_t, so large pictures do not overflow
    // int. At four bytes per pixel, a 2 by 3 picture takes 24 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * engine::Image::kBytesPerPixel);
    for (size_t i = 0; i < rgba.size(); i += engine::Image::kBytesPerPixel) {
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
    }
    engine::Image image;
    const std::string full = _resourceRoot + relativePath;
    std::error_code ec;
    fs::create_directories(fs::path(full).parent_path(), ec);
    if (!image.initWithPixels(width, height, std::move(rgba)) || !image.saveToFile(full)) return std::string();
    return full;
}

std::string Harness::writeFile(const std::string& relativePath, const std::string& text) {
    if (_resourceRoot.empty()) return std::string();
    const std::string full = _resourceRoot + relativePath;
    std::error_code ec;
    fs::create_directories(fs::path(full).parent_path(), ec);
    // Opening truncates, so writing the same path again replaces the file. If the folder or file
    // could not be created, the stream is in a failed state, the write does nothing and the result
    // is empty.
    std::ofstream out(full, std::ios::binary);
    out << text;
    return out ? full : std::string();
}
