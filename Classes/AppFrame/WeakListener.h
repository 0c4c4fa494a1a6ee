// A node that is never put on screen: the target of the timer that refreshes the remote
// configuration shortly after the app returns to the foreground.
//
//   WeakListener::create()
//   refreshConfig()              doRefreshConfig once, 0.4 s later
//   doRefreshConfig(dt)          asks the remote configuration to refresh
//   checkAppIsInstall(entry)     whether the Java layer reports the entry's app as installed
#pragma once

#include "AppFrame/VWSpread.h"
#include "engine/scene/Node.h"

class WeakListener : public engine::Node {
public:
    static constexpr float kRefreshDelay = 0.4f;

    ENGINE_CREATE_FUNC(WeakListener)
    bool init() override { return true; }

    void refreshConfig();
    void doRefreshConfig(float dt);

    // Any entry with a bundle id (the promotion list's entries); may run on the Java thread.
    template <class Entry>
    static bool checkAppIsInstall(const Entry& entry) {
        return VWSpread::isAppInstalled(entry.bundleId);
    }

private:
    WeakListener() = default;
};
