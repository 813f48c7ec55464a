#include "game/flow/DataLevel.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace game {

std::string DataLevel::ToString() const {
    return fmt::format("{0}: {1}, ", "level", level) +
           fmt::format("{0}: {1}, ", "levelType", LevelTypeName(levelType)) +
           fmt::format("{0}: {1}, ", "displayLevel", displayLevel) +
           fmt::format("{0}: {1}", "isKeyCollected", isKeyCollected ? "True" : "False");
}

std::string DataLevel::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["levelType"] = int(levelType);
    j["displayLevel"] = displayLevel;
    j["isKeyCollected"] = isKeyCollected;
    return j.dump();
}

std::optional<DataLevel> DataLevel::FromJson(std::string_view text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogWarning(fmt::format("DataLevel: stored record is not a JSON object: {}", text));
        return std::nullopt;
    }
    // Members that are absent keep their defaults; members of the wrong kind spoil the record.
    DataLevel record;
    try {
        if (auto it = j.find("level"); it != j.end()) record.level = it->get<int>();
        if (auto it = j.find("levelType"); it != j.end()) record.levelType = game::LevelType(it->get<int>());
        if (auto it = j.find("displayLevel"); it != j.end()) record.displayLevel = it->get<int>();
        if (auto it = j.find("isKeyCollected"); it != j.end()) record.isKeyCollected = it->get<bool>();
    } catch (const nlohmann::json::exception& ex) {
        engine::Debug::LogWarning(
            fmt::format("DataLevel: stored record is malformed ({}): {}", ex.what(), text));
        return std::nullopt;
    }
    if (!IsKnownLevelType(record.levelType)) {
        // Keep the player's numbers; an unknown run of scenes is read as the normal one.
        engine::Debug::LogWarning(
            fmt::format("DataLevel: unknown levelType {} read as NormalLevel", int(record.levelType)));
        record.levelType = game::LevelType::NormalLevel;
    }
    return record;
}

}  // namespace game
