/*
 * Builds the table of purchase packs from JSON. The outer reader turns each key into a pack id,
 * and the inner one turns that pack's gifts into a list in file order; an unknown pack or gift is
 * skipped while its neighbours stay.
 */
#include "game/data/DataShopIap.h"

#include <fmt/format.h>

#include "engine/assets/ContentNumber.h"
#include "engine/core/Debug.h"

namespace game {

void from_json(const nlohmann::json& j, InfoPackage& p) {
    p.name = j.value("name", std::string());
    p.listRewardPack.clear();
    for (const nlohmann::json& gift : j.value("listRewardPack", nlohmann::json::array())) {
        // value() throws if "type" is a bare JSON number; a numeric type has to be written as a
        // string, such as "5".
        const std::string typeName = gift.value("type", std::string());
        const std::optional<TypeGift> type = ParseTypeGift(typeName);
        if (!type) {
            engine::Debug::LogWarning(fmt::format(
                "DataShopIap: pack \"{}\" has a gift of unknown type \"{}\"; left out", p.name, typeName));
            continue;
        }
        int amount = 0;  // 0..10 000 000 coins or items a pack gives
        // An amount outside the range becomes 0, and the gift still joins the list.
        engine::ReadContentNumber(gift, "DataShopIap", "amount", amount, 0, 10'000'000, 0);
        p.listRewardPack.emplace_back(*type, amount);
    }
}

void from_json(const nlohmann::json& j, DataShopIap& d) {
    // Cleared before at(), which throws when the key is missing, so that failure leaves an empty
    // table.
    d.dictInfoPackage.clear();
    for (const auto& [key, value] : j.at("dictInfoPackage").items()) {
        const std::optional<IdPack> pack = ParseIdPack(key);
        if (!pack || *pack == IdPack::NONE) {
            engine::Debug::LogWarning(fmt::format("DataShopIap: unknown pack \"{}\"; left out", key));
            continue;
        }
        d.dictInfoPackage[*pack] = value.get<InfoPackage>();
    }
}

}  // namespace game
