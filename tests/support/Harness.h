// The harness for scenario tests: drives the game through the host interface, as the Linux host
// and a device would, inside a throw-away resource root and writable folder.
//
//   start([app], options)       launch (an empty scene when no application is given)
//   step(n)                     n frames of 1/60 s
//   tapAt(point) / tapNode(node) / drag(from, to, frames)   touches in design points; a tap takes
//                               two frames, a drag frames + 2 (see HostScript.h)
//   pressBack() / tilt(x, y, z) one frame each
//   background(seconds) / foreground()   leave (the clock moves on by seconds) / come back
//   videoCompleted()            the rewarded-video completion, from another thread
//   screenshot() / screenshot(path)      the screen as a picture / a PNG
//   log() / logged(text) / loggedCount(text) / scenesLogged() / clearLog()
//   audio() / settings()        the audio record and the settings store
//   writePng(relativePath, w, h, colour) / writeFile(relativePath, text)   fixtures in the resource root
//   stop()                      tear down (also on destruction): director, caches, services, folders
//
// The clock is fixed at kClockStart while the harness runs and follows the stepped frames. With
// options.standInResources the project's stand-in folder is searched after the test's own files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Host.h"
#include "engine/render/Image.h"
#include "platform/linux/HostScript.h"

namespace engine {
class Application;
class AudioEngine;
class Director;
class Node;
class Scene;
class UserDefault;
}  // namespace engine

class TempDir;

struct HarnessOptions {
    engine::Size frameSize{640, 960};
    bool standInResources = false;
    bool echoLog = false;
};

class Harness {
public:
    static constexpr double kClockStart = 1700000000.0;
    using Options = HarnessOptions;

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    bool start(const Options& options = Options());
    bool start(std::unique_ptr<engine::Application> app, const Options& options = Options());
    void stop();
    bool isStarted() const { return _host.isStarted(); }

    engine::Host& host() { return _host; }
    engine::Director* director() const;
    engine::Scene* runningScene() const;
    engine::Application* application() const { return _app.get(); }

    void step(int frames = 1);
    uint64_t frames() const { return _host.getFramesStepped(); }
    void tapAt(const engine::Vec2& point);
    // Taps the centre of the node's content in the world; false (and no tap) for a node that is
    // null or not running.
    bool tapNode(const engine::Node* node);
    void drag(const engine::Vec2& from, const engine::Vec2& to, int frames);
    void pressBack();
    void tilt(double x, double y, double z);
    void background(double seconds = 0);
    void foreground();
    void videoCompleted();

    engine::Image screenshot() const;
    bool screenshot(const std::string& path) const;

    std::vector<std::string> log() const;
    bool logged(const std::string& text) const;
    int loggedCount(const std::string& text) const;
    // The NAMEs of the "scene: NAME" lines, in order.
    std::vector<std::string> scenesLogged() const;
    void clearLog();

    engine::AudioEngine& audio() const;
    engine::UserDefault& settings() const;

    const std::string& resourceRoot() const { return _resourceRoot; }
    const std::string& writableDir() const { return _writableDir; }
    // Writes a one-colour PNG under the resource root (folders made as needed); its full path, or
    // "" when it could not be written.
    std::string writePng(const std::string& relativePath, int width, int height, const engine::Color4B& colour);
    std::string writeFile(const std::string& relativePath, const std::string& text);

private:
    engine::Host _host;
    std::unique_ptr<engine::Application> _app;
    std::unique_ptr<engine::HostScriptRunner> _gestures;
    std::unique_ptr<TempDir> _tempRoot;
    std::string _resourceRoot;
    std::string _writableDir;
};
