#pragma once

#include "game/fsm/FSMAction.h"

namespace game {

class GameManager;

// END_GAME: opens the win or lose screen with the level's gold and logs the result.
class EndgameAction : public FSMAction {
public:
    EndgameAction(GameManager* gameManager, FSMState* owner) : FSMAction(owner), gameManager(gameManager) {}
    void OnEnter() override;

private:
    GameManager* gameManager;
};

}  // namespace game
