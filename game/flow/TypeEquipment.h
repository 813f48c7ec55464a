#pragma once

#include <string_view>

namespace game {

// Kinds of cosmetic item; the names form the per-item storage keys.
enum class TypeEquipment { SKIN = 0, PET = 1, HAT = 2, SKILL = 3 };

constexpr std::string_view TypeEquipmentName(TypeEquipment t) {
    switch (t) {
        case TypeEquipment::SKIN:
            return "SKIN";
        case TypeEquipment::PET:
            return "PET";
        case TypeEquipment::HAT:
            return "HAT";
        case TypeEquipment::SKILL:
            return "SKILL";
    }
    return "?";
}

}  // namespace game
