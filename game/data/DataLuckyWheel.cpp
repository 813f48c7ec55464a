/*
 * Reads the lucky wheel's table from JSON and draws the slot of a spin. Unknown gift kinds and
 * negative numbers are logged and replaced, so one bad slot of that sort does not lose the table.
 */
#include "game/data/DataLuckyWheel.h"

#include <string>

#include <fmt/format.h>

#include <climits>

#include "engine/assets/ContentNumber.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/data/DataRewardEndGame.h"

namespace game {
namespace {

constexpr const char* kRecord = "DataLuckyWheel";

TypeGift ReadGift(const nlohmann::json& j) {
    // A number is turned into its text before parsing, so 2 is looked up as "2".
    if (auto type = ParseTypeGift(j.is_string() ? j.get<std::string>() : j.dump())) return *type;
    engine::Debug::LogWarning(fmt::format("DataLuckyWheel: unknown gift {}; reading it as GOLD", j.dump()));
    return TypeGift::GOLD;
}

}  // namespace

int DataLuckyWheel::GetIdLuckyWheel() const {
    // With no slots the 0 is not a usable index; check the list before indexing with the result.
    if (ListDataRewrds.empty()) return 0;
    // Passing the size relies on Range leaving out its upper bound: 8 slots give 0 to 7.
    return engine::Random::Range(0, int(ListDataRewrds.size()));
}

void from_json(const nlohmann::json& j, DataRewardLuckyWheel& d) {
    if (j.contains("Type")) d.Type = ReadGift(j.at("Type"));
    // Ranges: ids up to 1000, up to 10 000 000 coins; negatives are mended below.
    engine::ReadContentNumber(j, kRecord, "IdType", d.IdType, INT_MIN, 1000, d.IdType);
    engine::ReadContentNumber(j, kRecord, "Amount", d.Amount, INT_MIN, 10'000'000, d.Amount);
    engine::ReadContentNumber(j, kRecord, "NumberCoinReplace", d.NumberCoinReplace, INT_MIN, 10'000'000,
                              d.NumberCoinReplace);
    // One warning covers the slot, then each number is mended by itself: IdType 3 with Amount -5
    // becomes 3 and 0.
    if (d.IdType < 0 || d.Amount < 0 || d.NumberCoinReplace < 0) {
        engine::Debug::LogWarning(
            fmt::format("DataLuckyWheel: slot {} has a negative number; using 0", j.dump()));
        if (d.IdType < 0) d.IdType = 0;
        if (d.Amount < 0) d.Amount = 0;
        if (d.NumberCoinReplace < 0) d.NumberCoinReplace = 0;
    }
}

void from_json(const nlohmann::json& j, DataLuckyWheel& d) {
    engine::ReadContentNumber(j, kRecord, "NumberSpinDaily", d.NumberSpinDaily, INT_MIN, 100, 3);
    if (d.NumberSpinDaily < 0) {
        engine::Debug::LogWarning("DataLuckyWheel: a negative daily allowance reads as 0");
        d.NumberSpinDaily = 0;
    }
    // A list in the file replaces the current one as a whole; a missing list leaves it as it was.
    if (j.contains("ListDataRewrds"))
        d.ListDataRewrds = j.at("ListDataRewrds").get<std::vector<DataRewardLuckyWheel>>();
    if (j.contains("ListDataReceiveFrees"))
        d.ListDataReceiveFrees = j.at("ListDataReceiveFrees").get<std::vector<RewardEndGame>>();
}

}  // namespace game
