// A stand-in application for hosts and tests that run without the game: it launches by running
// an empty scene and does nothing in the background.
//
//   EmptyApplication()      construct (becomes Application::getInstance())
#pragma once

#include "engine/platform/Application.h"

namespace engine {

class EmptyApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace engine
