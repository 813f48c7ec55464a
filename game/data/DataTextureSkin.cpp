/*
 * Maps skin ids to library textures. Reading rebuilds the whole map from JSON, whose object keys
 * are ids written as text, and TextureOf then looks ids up without changing the map.
 */
#include "game/data/DataTextureSkin.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/render/TextureLibrary.h"

namespace game {

std::shared_ptr<engine::Texture2D> DataTextureSkin::TextureOf(int id) const {
    auto it = dictTextureSkin.find(id);
    if (it != dictTextureSkin.end()) return it->second;
    engine::Debug::LogWarning(fmt::format("DataTextureSkin: no texture for skin {}", id));
    return nullptr;
}

void from_json(const nlohmann::json& j, DataTextureSkin& d) {
    // Cleared first, so a file without the table leaves an empty map, not the old one.
    d.dictTextureSkin.clear();
    if (!j.contains("dictTextureSkin")) return;
    for (const auto& [key, name] : j.at("dictTextureSkin").items()) {
        int id = -1;
        try {
            // stoi throws both for text that is no number and for one too large for int; either
            // way only this key is skipped.
            id = std::stoi(key);
        } catch (const std::exception&) {
            engine::Debug::LogWarning(fmt::format("DataTextureSkin: \"{}\" is not a skin id", key));
            continue;
        }
        d.dictTextureSkin[id] = engine::TextureLibrary::Get(name.get<std::string>());
    }
}

}  // namespace game
