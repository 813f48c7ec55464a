#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceRunner.h"
#include "app/balance/LevelAggregate.h"

namespace balance {

// balance.html: one page with everything inline (charts drawn as SVG here, no scripts, fonts or
// links to fetch), readable from a file on a machine without a network.
class BalanceHtml {
public:
    static std::string Build(const BalanceOptions& options, const BalanceResult& result,
                             const std::vector<LevelAggregate>& aggregates);
    static std::string Escape(const std::string& text);
};

}  // namespace balance
