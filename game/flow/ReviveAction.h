#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class GameManager;

// REVIVE: puts the runner back at its revive point; leaving it starts a random track.
class ReviveAction : public FSMAction {
public:
    ReviveAction(GameManager* gameManager, FSMState* owner) : FSMAction(owner), gameManager(gameManager) {}
    void OnEnter() override;
    void OnExit() override;

private:
    GameManager* gameManager;
};

}  // namespace game
