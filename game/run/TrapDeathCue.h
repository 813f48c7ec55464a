#pragma once

#include <string>

#include "game/run/TypeMorphlet.h"
#include "game/run/TypeTrap.h"

namespace game {

struct GameConfig;
class MapControll;

// What a runner that died in a trap is told: a form that would have passed it.
struct TrapDeathCue {
    // A form of the trap's passing list: the one the section offered on its correct pad when it
    // is listed, otherwise the first listed creature. Egg when the list names none.
    static TypeMorphlet PassingForm(const GameConfig& config, TypeTrap trap, const MapControll* section);
    // "Bird would have flown over!"; empty for no trap or no passing form.
    static std::string Text(TypeTrap trap, TypeMorphlet form);
};

}  // namespace game
