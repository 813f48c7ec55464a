#pragma once

namespace engine {

// Puts the engine's process-wide state back as a fresh process has it: loaded data assets,
// settings, the network overrides and time. Called between runs (the app's shutdown, every test
// fixture) with no engine alive. The game's own reset calls this one.
void ResetProcessState();

}  // namespace engine
