#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

// The one seedable source of randomness: the same seed and input give the same game.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 12345;  // a fresh process's
    static void InitState(uint64_t seed);
    // [a, b) for ints; a when b <= a.
    static int Range(int a, int b);
    // [a, b] for floats.
    static float Range(float a, float b);
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Color ColorHSV(float hMin = 0.f, float hMax = 1.f, float sMin = 0.f, float sMax = 1.f,
                          float vMin = 0.f, float vMax = 1.f);
    static std::mt19937_64& generator();
};

}  // namespace engine
