#pragma once

#include <optional>
#include <string_view>

namespace game {

// Kinds of reward in wheel slots and purchase packs.
enum class TypeGift { GOLD = 0, MINI_CEW = 1, X5_GOLD = 2, REMOVE_ADS = 3, HAT = 4, SKIN = 5, PET = 6 };

constexpr std::string_view TypeGiftName(TypeGift type) {
    switch (type) {
        case TypeGift::GOLD:
            return "GOLD";
        case TypeGift::MINI_CEW:
            return "MINI_CEW";
        case TypeGift::X5_GOLD:
            return "X5_GOLD";
        case TypeGift::REMOVE_ADS:
            return "REMOVE_ADS";
        case TypeGift::HAT:
            return "HAT";
        case TypeGift::SKIN:
            return "SKIN";
        case TypeGift::PET:
            return "PET";
    }
    return "GOLD";
}

// By name ("GOLD") or by number; nothing for anything else.
std::optional<TypeGift> ParseTypeGift(std::string_view name);

}  // namespace game
