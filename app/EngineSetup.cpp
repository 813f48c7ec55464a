/*
 * Registers the engine's modules and gives a run without a window its own renderer and input back
 * ends.
 */
#include "app/EngineSetup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "platform/headless/NullRenderer.h"
#include "platform/headless/ScriptedInput.h"

namespace app {

void InstallEngineModules(engine::Engine& engine, bool rendering) {
    // Without rendering nothing reads where burst fragments fly.
    engine.AddModule<engine::PhysicsWorld>()->SetCosmeticPosesRead(rendering);
    engine.AddModule<engine::InputModule>();
    engine.AddModule<engine::EventSystem>();
    engine.AddModule<engine::TweenManager>();
    engine.AddModule<engine::AudioSystem>();
    engine.AddModule<engine::WebRequests>();
    if (!rendering) return;
    engine.AddModule<engine::RenderWorld>();
    engine.AddModule<engine::UiRenderer>();
}

// The modules must be installed before this runs: one that is absent now is skipped silently.
// RenderWorld, for instance, is only added when rendering is on.
HeadlessBackends::HeadlessBackends(engine::Engine& engine)
    : renderer_(std::make_unique<platform::NullRenderer>()),
      input_(std::make_unique<platform::ScriptedInput>()) {
    if (auto* r = engine.Module<engine::RenderWorld>()) r->SetBackend(renderer_.get());
    if (auto* i = engine.Module<engine::InputModule>()) i->SetBackend(input_.get());
}

// The modules were handed bare pointers to objects this class owns, so they are detached here,
// before the members are destroyed. When no engine is current, there is nothing to detach from.
HeadlessBackends::~HeadlessBackends() {
    if (!engine::Engine::HasCurrent()) return;
    auto& e = engine::Engine::Current();
    if (auto* r = e.Module<engine::RenderWorld>()) r->SetBackend(nullptr);
    if (auto* i = e.Module<engine::InputModule>()) i->SetBackend(nullptr);
}

}  // namespace app
