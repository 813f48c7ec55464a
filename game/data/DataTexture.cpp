/*
 * Fills the icon tables from sprite names in JSON and answers lookups by item id. Reading first
 * paints the pictures the game draws itself, then fetches sprites from the library by name; the
 * getters later index the resulting lists through At.
 */
#include "game/data/DataTexture.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/render/SpriteLibrary.h"
#include "game/content/AbilityIcons.h"
#include "game/content/CosmeticIcons.h"
#include "game/content/RewardIcons.h"

namespace game {
namespace {

// A name's position in the JSON list becomes the id it is looked up by, so inserting or reordering
// names changes which item shows which icon.
std::vector<engine::SpritePtr> SpriteList(const nlohmann::json& j, const char* key) {
    std::vector<engine::SpritePtr> out;
    if (!j.contains(key)) return out;
    for (const auto& name : j.at(key))
        out.push_back(engine::SpriteLibrary::Get(name.get<std::string>()));
    return out;
}

engine::SpritePtr OneSprite(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return nullptr;
    return engine::SpriteLibrary::Get(j.at(key).get<std::string>());
}

}  // namespace

engine::SpritePtr DataTexture::At(const std::vector<engine::SpritePtr>& list, int id) {
    // A negative id is logged as a caller's mistake, whereas an id past the end returns null
    // quietly.
    if (id < 0) {
        engine::Debug::LogWarning(fmt::format("DataTexture: icon id {} is negative", id));
        return nullptr;
    }
    return size_t(id) < list.size() ? list[size_t(id)] : nullptr;
}

void from_json(const nlohmann::json& j, DataTexture& d) {
    // The item and key pictures are painted by the game (skins and pets from their models), not
    // from texture recipes.
    PaintCosmeticIcons();
    PaintRewardIcons();
    PaintAbilityIcons();
    d.ListIconHats = SpriteList(j, "ListIconHats");
    d.ListIconSkins = SpriteList(j, "ListIconSkins");
    d.ListIconPets = SpriteList(j, "ListIconPets");
    d.ListIconSkills = SpriteList(j, "ListIconSkills");
    d.ListSprBgItemShops = SpriteList(j, "ListSprBgItemShops");
    d.IconCoin = OneSprite(j, "IconCoin");
    d.IconCoinLuckyWheel = OneSprite(j, "IconCoinLuckyWheel");
    d.ListIconSprKey = SpriteList(j, "ListIconSprKey");
}

}  // namespace game
