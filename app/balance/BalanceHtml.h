#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceRunner.h"
#include "app/balance/LevelAggregate.h"

namespace balance {

// balance.html: one page with everything inline (charts drawn as SVG here, no scripts, fonts or
// links to fetch), readable from a file on a machine without a network. It draws balance.json's
// aggregates, and with an earlier balance.json beside them, every chart as before (dashed) and after.
class BalanceHtml {
public:
    static std::string Build(const BalanceOptions& options, const BalanceResult& result,
                             const nlohmann::ordered_json& now, const nlohmann::ordered_json& before);
    static std::string Escape(const std::string& text);
};

}  // namespace balance
