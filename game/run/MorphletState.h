#pragma once

namespace game {

// The runner's states; also the ids of MorphletFSM's states.
enum class MorphletState { Idle = 0, Run = 1, Specific = 2, Trap = 3 };

}  // namespace game
