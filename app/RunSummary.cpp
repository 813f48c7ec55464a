/*
 * Turns the report's level entries into lines a person can read.
 */
#include "app/RunSummary.h"

#include <fmt/format.h>

namespace app {

namespace {
// An entry without a result counts as "none", so it too reads "left unfinished".
std::string Result(const nlohmann::json& level) {
    const std::string result = level.value("result", std::string("none"));
    return result == "none" ? "left unfinished" : result;
}
}  // namespace

std::string RunSummary::Text(const std::vector<nlohmann::json>& levels) {
    if (levels.empty()) return "No level was finished.\n";
    std::string text;
    for (const auto& level : levels)
        text += fmt::format("Level {}: {}, gold {}, {:.1f} s\n", level.value("display_level", 0),
                            Result(level), level.value("gold_after", 0), level.value("sim_seconds", 0.0));
    return text;
}

bool RunSummary::AnyPlayed(const std::vector<nlohmann::json>& levels) {
    for (const auto& level : levels)
        if (level.value("result", std::string()) != "none") return true;
    return false;
}

}  // namespace app
