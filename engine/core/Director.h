// The director: the window, the scene stack and the frame loop.
//
// Window     setOpenGLView(view) / getOpenGLView() (the host's window; its frame size becomes ours);
//            setFrameSize(w, h) (pixels); setDesignResolutionSize(w, h) (show-all: the whole design
//            area is visible, scaled to fit and centred); getWinSize() (= design size);
//            getVisibleSize() / getVisibleOrigin(); getViewScale() / getViewport();
//            convertToGL(viewPoint) / convertToUI(designPoint); setContentScaleFactor / get
// Time       setAnimationInterval / get; stopAnimation / startAnimation / isAnimating;
//            getTotalFrames(); getTime() (seconds stepped so far)
// Scenes     runWithScene (at once); replaceScene (plain or a TransitionFade); pushScene; popScene;
//            getRunningScene; getSceneStackSize; getActiveTransition; getScenePhase; getShownScene;
//            getSceneChangeCount() (goes up whenever the running scene changes, never down);
//            setNotificationNode / getNotificationNode; end() / isEnded()
// Parts      getScheduler; getActionManager; getEventDispatcher
// Input      queueTouch(id, viewPoint, phase); queueKey(code); queueAcceleration(x, y, z) — from any
//            thread; setAccelerometerEnabled / setAccelerometerInterval and their getters
// Frame      mainLoop(dt): 1 input, 2 actions, 3 updates, 4 timers, 5 hand-over, 6 scene change,
//            7 draw hook then draw work (when requestDraw() was called), 8 deferred-release pool
//            setDrawHook(fn); requestDraw(); runAtDraw(fn) — work for the next draw step (saving
//            render textures), which it requests; getDrawOrder() / getInputOrder() — the screen's nodes
//            in drawing order (scene, then notification node; stable by global z)
// Tests      reset(): ends every scene, clears every queue and restores the defaults
//
// The stack changes at once; what is shown changes at step 6. A scene that leaves stays alive
// until the frame ends. A covered scene exits without clean-up and enters again when uncovered.
//
// The scene change is a small state machine (getScenePhase): Empty (nothing runs), Showing (the
// running scene alone) and Fading (a fade from its out scene to the running one). Requests only
// change the stack; step 6 moves the machine so that the running scene is the top of the stack
// again. Debug builds check the machine's invariants after every move.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/InputQueue.h"
#include "engine/core/Touch.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Scene;
class Scheduler;
class TransitionFade;

class Director {
public:
    enum class ScenePhase { Empty, Showing, Fading };

    static Director* getInstance();

    // --- window
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view.get(); }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const { return _designSize; }
    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    float getViewScale() const;
    // Where the design area lands in the frame, in pixels from the frame's lower-left corner.
    Rect getViewport() const;
    // View pixels (origin upper left) to design points (origin lower left), and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // --- time
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    uint64_t getTotalFrames() const { return _totalFrames; }
    double getTime() const { return _time; }

    // --- scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return _running.get(); }
    uint64_t getSceneChangeCount() const { return _sceneChanges; }
    size_t getSceneStackSize() const { return _stack.size(); }
    TransitionFade* getActiveTransition() const { return _transition.get(); }
    ScenePhase getScenePhase() const { return _phase; }
    // The scene to draw: during a fade, the one its current half shows.
    Scene* getShownScene() const;
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return _notificationNode.get(); }
    void end() { _ended = true; }
    bool isEnded() const { return _ended; }

    // --- parts
    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // --- input
    void queueTouch(int id, const Vec2& viewPoint, TouchPhase phase) { _input.pushTouch(id, viewPoint, phase); }
    void queueKey(int keyCode) { _input.pushKey(keyCode); }
    void queueAcceleration(double x, double y, double z);
    void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return _accelerometerEnabled; }
    void setAccelerometerInterval(double seconds) { _accelerometerInterval = seconds; }
    double getAccelerometerInterval() const { return _accelerometerInterval; }

    // --- frame
    void mainLoop(double dt);
    void mainLoop() { mainLoop(_animationInterval); }
    void setDrawHook(std::function<void()> hook) { _drawHook = std::move(hook); }
    void requestDraw() { _drawRequested = true; }
    // Runs at the next draw step, after the hook, in the order queued; asks for that draw.
    void runAtDraw(std::function<void()> work);
    bool isDrawRequested() const { return _drawRequested; }
    // The visible nodes of the shown scene, then of the notification node, in drawing order.
    std::vector<Node*> getDrawOrder() const;
    // The same walk over the running scene, visible or not: touch order is its reverse.
    std::vector<Node*> getInputOrder() const;

    void reset();

private:
    Director();
    void restoreDefaults();
    void dispatchInput();
    void applySceneChange();
    void finishTransition();
    void dropTop();
    Scene* unwrap(Scene* scene);
    bool inStack(const Scene* scene) const;
    void checkSceneInvariants(bool settled) const;

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    InputQueue _input;
    RefPtr<GLView> _view;

    Size _frameSize, _designSize;
    float _contentScaleFactor = 1;
    double _animationInterval = 0;
    bool _animating = true;
    bool _ended = false;
    uint64_t _totalFrames = 0;
    double _time = 0;
    bool _accelerometerEnabled = false;
    double _accelerometerInterval = 0;

    // The scene change: the phase and what it moves between.
    ScenePhase _phase = ScenePhase::Empty;
    std::vector<RefPtr<Scene>> _stack;
    RefPtr<Scene> _running;                     // Empty: null; otherwise shown or faded to
    RefPtr<TransitionFade> _transition;         // non-null exactly while Fading
    RefPtr<TransitionFade> _pendingTransition;  // asked for with the top scene, not yet begun
    std::vector<RefPtr<Scene>> _dropped;        // left the stack, not yet cleaned up
    std::vector<RefPtr<Scene>> _leaving;        // kept alive until the frame ends
    uint64_t _sceneChanges = 0;
    uint64_t _stackRequests = 0;  // replace, push and pop so far
    RefPtr<Node> _notificationNode;

    std::function<void()> _drawHook;
    std::vector<std::function<void()>> _drawWork;
    bool _drawRequested = false;
};

}  // namespace engine
