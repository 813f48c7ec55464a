// The window loop linked in (tests and benchmarks, which link SDL anyway).
#include "app/WindowLoop.h"
#include "app/window/SdlWindowLoop.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

bool WindowLoopAvailable() {
    return true;
}

bool DisplayAvailable() {
    return platform::SdlWindow::DisplayAvailable();
}

int RunWindowLoop(engine::Engine& engine, const AppOptions& options, std::function<bool()> shouldStop) {
    return RunSdlWindowLoop(engine, options, std::move(shouldStop));
}

}  // namespace app
