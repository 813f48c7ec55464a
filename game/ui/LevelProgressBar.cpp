/*
 * Follows the runner each frame and turns its z position into a share of the way to the finish.
 * The panel shows only while a level with a runner and a finish is in play or reviving.
 */
#include "game/ui/LevelProgressBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {

void LevelProgressBar::LateUpdate() {
    const GameManager* gm = services->manager.Get();
    GameController* level = services->Level();
    MorphletController* runner = level ? level->Player() : nullptr;
    const engine::Transform* finish = level ? level->PositionWin.Get() : nullptr;
    // A loaded level means the game's state machine has a state.
    const int state = level && gm->GameStateController() ? gm->GameStateController()->GetCurrentState() : -1;
    const bool runs =
        runner && finish && (state == int(GameState::IN_GAME) || state == int(GameState::REVIVE));
    // Switches the panel only when its state differs, not on every frame.
    if (engine::GameObject* shown = panel.Get(); shown && shown->activeSelf() != runs) shown->SetActive(runs);
    if (!runs) return;
    const float z = runner->transform()->position().z;
    // The first running frame of a new level fixes the start that later frames measure from.
    if (level != level_.Get()) {
        level_ = level;
        startZ_ = z;
        progress_ = 0.f;
    }
    const float length = finish->position().z - startZ_;
    // From a start at 10 to a finish at 110, a runner at 60 gives 0.5. A finish not ahead of the
    // start counts as a full bar, which also avoids dividing by zero.
    progress_ = length > 0.f ? std::clamp((z - startZ_) / length, 0.f, 1.f) : 1.f;
    if (engine::Image* bar = fill.Get()) bar->SetFillAmount(progress_);
    const int display = gm->DataLevel().DisplayLevel();
    if (display != shownLevel_) {
        shownLevel_ = display;
        if (engine::Text* text = txtLevel.Get()) text->text = fmt::format("LEVEL {0}", display);
    }
}

}  // namespace game
