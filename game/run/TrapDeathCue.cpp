/*
 * Picks a form that would have survived the trap and words it as a sentence. Egg stands for "no
 * such form" between the two steps: PassingForm returns it and Text turns it into an empty string.
 */
#include "game/run/TrapDeathCue.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/GameConfig.h"
#include "game/run/MapControll.h"

namespace game {
namespace {

// With Egg at 0 and 13 forms, 1 to 12 count. Both casts to TypeMorphlet below rely on this check,
// since the table holds plain ints.
bool IsCreature(int form) {
    return form > int(TypeMorphlet::Egg) && form < kTypeMorphletCount;
}

const char* WhatItWouldHaveDone(TypeTrap trap) {
    switch (trap) {
        case TypeTrap::Water:
            return "swum across";
        case TypeTrap::HighWall:
            return "climbed the wall";
        case TypeTrap::Wall:
            return "smashed the wall";
        case TypeTrap::Abyss:
            return "flown over";
        case TypeTrap::Enermy:
            return "beaten the guards";
        case TypeTrap::None:
            break;
    }
    return nullptr;
}

}  // namespace

TypeMorphlet TrapDeathCue::PassingForm(const GameConfig& config, TypeTrap trap, const MapControll* section) {
    const int index = int(trap);
    if (index <= 0 || index >= int(config.ListTrap.size())) return TypeMorphlet::Egg;
    const std::vector<int>& passing = config.ListTrap[size_t(index)];
    // The pad the player passed by is the one worth naming.
    if (section && section->idTrap == index && IsCreature(section->IdTrap1()) &&
        std::find(passing.begin(), passing.end(), section->IdTrap1()) != passing.end())
        return TypeMorphlet(section->IdTrap1());
    // Table order decides here: for a list of 0, 7, 2 the Egg is skipped and Bird is named.
    for (int form : passing)
        if (IsCreature(form)) return TypeMorphlet(form);
    return TypeMorphlet::Egg;
}

std::string TrapDeathCue::Text(TypeTrap trap, TypeMorphlet form) {
    const char* deed = WhatItWouldHaveDone(trap);
    if (!deed || form == TypeMorphlet::Egg) return {};
    return fmt::format("{} would have {}!", TypeMorphletDisplayName(form), deed);
}

}  // namespace game
