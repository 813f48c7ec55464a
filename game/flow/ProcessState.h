#pragma once

namespace game {

// Puts the game's process-wide state back as a fresh process has it (pools, resources, remote
// values, the level records, the platform SDKs, the ad services' records, the cosmetic dice and
// the singletons' instances), then the engine's.
// Called between runs: the app's shutdown and every test fixture.
void ResetProcessState();

}  // namespace game
