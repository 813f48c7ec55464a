#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/run/BaseEnemy.h"
#include "game/run/EnermyControll.h"

namespace game {

// One enemy slot of the enemy trap: one enemy of each kind, of which the chosen one stands.
class EnemyManager : public engine::Component {
public:
    std::vector<engine::Handle<BaseEnemy>> _listRandom;
    engine::Handle<BaseEnemy> currentEnemy;
    engine::Handle<game::EnermyControll> EnermyControll;

    void Init(int id);
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
