/*
 * Holds the game's name as one constant shared by its includers.
 */
#pragma once

namespace game {
inline constexpr const char* kGameName = "Morphlet";
}
