#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// The window loop itself, on SDL (see RunWindowLoop). Lives in the window front end: linked into
// the tests, loaded as a module by the game.
int RunSdlWindowLoop(engine::Engine& engine, const AppOptions& options, std::function<bool()> shouldStop);

}  // namespace app
