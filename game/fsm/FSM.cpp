/*
 * Runs a state machine whose states are keyed by integer id and whose behaviour sits in each
 * state's list of actions. Start or an event picks the next state, ChangeToState runs the exit and
 * enter hooks around the switch, and the three update calls pass to the current state alone.
 * States must be added before Start can find them.
 */
#include "game/fsm/FSM.h"

#include <cassert>

#include "engine/core/Debug.h"

namespace game {

// A duplicate id returns null and leaves the existing state untouched, so check the result before
// adding actions to it.
FSMState* FSM::AddState(int id) {
    if (stateMap_.count(id)) {
        engine::Debug::LogWarning("The FSM already contains: " + std::to_string(id));
        return nullptr;
    }
    auto& slot = stateMap_[id];
    // The map owns the state through a pointer, so the address handed out stays valid as more
    // states are added.
    slot = std::make_unique<FSMState>(id, this);
    return slot.get();
}

void FSM::Start(int stateId) {
    auto it = stateMap_.find(stateId);
    if (it == stateMap_.end()) {
        engine::Debug::LogWarning("The FSM doesn't contain: " + std::to_string(stateId));
        return;
    }
    ChangeToState(it->second.get());
}

// Exit hooks still see the old state as current, enter hooks already the new one. A null state
// leaves the machine idle.
void FSM::ChangeToState(FSMState* state) {
    if (currentState) RunHook(currentState, &FSMAction::OnExit);
    currentState = state;
    if (state) RunHook(state, &FSMAction::OnEnter);
}

void FSM::Update() {
    if (currentState) RunHook(currentState, &FSMAction::OnUpdate);
}

void FSM::PostUpdate() {
    if (currentState) RunHook(currentState, &FSMAction::OnPostUpdate);
}

void FSM::PhysicsUpdate() {
    if (currentState) RunHook(currentState, &FSMAction::OnPhysicsUpdate);
}

void FSM::SendEvent(int eventId) {
    assert(currentState && "SendEvent needs a current state");
    if (!currentState) {
        engine::Debug::LogError("FSM " + name_ + " has no current state for event " +
                                std::to_string(eventId));
        return;
    }
    if (FSMState* destination = currentState->GetTransition(eventId)) {
        ChangeToState(destination);
        return;
    }
    engine::Debug::LogWarning(fmt::format("The current state {0} of FSM {1} has no transition for event ",
                                          currentState->GetId(), name_) +
                              std::to_string(eventId));
}

// Where asserts are compiled out, -1 stands for no current state.
int FSM::GetCurrentState() const {
    assert(currentState && "GetCurrentState needs a current state");
    return currentState ? currentState->GetId() : -1;
}

void FSM::RunHook(FSMState* state, void (FSMAction::*hook)()) {
    auto& actions = state->GetActions();
    if (actions.empty()) return;
    FSMState* const remembered = currentState;
    // Index and length are re-read after every call: hooks may add or remove actions.
    for (size_t i = 0; i < actions.size(); ++i) {
        // If the first of three actions moves to another state in OnUpdate, the other two are not
        // called.
        if (currentState != remembered) return;
        (actions[i]->*hook)();
    }
}

}  // namespace game
