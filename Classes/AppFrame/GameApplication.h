// The application object: launch sets up the window in the adapted 640 by 960 design space, the
// node above every scene, the sounds and the first scene; the lifecycle hooks stop and restart
// the frames, re-offer the shortcut after a long absence and refresh the remote configuration.
//
//   kSizeDevice / kMiniGameSizeDevice      the design size every screen lays out against
//   GameApplication::adaptDesignSize(frame) the design size for a frame size in pixels
//   applicationDidFinishLaunching()        the launch sequence; true
//   applicationDidEnterBackground()        stop the frames, remember when
//   applicationWillEnterForeground()       only after a background call: frames, share button,
//                                          shortcut offer, configuration refresh
//   showAddShortcutDialog()                offers the shortcut when away for more than 45 s
//   initGLContextAttrs()                   RGBA 8/8/8/8, depth 24, stencil 8
//   getRefreshListener() / isInBackground() / getBackgroundTime()
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"

class WeakListener;

extern engine::Size kSizeDevice;
extern engine::Size kMiniGameSizeDevice;

extern const char* const kNotificationShareButtonEnable;

class GameApplication : public engine::Application {
public:
    static constexpr float kDesignWidth = 640.0f;
    static constexpr float kDesignHeight = 960.0f;
    static constexpr int kShortcutAbsenceSeconds = 45;
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kAndroidContentScale = 0.5f;

    GameApplication();
    ~GameApplication() override;

    static engine::Size adaptDesignSize(const engine::Size& frame);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    void showAddShortcutDialog();

    WeakListener* getRefreshListener() const { return _refreshListener; }
    bool isInBackground() const { return _inBackground; }
    int32_t getBackgroundTime() const { return _backgroundTime; }

private:
    int32_t _backgroundTime = 0;
    bool _inBackground = false;
    WeakListener* _refreshListener = nullptr;
};
