/*
 * Runs one slot of the enemy trap: Init stands up the chosen kind, and a hit by the right hand
 * fells it. The beaten state lives in the shared control, not in the slot.
 */
#include "game/run/EnemyManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/SoundManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/Tags.h"

namespace game {

void EnemyManager::Init(int id) {
    // An unknown kind leaves the slot as it was.
    if (id < 0 || id >= int(_listRandom.size()) || !_listRandom[size_t(id)]) {
        engine::Debug::LogWarning(fmt::format("EnemyManager {}: no enemy kind {}", name(), id));
        return;
    }
    currentEnemy = _listRandom[size_t(id)];
    currentEnemy->gameObject()->SetActive(true);
}

void EnemyManager::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(Tags::RIGHT_HAND)) return;
    game::EnermyControll* control = EnermyControll.Get();
    // The flag works as a latch: once it is set, further hits on a slot with the same control give
    // no sound or animation.
    if (!control || control->isBrooked) return;
    if (BaseEnemy* enemy = currentEnemy.Get())
        if (engine::Animator* animator = enemy->animator.Get()) animator->SetTrigger(AnimatorParameters::DIE);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPunchBody();
    control->isBrooked = true;
    for (const auto& handle : _listRandom) {
        BaseEnemy* enemy = handle.Get();
        // Kinds that are not standing are passed over.
        if (!enemy || !enemy->gameObject()->activeInHierarchy()) continue;
        if (engine::Animator* animator = enemy->animator.Get()) animator->SetTrigger(AnimatorParameters::DIE);
    }
}

}  // namespace game
