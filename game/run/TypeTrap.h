#pragma once

namespace game {

// What ends a track section; also the index into GameConfig's TagTrap and ListTrap.
enum class TypeTrap { None = 0, Water = 1, HighWall = 2, Wall = 3, Abyss = 4, Enermy = 5 };

constexpr int kTypeTrapCount = 6;

}  // namespace game
