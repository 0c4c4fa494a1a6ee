/*
 * Drives the game from outside: start() sets the folders, view and design size and then launches
 * the application, and step() runs one director frame at a time. Input calls only queue events on
 * the director. Screenshots paint into a canvas that is reused between shots, through the
 * installed painter or else the scene renderer. The painter and the video hook are shared by all
 * hosts and guarded by one mutex, while the other state belongs to the host. end() takes start()
 * back and also serves a failed launch and the destructor.
 */
#include "engine/platform/Host.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/ClassName.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRenderer.h"

namespace engine {

namespace {
// Larger frames than any device screen are refused before a buffer is made for them.
constexpr float kMaxFramePixels = 8192;
const Color4B kScreenBackground(0, 0, 0, 255);

std::mutex gHooksMutex;
Host::FramePainter gPainter;
Host::VideoCompletedHook gVideoCompleted;

// Returns a copy, so the painter runs without the lock and may itself call setFramePainter().
Host::FramePainter painter() {
    std::lock_guard<std::mutex> lock(gHooksMutex);
    return gPainter;
}
}  // namespace

Host::Host() = default;

Host::~Host() {
    if (_started) end();
}

bool Host::start(const Size& framePixels, const std::string& resourceRoot, const std::string& writableDir,
                 Application* app) {
    if (_started) {
        logError("host: start while already started");
        return false;
    }
    if (!app) {
        logError("host: start without an application");
        return false;
    }
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // test comes before the rounding: 0.6 is refused, not rounded up to 1.
    if (!(framePixels.width >= 1 && framePixels.height >= 1 && framePixels.width <= kMaxFramePixels &&
          framePixels.height <= kMaxFramePixels)) {
        logError("host: frame size %gx%g is not usable", framePixels.width, framePixels.height);
        return false;
    }
    _frameSize = Size(std::round(framePixels.width), std::round(framePixels.height));
    _app = app;
    _frames = 0;
    _inBackground = false;
    // Read before the launch, so earlier scene changes are not logged again but the one made by
    // the launch is.
    _loggedChange = Director::getInstance()->getSceneChangeCount();

    // Both folders are set before the launch, so the application can already load and save in its
    // launch hook.
    FileUtils::getInstance().setResourceRoot(resourceRoot);
    FileUtils::getInstance().setWritablePath(writableDir);

    Director* director = Director::getInstance();
    _view = GLView::createWithFrameSize(kViewName, _frameSize);
    director->setOpenGLView(_view.get());
    director->setDesignResolutionSize(_frameSize.width, _frameSize.height);
    // Set before the launch because end() does nothing on a host that is not started, and the
    // failure path below relies on it.
    _started = true;

    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        logError("host: the application did not finish launching");
        end();
        return false;
    }
    noteSceneChange();
    return true;
}

void Host::step(double dt) {
    if (!_started) {
        logError("host: step before start");
        return;
    }
    // Moves a fixed clock in the background as well, where no frame runs and _frames stands still.
    if (Clock::isFixed()) Clock::advance(dt);
    if (_inBackground) return;
    // Catches a scene change made since the last step; the call after the loop catches one made by
    // the frame itself.
    noteSceneChange();
    Director::getInstance()->mainLoop(dt);
    ++_frames;
    noteSceneChange();
}

void Host::queueTouch(int id, const Vec2& viewPixels, TouchPhase phase) {
    Director::getInstance()->queueTouch(id, viewPixels, phase);
}

void Host::pressKey(int keyCode) { Director::getInstance()->queueKey(keyCode); }

void Host::tilt(double x, double y, double z) { Director::getInstance()->queueAcceleration(x, y, z); }

void Host::enterBackground() {
    if (!_started) return;
    _inBackground = true;
    // The music stops before the application's hook runs; enterForeground() likewise resumes it
    // before its hook.
    AudioEngine::getInstance().pauseBackgroundMusic();
    _app->applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (!_started) return;
    _inBackground = false;
    AudioEngine::getInstance().resumeBackgroundMusic();
    _app->applicationWillEnterForeground();
}

