#include "game/run/RunnerLook.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "game/duel/BossControll.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {

void RunnerLook::LateUpdate() {
    MorphletController* body = runner.Get();
    if (!body) return;
    // After the frame's tweens, so the size drawn follows the body's growth of this very frame.
    const float grown = body->transform()->localScale().x;
    const float drawn =
        visualScale * (kSmallestGrowth + (1.f - kSmallestGrowth) * engine::Mathf::Clamp01(grown));
    const float local = grown > 1e-4f ? drawn / grown : visualScale;
    transform()->SetLocalScale({local, local, local});
    if (engine::GameObject* gear = fighterGear.Get()) {
        const bool dressed = IsDressedAsFighter();
        if (gear->activeSelf() != dressed) gear->SetActive(dressed);
    }
}

bool RunnerLook::IsDressedAsFighter() const {
    const MorphletController* body = runner.Get();
    const GameController* level = body ? body->GameController() : nullptr;
    if (!level || level->numberPlayer != 1) return false;
    const BossControll* boss = level->Boss.Get();
    const engine::Transform* ring = level->PositionWin.Get();
    if (!boss || !boss->isBoxing || !ring) return false;
    // A revive after a lost duel runs back from the last checkpoint, undressed.
    constexpr float kNearRing = 2.f;
    return body->transform()->position().z >= ring->position().z - kNearRing;
}

}  // namespace game
