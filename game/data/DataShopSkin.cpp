/*
 * Reads the character shop's catalogue from JSON. Each of the four lists is converted entry by
 * entry through the DataShop reader, which checks the numbers against ranges and folds the unlock
 * types into one set of bit flags.
 */
#include "game/data/DataShopSkin.h"

#include <string>

#include <fmt/format.h>

#include "engine/assets/ContentNumber.h"
#include "engine/core/Debug.h"

namespace game {
namespace {

constexpr const char* kRecord = "DataShopSkin";

// An unknown name is logged and yields NONE, which is 0, so it adds nothing when the caller
// combines flags.
TypeUnlockSkin FlagNamed(const std::string& name) {
    if (name == "SPIN") return TypeUnlockSkin::SPIN;
    if (name == "COIN") return TypeUnlockSkin::COIN;
    if (name == "VIDEO") return TypeUnlockSkin::VIDEO;
    if (name != "NONE")
        engine::Debug::LogWarning(fmt::format("DataShopSkin: unknown unlock type \"{}\"", name));
    return TypeUnlockSkin::NONE;
}

// Accepts a number, one name or a list of names. ["COIN", "VIDEO"] gives 4 | 8 = 12; any other
// JSON type gives NONE without a log line.
TypeUnlockSkin ReadUnlock(const nlohmann::json& j) {
    // The mask keeps only the bits of SPIN, COIN and VIDEO: 7 becomes 6 (SPIN and COIN), and 1
    // becomes NONE.
    if (j.is_number_integer()) return TypeUnlockSkin(j.get<int>() & (2 | 4 | 8));
    if (j.is_string()) return FlagNamed(j.get<std::string>());
    TypeUnlockSkin flags = TypeUnlockSkin::NONE;
    if (j.is_array())
        for (const auto& name : j)
            flags = flags | FlagNamed(name.get<std::string>());
    return flags;
}

// A missing key gives an empty list, which replaces whatever the catalogue held before.
std::vector<DataShop> ReadList(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return {};
    return j.at(key).get<std::vector<DataShop>>();
}

}  // namespace

void from_json(const nlohmann::json& j, DataShop& d) {
    // Ranges: ids 0..1000, up to 1000 videos, 10 000 000 coins and level 1 000 000; a value
    // outside keeps the entry's default.
    engine::ReadContentNumber(j, kRecord, "idSkin", d.idSkin, 0, 1000, d.idSkin);
    if (j.contains("typeUnlock")) d.typeUnlock = ReadUnlock(j.at("typeUnlock"));
    engine::ReadContentNumber(j, kRecord, "numberVideoUnlock", d.numberVideoUnlock, 0, 1000,
                              d.numberVideoUnlock);
    engine::ReadContentNumber(j, kRecord, "numberCoinUnlock", d.numberCoinUnlock, 0, 10'000'000,
                              d.numberCoinUnlock);
    engine::ReadContentNumber(j, kRecord, "levelUnlock", d.levelUnlock, 0, 1'000'000, d.levelUnlock);
}

void from_json(const nlohmann::json& j, DataShopSkin& d) {
    d.listDataShopHats = ReadList(j, "listDataShopHats");
    d.listDataShopSkins = ReadList(j, "listDataShopSkins");
    d.listDataShopPets = ReadList(j, "listDataShopPets");
    d.listDataShopSkills = ReadList(j, "listDataShopSkills");
}

}  // namespace game
