/*
 * Names the purchase packs and converts between pack and text in both directions. IdPackName is
 * the single table of names, and ParseIdPack searches through it, so a new pack needs its name
 * added only there.
 */
#pragma once

#include <optional>
#include <string_view>

namespace game {

// The purchase packs; a pack's value is also the index of its product in the catalogue.
enum class IdPack {
    NONE = -1,
    ONE = 0,
    HEAP = 1,
    PACK = 2,
    CLOTH_SACK = 3,
    IRON_CASE = 4,
    GOLDEN = 5,
    NO_ADS_PREMIUM = 6,
    NO_ADS_BASIC = 7
};

// Has to grow with the enum: loops over packs, the parser's included, stop at this count.
constexpr int kIdPackCount = 8;  // ONE to NO_ADS_BASIC

constexpr bool IsNoAdsPack(IdPack pack) {
    return pack == IdPack::NO_ADS_PREMIUM || pack == IdPack::NO_ADS_BASIC;
}

constexpr std::string_view IdPackName(IdPack pack) {
    switch (pack) {
        case IdPack::NONE:
            return "NONE";
        case IdPack::ONE:
            return "ONE";
        case IdPack::HEAP:
            return "HEAP";
        case IdPack::PACK:
            return "PACK";
        case IdPack::CLOTH_SACK:
            return "CLOTH_SACK";
        case IdPack::IRON_CASE:
            return "IRON_CASE";
        case IdPack::GOLDEN:
            return "GOLDEN";
        case IdPack::NO_ADS_PREMIUM:
            return "NO_ADS_PREMIUM";
        case IdPack::NO_ADS_BASIC:
            return "NO_ADS_BASIC";
    }
    // Reached only by a value cast from outside the enum.
    return "NONE";
}

inline std::optional<IdPack> ParseIdPack(std::string_view name) {
    // Starts at -1 so that the text "NONE" parses to NONE, while an unknown name gives nullopt.
    for (int i = -1; i < kIdPackCount; ++i)
        if (IdPackName(IdPack(i)) == name) return IdPack(i);
    return std::nullopt;
}

}  // namespace game
