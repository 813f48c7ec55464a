/*
 * Starts track 0 on entry and stops the Lobby sound on exit, if there is a sound manager.
 */
#include "game/flow/LobbyAction.h"

#include "game/common/SoundManager.h"

namespace game {

void LobbyAction::OnEnter() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(0);
}

void LobbyAction::OnExit() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSound(SoundManager::GameSound::Lobby);
}

}  // namespace game
