/*
 * Starts a gameplay track on entry and stops the BGM sound on exit; without a sound manager both
 * do nothing.
 */
#include "game/flow/InGameAction.h"

#include "game/common/SoundManager.h"
#include "game/flow/GameManager.h"

namespace game {

void InGameAction::OnEnter() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    // Display level 7 gets track 2, level 8 track 1.
    const bool odd = gameManager->DataLevel().DisplayLevel() % 2 != 0;
    sound->PlayBGM(odd ? 2 : 1);
}

void InGameAction::OnExit() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(SoundManager::GameSound::BGM);
}

}  // namespace game
