// The host interface: the one small API that every platform entry (the Linux host, the tests, an
// Android entry) drives, so they all behave the same. Time moves only when the host steps a frame.
//
//   start(framePixels, resourceRoot, writableDir, app)   set the folders, make the window, launch
//   step(dt)                    one frame of the director's loop (1/60 s unless told)
//   queueTouch(id, viewPixels, phase)   a finger, in view pixels (origin upper left)
//   pressKey(code)              a device key (the back key is kKeyCodeBack, 6)
//   tilt(x, y, z)               an accelerometer reading in g (x positive tilting right)
//   enterBackground() / enterForeground()   the app hooks, and the music paused / resumed
//   videoCompleted()            the Java layer's rewarded-video completion, from another thread
//   drawFrame() / saveScreenshot(path)      the current screen as straight RGBA / a PNG
//   end()                       stop the game: flush the settings, reset the director
//   isEnded()                   the game asked to stop
//   toViewPixels(designPoint)   design points (origin lower left) to view pixels
//
//   Host::setFramePainter(fn)   who draws the screen into a canvas (the scene renderer)
//   Host::setVideoCompletedHook(fn)   what the video completion calls (the game registers it)
//   Host::mainLayerName(scene)  the name logged as "scene: NAME" at every scene change
//
// Rules: a scene change is logged once, when the host first sees the new running scene (after
// launch and around every frame). While in the background a step runs no frame, as a paused
// surface draws nothing. When the clock is fixed (tests, the Linux host), each step moves it on
// by dt, so wall time follows the frames. A screenshot draws the current state at once, between
// frames, and moves no time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Touch.h"
#include "engine/render/Image.h"

namespace engine {

class Application;
class Canvas;
class GLView;
class Scene;

class Host {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr const char* kViewName = "HelloWorld";

    using FramePainter = std::function<void(Canvas&)>;
    using VideoCompletedHook = std::function<void()>;

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // False (with a log line) for a bad frame size, no application, or a launch that failed.
    bool start(const Size& framePixels, const std::string& resourceRoot, const std::string& writableDir,
               Application* app);
    bool isStarted() const { return _started; }
    void step(double dt = kFrameSeconds);
    uint64_t getFramesStepped() const { return _frames; }

    void queueTouch(int id, const Vec2& viewPixels, TouchPhase phase);
    void pressKey(int keyCode);
    void tilt(double x, double y, double z);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }
    void videoCompleted();

    Size getFrameSize() const { return _frameSize; }
    Vec2 toViewPixels(const Vec2& designPoint) const;
    Image drawFrame() const;
    bool saveScreenshot(const std::string& path) const;

    void end();
    bool isEnded() const;

    static void setFramePainter(FramePainter painter);
    static void setVideoCompletedHook(VideoCompletedHook hook);
    static std::string mainLayerName(const Scene* scene);

private:
    void noteSceneChange();
    // The frame drawn into the canvas kept for screenshots (made or remade for the frame size).
    Canvas* paintFrame() const;

    bool _started = false;
    bool _inBackground = false;
    Size _frameSize;
    Application* _app = nullptr;
    RefPtr<GLView> _view;
    uint64_t _loggedChange = 0;
    uint64_t _frames = 0;
    // Kept from one screenshot to the next, so a shot takes no fresh memory.
    mutable std::unique_ptr<Canvas> _shotCanvas;
    mutable std::vector<uint8_t> _shotPixels;
};

}  // namespace engine
