#include "game/flow/DataLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>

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

namespace {

// A stored number as an int within [lo, hi]: false when it is no number at all. Anything else, from a
// fraction to 1e300, lands on the nearest value of the range.
bool ReadNumber(const nlohmann::json& j, const char* name, int lo, int hi, int& out) {
    auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_number()) return false;
    const double stored = it->is_number_integer() ? (it->is_number_unsigned() ? double(it->get<uint64_t>())
                                                                              : double(it->get<int64_t>()))
                                                  : it->get<double>();
    const double clamped = std::clamp(stored, double(lo), double(hi));
    out = int(clamped);
    if (clamped != stored || double(out) != stored)
        engine::Debug::LogWarning(fmt::format("DataLevel: stored {} {} is out of range {}..{}; read as {}",
                                              name, it->dump(), lo, hi, out));
    return true;
}

}  // namespace

std::optional<DataLevel> DataLevel::FromJson(std::string_view text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogWarning(fmt::format("DataLevel: stored record is not a JSON object: {}", text));
        return std::nullopt;
    }
    // Members that are absent keep their defaults; members of the wrong kind spoil the record.
    DataLevel record;
    int type = int(record.levelType);
    bool ok = ReadNumber(j, "levelType", INT_MIN, INT_MAX, type);
    if (ok && !IsKnownLevelType(game::LevelType(type))) {
        // Keep the player's numbers; an unknown run of scenes is read as the normal one.
        engine::Debug::LogWarning(fmt::format("DataLevel: unknown levelType {} read as NormalLevel", type));
        type = int(game::LevelType::NormalLevel);
    }
    record.levelType = game::LevelType(type);
    ok = ok && ReadNumber(j, "level", MinLevel(record.levelType), kMaxLevel, record.level) &&
         ReadNumber(j, "displayLevel", 1, kMaxLevel, record.displayLevel);
    if (auto it = j.find("isKeyCollected"); ok && it != j.end()) {
        ok = it->is_boolean();
        if (ok) record.isKeyCollected = it->get<bool>();
    }
    if (!ok) {
        engine::Debug::LogWarning(fmt::format("DataLevel: stored record is malformed: {}", text));
        return std::nullopt;
    }
    return record;
}

}  // namespace game
