#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class GameManager;

// IN_GAME: a gameplay track, chosen by the display level.
class InGameAction : public FSMAction {
public:
    InGameAction(GameManager* gameManager, FSMState* owner) : FSMAction(owner), gameManager(gameManager) {}
    void OnEnter() override;
    void OnExit() override;

private:
    GameManager* gameManager;
};

}  // namespace game
