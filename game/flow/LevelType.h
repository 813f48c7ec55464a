/*
 * Defines the kinds of level, with a test for values that match none of them and a text form for
 * each.
 */
#pragma once

#include <string_view>

namespace game {

enum class LevelType { Bonus = 0, Tutorial = 1, NormalLevel = 2 };

constexpr bool IsKnownLevelType(LevelType t) {
    return t == LevelType::Bonus || t == LevelType::Tutorial || t == LevelType::NormalLevel;
}

constexpr std::string_view LevelTypeName(LevelType t) {
    switch (t) {
        case LevelType::Bonus:
            return "Bonus";
        case LevelType::Tutorial:
            return "Tutorial";
        case LevelType::NormalLevel:
            return "NormalLevel";
    }
    // Reached only by a value outside the enum, such as LevelType(7).
    return "?";
}

}  // namespace game
