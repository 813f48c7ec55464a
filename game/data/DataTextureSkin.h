#pragma once

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"

namespace game {

// The skin textures by skin id (content/DataTextureSkin.json names library textures).
struct DataTextureSkin {
    std::map<int, std::shared_ptr<engine::Texture2D>> dictTextureSkin;

    // The texture of a skin, or none (logged) when the table has no such id.
    std::shared_ptr<engine::Texture2D> TextureOf(int id) const;
};

// {"dictTextureSkin": {"0": "skin_0", ...}}
void from_json(const nlohmann::json& j, DataTextureSkin& d);

}  // namespace game
