#pragma once

namespace engine {

// Puts the engine's process-wide state back as a fresh process has it: loaded data assets,
// settings, the application's facts and overrides, time, the log switches, the scene lighting, the
// random sequence and the numbering of objects. What a run keeps lives on the engine instead. Called between
// runs (the app's shutdown, every test fixture) with no engine alive. The game's own reset calls this one.
void ResetProcessState();

}  // namespace engine
