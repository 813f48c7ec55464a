/*
 * Turns sideways steering off on entry and on again at exit, whatever it was before.
 */
#include "game/run/MorphletTrapAction.h"

#include "game/run/MorphletController.h"

namespace game {

void MorphletTrapAction::OnEnter() {
    morphletController->SetCanMoveHorizontal(false);
}

void MorphletTrapAction::OnExit() {
    morphletController->SetCanMoveHorizontal(true);
}

}  // namespace game
