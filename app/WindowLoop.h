#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

namespace app {

// Plays the engine in a window (SDL's offscreen driver when there is no display) until the
// window is closed, the game quits or `shouldStop` says so; frames use the real time since
// the last one, at most 0.1 s. With options.screenshotPath it runs on the fixed 1/60 s step of
// headless runs instead, unpaced, and writes the last frame there as a PNG. F12 writes
// screenshot-<n>.png into the data folder. Returns 0, or 1 when the window cannot open or
// the screenshot cannot be written.
int RunWindowLoop(engine::Engine& engine, const AppOptions& options, std::function<bool()> shouldStop);

// Whether this build has the window front end.
bool WindowLoopAvailable();
// Whether a real window can be shown (an X or Wayland display, or SDL_VIDEODRIVER set);
// without one RunWindowLoop draws offscreen.
bool DisplayAvailable();

}  // namespace app
