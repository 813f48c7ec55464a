/*
 * Looks up a form's name in one of two tables indexed by the enum's number, one with the code's
 * spelling and one for players.
 */
#include "game/run/TypeMorphlet.h"

namespace game {

const char* TypeMorphletName(TypeMorphlet type) {
    // Entries must follow the enum's order. One left out at the end would still compile and read
    // as null.
    static constexpr const char* kNames[kTypeMorphletCount] = {
        "Egg",  "WereWolf", "Shadow", "CactusBoss", "Horror", "Nightmare", "SpiderKing",
        "Bird", "Soulmage", "Sting",  "Tidecannon", "Hermit", "Thornback"};
    const int i = int(type);
    return i >= 0 && i < kTypeMorphletCount ? kNames[i] : "Unknown";
}

const char* TypeMorphletDisplayName(TypeMorphlet type) {
    static constexpr const char* kNames[kTypeMorphletCount] = {
        "Egg",  "Werewolf", "Shadow", "Cactus Boss", "Horror", "Nightmare", "Spider King",
        "Bird", "Soulmage", "Sting",  "Tidecannon",  "Hermit", "Thornback"};
    const int i = int(type);
    return i >= 0 && i < kTypeMorphletCount ? kNames[i] : "Unknown";
}

}  // namespace game
