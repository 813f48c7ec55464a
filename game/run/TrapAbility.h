#pragma once

#include <string>
#include <vector>

#include "game/run/TypeMorphlet.h"
#include "game/run/TypeTrap.h"

namespace game {

struct GameConfig;

// The ability that gets a runner through a trap, as the game pictures it.
struct TrapAbility {
    // The trap's picture over it: this child of the section's "Trap" object, its picture the child's
    // first child.
    static constexpr const char* kTrapSign = "TrapSign";
    static constexpr float kTrapSignSize = 3.f;

    // The library name of the trap's picture ("icon_ability_<trap>"); empty for no trap.
    static std::string IconName(TypeTrap trap);
    // The library name of a front view of the form ("icon_form_<form>").
    static std::string FormIconName(TypeMorphlet form);
    // The traps `form` passes by the tuning table, in trap order.
    static std::vector<TypeTrap> Of(const GameConfig& config, TypeMorphlet form);
};

}  // namespace game
