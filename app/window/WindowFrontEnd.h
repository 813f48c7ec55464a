#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// What the window module hands the game: everything that needs SDL, so that a run without a
// window never maps SDL, X11 or the sound libraries. The module finds the engine in the game's
// own executable, which exports it.
struct WindowFrontEnd {
    static constexpr int kVersion = 2;
    int version = kVersion;
    int (*run)(engine::Engine& engine, const AppOptions& options, std::function<bool()> shouldStop) = nullptr;
};

}  // namespace app

// The module's one entry point.
extern "C" const app::WindowFrontEnd* morphlet_window_front_end();
inline constexpr const char* kMorphletWindowEntry = "morphlet_window_front_end";
