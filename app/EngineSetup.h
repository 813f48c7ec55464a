#pragma once

namespace engine {
class Engine;
}

namespace app {

// Adds the engine modules in frame order. Back ends (window or headless) are attached
// by the caller afterwards.
void InstallEngineModules(engine::Engine& engine);

}  // namespace app
