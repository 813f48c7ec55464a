/*
 * Turns a gift's text into its kind, trying the names before the numbers. Both paths take PET as
 * the highest value and count up from 0, so a kind added after it needs these bounds moved.
 */
#include "game/data/TypeGift.h"

#include <charconv>

namespace game {

std::optional<TypeGift> ParseTypeGift(std::string_view name) {
    for (int i = 0; i <= int(TypeGift::PET); ++i)
        if (TypeGiftName(TypeGift(i)) == name) return TypeGift(i);
    int value = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole text must be digits in range: "5" gives SKIN, while "5x", "7" and an empty text
    // give nothing.
    if (ec == std::errc{} && end == name.data() + name.size() && value >= 0 && value <= int(TypeGift::PET))
        return TypeGift(value);
    return std::nullopt;
}

}  // namespace game
