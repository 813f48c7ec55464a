#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class GameManager;

// LOBBY: the lobby track plays while the lobby is open.
class LobbyAction : public FSMAction {
public:
    LobbyAction(GameManager* gameManager, FSMState* owner) : FSMAction(owner), gameManager(gameManager) {}
    void OnEnter() override;
    void OnExit() override;

private:
    GameManager* gameManager;
};

}  // namespace game
