/*
 * Draws come from one process-wide generator, so a draw by either Range moves on the sequence for
 * the next caller; InitState restarts it.
 */
#include "game/common/CosmeticRandom.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/Hash.h"

namespace game {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{CosmeticRandom::kDefaultSeed};
    return generator;
}

}  // namespace

int CosmeticRandom::Range(int a, int b) {
    // An empty range draws nothing; Range(0, 3) gives 0, 1 or 2.
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(Generator());
}

float CosmeticRandom::Range(float a, float b) {
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(Generator());
}

void CosmeticRandom::InitState(uint64_t seed) {
    Generator().seed(seed);
}

std::string CosmeticRandom::StateHash() {
    return fmt::format("{:016x}", engine::GeneratorStateHash(Generator()));
}

}  // namespace game
