/*
 * Builds one state and one action for each game phase and turns GameState values into state
 * changes. The states must exist first, because each action's constructor takes its state. The
 * actions belong to this class, and the states are handed plain pointers to them.
 */
#include "game/flow/GameFSM.h"

#include "game/flow/EndgameAction.h"
#include "game/flow/InGameAction.h"
#include "game/flow/LobbyAction.h"
#include "game/flow/ReviveAction.h"

namespace game {

GameFSM::GameFSM(GameManager* gameManager) : FSM("Game FSM") {
    lobbyGameState = AddState(int(GameState::LOBBY));
    inGameState = AddState(int(GameState::IN_GAME));
    endGameState = AddState(int(GameState::END_GAME));
    reviveGameState = AddState(int(GameState::REVIVE));

    lobbyGameAction = std::make_unique<LobbyAction>(gameManager, lobbyGameState);
    inGameAction = std::make_unique<InGameAction>(gameManager, inGameState);
    endGameAction = std::make_unique<EndgameAction>(gameManager, endGameState);
    reviveGameAction = std::make_unique<ReviveAction>(gameManager, reviveGameState);

    lobbyGameState->AddAction(lobbyGameAction.get());
    inGameState->AddAction(inGameAction.get());
    endGameState->AddAction(endGameAction.get());
    reviveGameState->AddAction(reviveGameAction.get());
}

// Defined here because the header only forward-declares the actions, and unique_ptr needs their
// full types to delete them.
GameFSM::~GameFSM() = default;

void GameFSM::ChangeState(GameState state) {
    FSMState* target = nullptr;
    switch (state) {
        case GameState::LOBBY:
            target = lobbyGameState;
            break;
        case GameState::REVIVE:
            target = reviveGameState;
            break;
        case GameState::IN_GAME:
            target = inGameState;
            break;
        case GameState::END_GAME:
            target = endGameState;
            break;
    }
    if (!target) return;
    ChangeToState(target);
    // Recorded after the change, so code that runs inside ChangeToState still sees the previous
    // value from CurrentGameState.
    currentGameState_ = state;
}

}  // namespace game
