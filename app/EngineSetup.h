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
// then world and UI rendering unless `rendering` is false (a headless run draws nothing, and
// building draw lists no one reads would cost it half of its frame). Back ends are attached
// afterwards.
void InstallEngineModules(engine::Engine& engine, bool rendering = true);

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
