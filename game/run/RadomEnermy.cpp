/*
 * Draws the kind once, before the loop, so all filled slots share it.
 */
#include "game/run/RadomEnermy.h"

#include "engine/core/Random.h"

namespace game {

void RadomEnermy::Start() {
    const int kind = engine::Random::Range(0, numOfTypeEnemy);
    for (const auto& handle : _listEnermyRandom)
        if (EnemyManager* slot = handle.Get()) slot->Init(kind);
}

}  // namespace game