void Host::videoCompleted() {
    VideoCompletedHook hook;
    {
        std::lock_guard<std::mutex> lock(gHooksMutex);
        // Copied out so that the hook runs without the mutex.
        hook = gVideoCompleted;
    }
    if (!hook) {
        log("host: video-completed with no hook set");
        return;
    }
    // The Java layer reports from its own thread; the game hands the work over to the frame loop.
    std::thread java(hook);
    // The caller waits until the hook returns, so a hook must not wait for a frame that this same
    // thread would step.
    java.join();
}

Vec2 Host::toViewPixels(const Vec2& designPoint) const { return Director::getInstance()->convertToUI(designPoint); }

// Returns a canvas the host still owns; the next paint overwrites it, or replaces it if the frame
// size has changed.
Canvas* Host::paintFrame() const {
    if (!_started) {
        logError("host: drawFrame before start");
        return nullptr;
    }
    const int width = static_cast<int>(_frameSize.width), height = static_cast<int>(_frameSize.height);
    if (!_shotCanvas || _shotCanvas->getWidth() != width || _shotCanvas->getHeight() != height)
        _shotCanvas.reset(new Canvas(width, height));
    Canvas& canvas = *_shotCanvas;
    canvas.clear(kScreenBackground);
    const float scale = Director::getInstance()->getViewScale();
    // The design size is the frame in design points: a 1280x1920 frame at view scale 2 gives
    // 640x960.
    canvas.setDesignSize(Size(_frameSize.width / scale, _frameSize.height / scale));
    // The scene graph draws the screen unless a test or a platform entry paints it another way.
    if (FramePainter paint = painter()) paint(canvas);
    else SceneRenderer::drawFrame(canvas);
    return &canvas;
}

// A host that is not started gives a default-constructed Image.
Image Host::drawFrame() const {
    Image image;
    if (const Canvas* canvas = paintFrame()) image = canvas->toImage();
    return image;
}

// Written before it returns: a script's next command may read the file.
bool Host::saveScreenshot(const std::string& path) const {
    const Canvas* canvas = paintFrame();
    if (!canvas) return false;
    canvas->readPixelsInto(&_shotPixels);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has no folder to make. The error code is not checked, since the save below
    // fails if the folder is absent.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!Image::savePixelsToFile(canvas->getWidth(), canvas->getHeight(), _shotPixels.data(), path)) {
        logError("host: cannot write the screenshot %s", path.c_str());
        return false;
    }
    return true;
}

// A second call returns at once, so the destructor can follow an explicit end(). Settings are
// flushed first, and the director, which was given the raw view pointer, is reset before the host
// lets go of the view.
void Host::end() {
    if (!_started) return;
    _started = false;
    UserDefault::getInstance().flush();
    Director::getInstance()->reset();
    _view.reset();
    _app = nullptr;
}

// After end() there is no application to ask, so only the director's answer counts.
bool Host::isEnded() const { return Director::getInstance()->isEnded() || (_app && _app->isEnded()); }

void Host::setFramePainter(FramePainter fn) {
    std::lock_guard<std::mutex> lock(gHooksMutex);
    gPainter = std::move(fn);
}

void Host::setVideoCompletedHook(VideoCompletedHook hook) {
    std::lock_guard<std::mutex> lock(gHooksMutex);
    gVideoCompleted = std::move(hook);
}

// With a LayerColor followed by a MenuLayer that takes keys, the name is "MenuLayer". If neither
// takes keys it is "LayerColor", the first layer, and a scene without layers gives its own class
// name.
std::string Host::mainLayerName(const Scene* scene) {
    if (!scene) return std::string();
    // The layer that takes the device keys is the screen's own; backgrounds and overlays do not.
    const Node* firstLayer = nullptr;
    for (Node* child : scene->getChildren()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (!layer) continue;
        if (layer->isKeyboardEnabled()) return shortClassName(*child);
        if (!firstLayer) firstLayer = child;
    }
    return shortClassName(firstLayer ? *firstLayer : static_cast<const Node&>(*scene));
}

void Host::noteSceneChange() {
    const Director* director = Director::getInstance();
    // Compares counts and not scene pointers, so a new scene at a reused address is still noticed.
    // Several changes between two calls give one line, for the scene running now.
    if (director->getSceneChangeCount() == _loggedChange) return;
    _loggedChange = director->getSceneChangeCount();
    if (const Scene* running = director->getRunningScene()) log("scene: %s", mainLayerName(running).c_str());
}

}  // namespace engine
