#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/run/EnemyManager.h"

namespace game {

// Chooses one enemy kind for every slot of the enemy trap.
class RadomEnermy : public engine::Component {
public:
    std::vector<engine::Handle<EnemyManager>> _listEnermyRandom;
    int numOfTypeEnemy = 3;

    void Start() override;
};

}  // namespace game
