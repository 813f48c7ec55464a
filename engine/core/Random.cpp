/*
 * Draws its numbers from one shared generator, so a seed reproduces a run only if the draws also
 * come in the same order.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {
std::mt19937_64 g_rng{Random::kDefaultSeed};

double Unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53.
    return double(g_rng() >> 11) * (1.0 / 9007199254740992.0);
}  // [0, 1)
double UnitInclusive() {
    return double(g_rng() >> 11) * (1.0 / 9007199254740991.0);
}  // [0, 1]
}  // namespace

void Random::InitState(uint64_t seed) {
    g_rng.seed(seed);
}
std::mt19937_64& Random::generator() {
    return g_rng;
}

int Random::Range(int a, int b) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t(g_rng() % span));
}

float Random::Range(float a, float b) {
    return float(a + (b - a) * UnitInclusive());
}
float Random::value() {
    return float(UnitInclusive());
}

Vector2 Random::insideUnitCircle() {
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    double r = std::sqrt(Unit());
    double t = Unit() * 2.0 * 3.141592653589793;
    return {float(r * std::cos(t)), float(r * std::sin(t))};
}

Vector3 Random::insideUnitSphere() {
    // Redraws until a point of the cube lies in the sphere, so the number of draws varies.
    for (;;) {
        Vector3 v{float(Unit() * 2 - 1), float(Unit() * 2 - 1), float(Unit() * 2 - 1)};
        if (v.sqrMagnitude() <= 1.f) return v;
    }
}

Color Random::ColorHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
    float h = Range(hMin, hMax), s = Range(sMin, sMax), v = Range(vMin, vMax);
    return Color::HSVToRGB(h, s, v);
}

}  // namespace engine
