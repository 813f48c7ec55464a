#pragma once

namespace game {

// The runner's creature forms. Every run starts as an Egg and falls back to it.
enum class TypeMorphlet {
    Egg = 0,
    WereWolf = 1,
    Shadow = 2,
    CactusBoss = 3,
    Horror = 4,
    Nightmare = 5,
    SpiderKing = 6,
    Bird = 7,
    Soulmage = 8,
    Sting = 9,
    Tidecannon = 10,
    Hermit = 11,
    Thornback = 12
};

constexpr int kTypeMorphletCount = 13;

const char* TypeMorphletName(TypeMorphlet type);
// The name a player reads: "Spider King" for SpiderKing.
const char* TypeMorphletDisplayName(TypeMorphlet type);

}  // namespace game
