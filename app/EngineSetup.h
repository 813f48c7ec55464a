#pragma once

#include <memory>

namespace engine {
class Engine;
}
namespace platform {
class NullRenderer;
class ScriptedInput;
}  // namespace platform

namespace app {

// Adds the engine modules in frame order: physics, input, UI events, tweens, audio, web,
// world rendering, UI rendering. Back ends are attached afterwards.
void InstallEngineModules(engine::Engine& engine);

// The back ends of a run without a window: a renderer that only counts, scripted input
// (the pilot's fingers), no sound device.
class HeadlessBackends {
public:
    explicit HeadlessBackends(engine::Engine& engine);
    ~HeadlessBackends();
    platform::ScriptedInput& input() { return *input_; }

private:
    std::unique_ptr<platform::NullRenderer> renderer_;
    std::unique_ptr<platform::ScriptedInput> input_;
};

}  // namespace app
