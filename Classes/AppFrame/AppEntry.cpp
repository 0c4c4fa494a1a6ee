// The platform entry: the one application object the host drives.
#include "AppFrame/GameApplication.h"
#include "engine/platform/AppFactory.h"

engine::Application* createApplication() { return new GameApplication(); }
