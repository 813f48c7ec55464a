#pragma once

#include <string_view>

namespace game {

// What ends a track section; also the index into GameConfig's TagTrap and ListTrap.
enum class TypeTrap { None = 0, Water = 1, HighWall = 2, Wall = 3, Abyss = 4, Enermy = 5 };

constexpr int kTypeTrapCount = 6;

// The name a trap goes by in section templates ("Water1", "Enermy2").
constexpr std::string_view TypeTrapName(TypeTrap trap) {
    switch (trap) {
        case TypeTrap::None:
            return "None";
        case TypeTrap::Water:
            return "Water";
        case TypeTrap::HighWall:
            return "HighWall";
        case TypeTrap::Wall:
            return "Wall";
        case TypeTrap::Abyss:
            return "Abyss";
        case TypeTrap::Enermy:
            return "Enermy";
    }
    return "None";
}

}  // namespace game
