// The game's entry for platform hosts: it makes the one application object the host drives.
//
//   createApplication()     a new application, owned by the caller (the host deletes it at the end)
//
// The game defines it once (Classes/AppFrame/AppEntry.cpp); a host linked without it does not link.
#pragma once

namespace engine {
class Application;
}

engine::Application* createApplication();
