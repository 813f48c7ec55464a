/*
 * Ties the revive state to the level's runner on entry and to the background music on exit.
 */
#include "game/flow/ReviveAction.h"

#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"

namespace game {

void ReviveAction::OnEnter() {
    GameController* level = gameManager->CurrentLevelManager();
    MorphletController* runner = level ? level->Player() : nullptr;
    // With no level or runner the move is skipped, yet the state is still entered.
    if (runner) runner->SetCharacterWhenRevice(runner->PositionRevive());
}

void ReviveAction::OnExit() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFxSound(SoundManager::GameSound::BGM);
}

}  // namespace game
