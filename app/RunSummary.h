#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The run for a person, one line per finished level of the report: "Level 3: win, gold 1250, 41.2 s".
class RunSummary {
public:
    static std::string Text(const std::vector<nlohmann::json>& levels);
    // Whether any of the levels was played to a win or a loss (not only left).
    static bool AnyPlayed(const std::vector<nlohmann::json>& levels);
};

}  // namespace app
