#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The machine settings as the game starts with them: the example settings as the base, and the
// player's file merged over them key by key. A value of the wrong type is reported and the
// example's kept, so one typo never loses a whole section (and with it, say, the rewarded videos).
class SettingsFile {
public:
    // Loads into engine::Settings. `named`: the file was given on the command line, so it must
    // exist and parse; the default file may be absent (the example settings then apply) or
    // broken (reported; the example settings apply). Returns why the run cannot go on, or "".
    static std::string Load(const std::string& path, bool named);

    // `overlay` over `defaults`, key by key; each value of another type than its default is left
    // out and described in `faults` ("ads.instant should be true or false, not \"yes\"").
    static nlohmann::json MergeOver(const nlohmann::json& defaults, const nlohmann::json& overlay,
                                    std::vector<std::string>& faults, const std::string& at = "");

    // Application facts that come from the settings: the package identifier.
    static void ApplyIdentity();

    static std::string ExamplePath();
};

}  // namespace app
