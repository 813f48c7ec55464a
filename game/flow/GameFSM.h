#pragma once

#include <memory>

#include "game/flow/GameState.h"
#include "game/fsm/FSM.h"

namespace game {

class GameManager;
class LobbyAction;
class InGameAction;
class EndgameAction;
class ReviveAction;

// The game-state machine "Game FSM": one state per GameState, one action per state, no transitions.
class GameFSM : public FSM {
public:
    explicit GameFSM(GameManager* gameManager);
    ~GameFSM() override;

    // Changes to the state of `state` and records it; a value outside GameState is ignored.
    void ChangeState(GameState state);
    GameState CurrentGameState() const { return currentGameState_; }

    FSMState* inGameState = nullptr;

private:
    FSMState* lobbyGameState = nullptr;
    FSMState* endGameState = nullptr;
    FSMState* reviveGameState = nullptr;
    std::unique_ptr<LobbyAction> lobbyGameAction;
    std::unique_ptr<InGameAction> inGameAction;
    std::unique_ptr<EndgameAction> endGameAction;
    std::unique_ptr<ReviveAction> reviveGameAction;
    GameState currentGameState_ = GameState::LOBBY;
};

}  // namespace game
