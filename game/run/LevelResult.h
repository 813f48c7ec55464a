/*
 * Names a level's outcome: undecided, won or lost.
 */
#pragma once

namespace game {

enum class LevelResult { NotDecided = 0, Win = 1, Lose = 2 };

}  // namespace game
