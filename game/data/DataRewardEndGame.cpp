/*
 * Turns the win-reward JSON into a list of rewards: the list reader has each entry converted by
 * the entry reader, which fills a default-made record field by field. An unknown kind, a negative
 * id or a goal below one win is logged and replaced, so one such entry does not cost the rest of
 * the list.
 */
#include "game/data/DataRewardEndGame.h"

#include <string>

#include <fmt/format.h>

#include <climits>

#include "engine/assets/ContentNumber.h"
#include "engine/core/Debug.h"

namespace game {
namespace {

// Strings are compared with the kind names only and exactly, so "hat" and the string "2" both end
// as SKIN, while the integer 2 is compared with the enum values.
TypeEquipment ReadKind(const nlohmann::json& j) {
    for (TypeEquipment t :
         {TypeEquipment::SKIN, TypeEquipment::PET, TypeEquipment::HAT, TypeEquipment::SKILL}) {
        if (j.is_string() && j.get<std::string>() == TypeEquipmentName(t)) return t;
        if (j.is_number_integer() && j.get<int>() == int(t)) return t;
    }
    engine::Debug::LogWarning(
        fmt::format("DataRewardEndGame: unknown kind {}; reading it as SKIN", j.dump()));
    return TypeEquipment::SKIN;
}

}  // namespace

void from_json(const nlohmann::json& j, RewardEndGame& r) {
    if (j.contains("Type")) r.Type = ReadKind(j.at("Type"));
    // Ranges: the int's for id and wins (checked below), 0..10 000 000 coins.
    engine::ReadContentNumber(j, "DataRewardEndGame", "Id", r.Id, INT_MIN, INT_MAX, r.Id);
    engine::ReadContentNumber(j, "DataRewardEndGame", "NumberWin", r.NumberWin, INT_MIN, INT_MAX,
                              r.NumberWin);
    engine::ReadContentNumber(j, "DataRewardEndGame", "NumberCoinReplace", r.NumberCoinReplace, 0, 10'000'000,
                              r.NumberCoinReplace);
    if (r.Id < 0 || r.NumberWin < 1) {
        // A goal below one win would pay on every win; an id below 0 has no icon.
        engine::Debug::LogWarning(
            fmt::format("DataRewardEndGame: entry {} has id {} and {} wins; using id 0 and 1 win", j.dump(),
                        r.Id, r.NumberWin));
        if (r.Id < 0) r.Id = 0;
        // NumberWin starts at 0, so an entry that leaves it out also comes through here and gets a
        // goal of 1.
        if (r.NumberWin < 1) r.NumberWin = 1;
    }
}

void from_json(const nlohmann::json& j, DataRewardEndGame& d) {
    if (j.contains("Datas")) d.Datas = j.at("Datas").get<std::vector<RewardEndGame>>();
}

}  // namespace game
