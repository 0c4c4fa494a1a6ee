/*
 * Steps the game one frame at a time and keeps the scene on show in line with the top of a scene
 * stack. Replace, push and pop only edit the stack and remember a fade; applySceneChange later
 * compares the top with the running scene and makes the exit, clean-up and enter calls. Scenes on
 * their way out pass through two holding lists, one for clean-up still owed and one that keeps
 * them alive until the frame ends. Callbacks may ask for further changes at any point, so state is
 * updated before they are called.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/ActionManager.h"
#include "engine/base/HandOver.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FrameClock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/GLView.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

namespace {
constexpr float kDefaultFrameWidth = 640;
constexpr float kDefaultFrameHeight = 960;
constexpr double kDefaultAnimationInterval = 1.0 / 60.0;
// Releasing objects can hand more to the pool; reset drains until it is empty, within reason.
constexpr int kMaxResetDrains = 32;
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released at exit still reach it from their destructors.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()) {
    restoreDefaults();
}

void Director::restoreDefaults() {
    _frameSize = Size(kDefaultFrameWidth, kDefaultFrameHeight);
    _designSize = _frameSize;
    _contentScaleFactor = 1;
    Texture2D::setContentScaleFactor(_contentScaleFactor);
    _animationInterval = kDefaultAnimationInterval;
    _accelerometerInterval = kDefaultAnimationInterval;
    _accelerometerEnabled = false;
}

// --- window

void Director::setOpenGLView(GLView* view) {
    _view = view;
    // A null view leaves the last frame size in force.
    if (view) setFrameSize(view->getFrameSize().width, view->getFrameSize().height);
}

void Director::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) {
        logError("director: frame size %gx%g is not a size", width, height);
        return;
    }
    _frameSize = Size(width, height);
}

void Director::setDesignResolutionSize(float width, float height) {
    // Both sides must be above 0 because getViewScale divides by them.
    if (width <= 0 || height <= 0) {
        logError("director: design size %gx%g is not a size", width, height);
        return;
    }
    _designSize = Size(width, height);
}

float Director::getViewScale() const {
    // The smaller ratio lets the whole design area fit. A 640x1136 frame with a 320x480 design
    // gives min(2, 2.37) = 2.
    return std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

Rect Director::getViewport() const {
    const float s = getViewScale();
    const float w = _designSize.width * s, h = _designSize.height * s;
    // The space left over is split evenly. In that example the area is 640x960 and starts at y =
    // (1136 - 960) / 2 = 88.
    return Rect((_frameSize.width - w) / 2, (_frameSize.height - h) / 2, w, h);
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    const float s = getViewScale();
    const Rect vp = getViewport();
    // Flips y, takes off the border, then undoes the scale. With the same sizes, view point (100,
    // 200) becomes (50, (1136 - 200 - 88) / 2) = (50, 424), and convertToUI turns that back into
    // (100, 200).
    return Vec2((viewPoint.x - vp.origin.x) / s, (_frameSize.height - viewPoint.y - vp.origin.y) / s);
}

Vec2 Director::convertToUI(const Vec2& designPoint) const {
    const float s = getViewScale();
    const Rect vp = getViewport();
    return Vec2(designPoint.x * s + vp.origin.x, _frameSize.height - (designPoint.y * s + vp.origin.y));
}

void Director::setContentScaleFactor(float factor) {
    if (factor <= 0) {
        logError("director: content scale factor %g must be above 0", factor);
        return;
    }
    _contentScaleFactor = factor;
    Texture2D::setContentScaleFactor(factor);  // picture sizes in points follow it
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        logError("director: animation interval %g must be above 0", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::queueAcceleration(double x, double y, double z) {
    Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = _time;
    _input.pushAcceleration(a);
}

// --- scenes

Scene* Director::unwrap(Scene* scene) {
    if (auto* fade = dynamic_cast<TransitionFade*>(scene)) {
        // The stack holds real scenes, never the fade itself, so the fade is remembered here. A
        // plain scene leaves an earlier fade in place; applySceneChange uses it only if its in
        // scene is then on top.
        _pendingTransition = fade;
        return fade->getInScene();
    }
    return scene;
}

bool Director::inStack(const Scene* scene) const {
    return std::any_of(_stack.begin(), _stack.end(), [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::dropTop() {
    assert(!_stack.empty());
    // The reference moves to _dropped, so a scene that pops itself from its own callback is not
    // destroyed while that callback runs.
    _dropped.push_back(_stack.back());
    _stack.pop_back();
}

// Called after each move; settled also demands that the stack and the running scene agree, which
// holds only if no callback changed the stack meanwhile.
void Director::checkSceneInvariants(bool settled) const {
    switch (_phase) {
        case ScenePhase::Empty: assert(!_running && !_transition); break;
        case ScenePhase::Showing: assert(_running && !_transition); break;
        case ScenePhase::Fading:
            assert(_running && _transition);
            assert(_transition->getInScene() == _running.get() && _transition->getOutScene());
            break;
    }
    assert(!_pendingTransition || _pendingTransition->getInScene());
    if (settled) {
        // Nothing was asked for during the move: the running scene is the top of the stack.
        assert(_dropped.empty());
        assert(_stack.empty() ? !_running : _running.get() == _stack.back().get());
    }
    (void)settled;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logError("director: runWithScene of a null scene");
        return;
    }
    if (_running || !_stack.empty()) {
        logError("director: runWithScene while a scene runs; replacing it");
        replaceScene(scene);
        return;
    }
    Scene* s = unwrap(scene);
    // There is no scene to fade from, so a fade is discarded and its in scene starts plainly.
    _pendingTransition.reset();
    _stack.emplace_back(s);
    _running = s;
    _phase = ScenePhase::Showing;
    ++_sceneChanges;
    Node::noteTreeChanged();
    // Not settled yet, and the state is complete before onEnter, which may itself replace or push
    // a scene.
    checkSceneInvariants(false);
    s->onEnter();
    s->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logError("director: replaceScene of a null scene");
        return;
    }
    if (_stack.empty()) {
        runWithScene(scene);
        return;
    }
    // Holds the argument, scene or fade, until the stack has its own reference.
    RefPtr<Scene> keep(scene);
    Scene* s = unwrap(scene);
    ++_stackRequests;
    // Replacing the top with itself is harmless: it lands in _dropped and on the stack again, and
    // step 6 sees no change and skips its clean-up.
    dropTop();
    _stack.emplace_back(s);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logError("director: pushScene of a null scene");
        return;
    }
    RefPtr<Scene> keep(scene);
    ++_stackRequests;
    _stack.emplace_back(unwrap(scene));
}

void Director::popScene() {
    // The last scene cannot be popped, so requests alone never empty a stack that has been filled.
    if (_stack.size() <= 1) {
        logError("director: popScene with no scene beneath");
        return;
    }
    ++_stackRequests;
    dropTop();
}

Scene* Director::getShownScene() const { return _transition ? _transition->getShownScene() : _running.get(); }

void Director::setNotificationNode(Node* node) {
    _notificationNode = node;
    Node::noteTreeChanged();
}

// Fading -> Showing: the out scene exits (cleaned up unless it is still on the stack).
void Director::finishTransition() {
    assert(_phase == ScenePhase::Fading);
    RefPtr<TransitionFade> fade = _transition;
    // Cleared before the callbacks, so that during them getShownScene already answers with the
    // running scene; the local reference keeps the fade alive.
    _transition.reset();
    _phase = ScenePhase::Showing;
    RefPtr<Scene> out = fade->getOutScene();
    if (out) {
        out->onExit();
        // After a push with a fade the out scene is still on the stack, so it exits but keeps its
        // state for when it is uncovered.
        if (!inStack(out.get())) out->cleanup();
        _leaving.push_back(out);
    }
    Scene* in = fade->getInScene();
    if (in && in == _running.get()) in->onEnterTransitionDidFinish();
    fade->releaseScenes();
    _leaving.emplace_back(fade.get());
    checkSceneInvariants(false);
}

// Step 6: brings the running scene to the top of the stack. Any phase -> Empty when the stack is
// empty, Fading when the top came with a fade and replaces a scene, Showing otherwise.
void Director::applySceneChange() {
    checkSceneInvariants(false);
    const uint64_t requestsBefore = _stackRequests;
    RefPtr<Scene> top = _stack.empty() ? RefPtr<Scene>() : _stack.back();
    RefPtr<TransitionFade> fade;
    // A fade counts only if it belongs to the final top. Push a fade to A, then B, in one frame: B
    // is on top, so A's fade is dropped.
    if (_pendingTransition && top && _pendingTransition->getInScene() == top.get()) fade = _pendingTransition;
    _pendingTransition.reset();

    RefPtr<Scene> old;
    const bool changed = top.get() != _running.get();
    if (changed) {
        // A change during a fade ends that fade early. With A fading to a pushed B that is then
        // popped, A exits here, B exits below, and A enters again at the end.
        if (_phase == ScenePhase::Fading) finishTransition();
        old = _running;
        _running = top;
        ++_sceneChanges;
        Node::noteTreeChanged();
        // With nothing running before, there is nothing to fade from.
        if (!old) fade.reset();
        _phase = !top ? ScenePhase::Empty : fade ? ScenePhase::Fading : ScenePhase::Showing;
        if (fade) {
            fade->begin(old.get());
            _transition = fade;
        }
        checkSceneInvariants(false);
        if (old) {
            old->onExitTransitionDidStart();
            if (fade) {
                // Touches are not dispatched during a fade, so those in progress would never see
                // their end; they are cancelled now. The old scene's onExit waits for
                // finishTransition.
                _eventDispatcher->cancelAllTouches();
            } else {
                old->onExit();
                if (!inStack(old.get())) old->cleanup();
            }
        }
    }
    // Scenes that left the stack without being shown (covered, or pushed and popped at once).
    std::vector<RefPtr<Scene>> dropped;
    // Taken out first, so a scene dropped by a clean-up callback goes to the fresh list and waits
    // for the next step 6.
    dropped.swap(_dropped);
    for (auto& s : dropped) {
        // The old scene is skipped because it was cleaned up above or, when fading, still has to
        // be shown.
        if (s.get() != old.get() && s.get() != _running.get() && !inStack(s.get())) s->cleanup();
        _leaving.push_back(s);
    }
    if (changed && top) {
        // The new scene enters only after the old one has exited or begun to; with a fade, the
        // did-finish call comes from finishTransition.
        top->onEnter();
        if (!fade) top->onEnterTransitionDidFinish();
    }
    // Requests made by the callbacks wait for the next frame, and then the running scene need not
    // match the top.
    checkSceneInvariants(_stackRequests == requestsBefore);
}

// --- frame

void Director::dispatchInput() {
    for (const InputEvent& e : _input.take()) {
        switch (e.kind) {
            case InputEvent::Kind::Touch:
                // Leaves the switch only: the touch is lost, while keys and acceleration in the
                // same batch still go out.
                if (_transition) break;  // touches are ignored while a fade runs
                _eventDispatcher->dispatchTouch(e.touchId, e.phase, convertToGL(e.viewPoint), e.viewPoint);
                break;
            case InputEvent::Kind::Key: _eventDispatcher->dispatchKey(e.keyCode); break;
            case InputEvent::Kind::Acceleration: _eventDispatcher->dispatchAcceleration(e.acceleration); break;
        }
    }
}

void Director::mainLoop(double dt) {
    // While stopped nothing at all moves: no input is taken, no time passes and the pool is not
    // drained.
    if (!_animating) return;
    FrameClock::advance();
    ++_totalFrames;
    _time += dt;
    dispatchInput();                    // 1
    _actionManager->update(dt);         // 2
    _scheduler->runUpdates(dt);         // 3
    _scheduler->runTimers(dt);          // 4
    HandOver::instance().runPending();  // 5
    // Advancing comes before step 6, so a fade begun there gets its first time step in the next
    // frame.
    if (_phase == ScenePhase::Fading && _transition->advance(dt)) finishTransition();
    applySceneChange();    // 6
    if (_drawRequested) {  // 7
        // Lowered before the hook and the work run, so a draw they request is kept for the next
        // frame.
        _drawRequested = false;
        if (_drawHook) {
            // Called through a copy, so the hook may replace or clear itself while running.
            auto hook = _drawHook;
            hook();
        }
        // Work queued while this runs waits for the next draw.
        std::vector<std::function<void()>> work;
        // Swapped after the hook, so work the hook queues still runs in this draw.
        work.swap(_drawWork);
        for (auto& fn : work) fn();
    }
    _leaving.clear();  // 8
    AutoreleasePool::instance().drain();
}

void Director::runAtDraw(std::function<void()> work) {
    if (!work) return;
    _drawWork.push_back(std::move(work));
    _drawRequested = true;
}

namespace {
std::vector<Node*> screenOrder(Scene* scene, Node* notificationNode, bool visibleOnly) {
    std::vector<Node*> order;
    if (scene) scene->collectDrawOrder(order, visibleOnly);
    if (notificationNode) notificationNode->collectDrawOrder(order, visibleOnly);
    // Nodes with equal global z keep their tree order: z values 0, 1, 0 give first, third, second.
    // The notification node can therefore end up below scene nodes with a higher z.
    std::stable_sort(order.begin(), order.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    return order;
}
}  // namespace

std::vector<Node*> Director::getDrawOrder() const {
    return screenOrder(getShownScene(), _notificationNode.get(), true);
}

std::vector<Node*> Director::getInputOrder() const {
    // Uses the running scene, not the shown one: in the first half of a fade the two can differ.
    return screenOrder(_running.get(), _notificationNode.get(), false);
}

void Director::reset() {
    // Tests end here: touches in progress go without a word, so no handler runs past its test.
    _eventDispatcher->forgetTouches();
    // Ending the fade first lets its out scene exit, leaving just the running scene to take down.
    if (_phase == ScenePhase::Fading) finishTransition();
    if (_running) {
        RefPtr<Scene> running = _running;
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        // This extra reference keeps the scene alive past the clearing of _stack and _running
        // below.
        _leaving.push_back(running);
    }
    for (auto& s : _stack)
        if (s.get() != _running.get()) s->cleanup();
    for (auto& s : _dropped) s->cleanup();
    _stack.clear();
    _dropped.clear();
    _running.reset();
    _phase = ScenePhase::Empty;
    // Raised rather than zeroed like the frame count, so a count remembered from before the reset
    // cannot match a later one.
    ++_sceneChanges;
    Node::noteTreeChanged();
    _pendingTransition.reset();
    if (_notificationNode) {
        if (_notificationNode->isRunning()) _notificationNode->onExit();
        _notificationNode->cleanup();
        _notificationNode.reset();
    }
    _actionManager->reset();
    _scheduler->reset();
    _eventDispatcher->reset();
    _input.clear();
    RenderTexture::forgetPendingSaves();  // before the hand-over drops their answers
    HandOver::instance().clear();
    NotificationCenter::getInstance()->reset();
    // Let go before the drain, because these releases can put more objects in the pool.
    _leaving.clear();
    for (int i = 0; i < kMaxResetDrains && AutoreleasePool::instance().size() > 0; ++i)
        AutoreleasePool::instance().drain();
    restoreDefaults();
    _view.reset();
    _drawHook = nullptr;
    _drawWork.clear();
    _drawRequested = false;
    TextureCache::getInstance()->reset();
    SpriteFrameCache::getInstance()->reset();
    _animating = true;
    _ended = false;
    _totalFrames = 0;
    _time = 0;
    // Everything is empty by now, so the strict form of the check applies.
    checkSceneInvariants(true);
}

}  // namespace engine
