/*
 * Builds picture names from enum numbers, and turns the tuning table round: it lists forms per
 * trap, and Of collects the traps for one form.
 */
#include "game/run/TrapAbility.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/GameConfig.h"

namespace game {

std::string TrapAbility::IconName(TypeTrap trap) {
    const int index = int(trap);
    if (index <= int(TypeTrap::None) || index >= kTypeTrapCount) return {};
    return fmt::format("icon_ability_{}", index);
}

std::string TrapAbility::FormIconName(TypeMorphlet form) {
    return fmt::format("icon_form_{}", int(form));
}

std::vector<TypeTrap> TrapAbility::Of(const GameConfig& config, TypeMorphlet form) {
    std::vector<TypeTrap> traps;
    // Starts at 1 to skip None. A table with fewer rows than the enum yields fewer traps instead
    // of reading past its end.
    for (int t = 1; t < kTypeTrapCount && t < int(config.ListTrap.size()); ++t) {
        const std::vector<int>& passing = config.ListTrap[size_t(t)];
        if (std::find(passing.begin(), passing.end(), int(form)) != passing.end())
            traps.push_back(TypeTrap(t));
    }
    return traps;
}

}  // namespace game
