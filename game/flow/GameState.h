#pragma once

namespace game {

// The game-state machine's states; the values are the state ids.
enum class GameState { LOBBY = 0, REVIVE = 1, IN_GAME = 2, END_GAME = 3 };

}  // namespace game
