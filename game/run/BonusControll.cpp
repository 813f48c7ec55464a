/*
 * Moves its object to a random x and z at height Y, then shows at most one bonus, drawn at random
 * or chosen by idElement; an index outside the list shows none.
 */
#include "game/run/BonusControll.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void BonusControll::Start() {
    const float x = engine::Random::Range(MinX, MaxX);
    const float z = engine::Random::Range(MinZ, MaxZ);
    transform()->SetLocalPosition({x, Y, z});
    if (!isActive) return;
    if (isRadom) {
        if (Bonus.empty()) return;
        // Relies on the integer Range leaving out its upper bound.
        if (engine::GameObject* bonus = Bonus[size_t(engine::Random::Range(0, int(Bonus.size())))].Get())
            bonus->SetActive(true);
        return;
    }
    if (idElement >= 0 && idElement < int(Bonus.size()))
        if (engine::GameObject* bonus = Bonus[size_t(idElement)].Get()) bonus->SetActive(true);
}

}  // namespace game
