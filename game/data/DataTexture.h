#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace game {

// The icons of rewards and items, looked up by item id (content/DataTexture.json names library
// sprites).
struct DataTexture {
    std::vector<engine::SpritePtr> ListIconHats;
    std::vector<engine::SpritePtr> ListIconSkins;
    std::vector<engine::SpritePtr> ListIconPets;
    std::vector<engine::SpritePtr> ListIconSkills;
    std::vector<engine::SpritePtr> ListSprBgItemShops;
    engine::SpritePtr IconCoin;
    engine::SpritePtr IconCoinLuckyWheel;
    std::vector<engine::SpritePtr> ListIconSprKey;  // 0: collected key, 1: empty slot

    engine::SpritePtr GetIconHat(int id) const { return At(ListIconHats, id); }
    engine::SpritePtr GetIconSkin(int id) const { return At(ListIconSkins, id); }
    engine::SpritePtr GetIconPet(int id) const { return At(ListIconPets, id); }
    // No skill equipped (-1) shows the first skill.
    engine::SpritePtr GetIconSkill(int id) const { return At(ListIconSkills, id == -1 ? 0 : id); }
    engine::SpritePtr GetIconKey(bool isActive) const { return At(ListIconSprKey, isActive ? 0 : 1); }

private:
    // No sprite for an id beyond the list: the screen then shows an empty image.
    static engine::SpritePtr At(const std::vector<engine::SpritePtr>& list, int id);
};

void from_json(const nlohmann::json& j, DataTexture& d);

}  // namespace game
