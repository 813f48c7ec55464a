#pragma once

#include <cstdint>
#include <string>

namespace game {

// Randomness of looks only (a pet's wandering, a random tint), kept apart from the game's own
// stream: owning a pet must not change which traps the next levels draw. Fixed seed, so headless
// runs stay repeatable.
class CosmeticRandom {
public:
    // [a, b) for ints; a when b <= a.
    static int Range(int a, int b);
    // [a, b] for floats.
    static float Range(float a, float b);
    static constexpr uint64_t kDefaultSeed = 0x5eed'c05e'7ec5ULL;  // a fresh process's
    static void InitState(uint64_t seed);
    // A short hash of the generator's state (replays compare it).
    static std::string StateHash();
};

}  // namespace game
