// The window loop of the game binary: the window module (morphlet-window.so beside the executable)
// is loaded the first time a window is wanted, so headless runs never map SDL, X11 or audio.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "app/WindowLoop.h"
#include "app/window/WindowFrontEnd.h"
#include "engine/core/Debug.h"

namespace app {
namespace {

#if MORPHLET_HAS_WINDOW
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

std::string ModulePath() {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "morphlet-window.so";
    std::string dir(self, size_t(n));
    dir.erase(dir.find_last_of('/') + 1);
    return dir + "morphlet-window.so";
}

const WindowFrontEnd* Load() {
    static const WindowFrontEnd* frontEnd = []() -> const WindowFrontEnd* {
        const std::string path = ModulePath();
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            engine::Debug::LogError(std::string("window: cannot load the window front end: ") + dlerror());
            return nullptr;
        }
        // Kept loaded for the life of the process: its code is on the stack until the end.
        auto entry = reinterpret_cast<const WindowFrontEnd* (*)()>(dlsym(module, kMorphletWindowEntry));
        const WindowFrontEnd* found = entry ? entry() : nullptr;
        if (!found || found->version != WindowFrontEnd::kVersion || !found->run) {
            engine::Debug::LogError("window: " + path + " is not this build's window front end");
            return nullptr;
        }
        return found;
    }();
    return frontEnd;
}
#else
const WindowFrontEnd* Load() {
    return nullptr;
}
#endif

}  // namespace

bool WindowLoopAvailable() {
    return Load() != nullptr;
}

// Without SDL: the same test SDL makes before it opens a window.
bool DisplayAvailable() {
#if MORPHLET_HAS_WINDOW
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
#else
    return false;
#endif
}

int RunWindowLoop(engine::Engine& engine, const AppOptions& options, std::function<bool()> shouldStop) {
    const WindowFrontEnd* frontEnd = Load();
    if (!frontEnd) {
        engine::Debug::LogError(
            "window: this build has no window front end (configure with MORPHLET_WINDOW=ON)");
        return 1;
    }
    return frontEnd->run(engine, options, std::move(shouldStop));
}

}  // namespace app
