#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceRunner.h"
#include "app/balance/LevelAggregate.h"

namespace balance {

// balance.json: the runs, one row per played level and the aggregates per skill and level. Nothing in
// it depends on the machine's speed, so two reports of the same game compare line by line.
class BalanceJson {
public:
    static nlohmann::ordered_json Build(const BalanceOptions& options, const BalanceResult& result,
                                        const std::vector<LevelAggregate>& aggregates);
    static nlohmann::ordered_json Row(const BalanceRow& row);
    static nlohmann::ordered_json Aggregate(const LevelAggregate& a);
    static nlohmann::ordered_json Costs(const LevelCosts& costs);
    // Per kind of player and skill: the answers a designer looks for first, from the aggregates
    // (as Aggregate writes them) and the runs' shopping.
    static nlohmann::ordered_json Summary(const nlohmann::ordered_json& aggregates,
                                          const std::vector<RunShopping>& shopping);
    // "ok", "failed", "not played" (after an interruption).
    static std::string Status(const AutoplayRun& run);
};

}  // namespace balance
