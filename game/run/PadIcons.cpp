/*
 * Compares the runner's z with this object's after the frame's updates and switches the icons when
 * the answer changes. hidden_ holds the last answer, so unchanged frames touch no icon.
 */
#include "game/run/PadIcons.h"

#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {

void PadIcons::Start() {
    level_ = GetComponentInParent<GameController>();
}

void PadIcons::LateUpdate() {
    const GameController* owner = level_.Get();
    const MorphletController* runner = owner ? owner->Player() : nullptr;
    if (!runner) return;
    // A revive puts the runner back before the pads: they show again.
    const bool past = runner->transform()->position().z > transform()->position().z + kPastPads;
    // For pads at z 50 the icons go once the runner is beyond 52.
    if (past == hidden_) return;
    hidden_ = past;
    for (const auto& handle : icons)
        if (engine::GameObject* icon = handle.Get()) icon->SetActive(!past);
}

}  // namespace game
