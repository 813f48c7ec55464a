#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/fsm/FSMAction.h"
#include "game/fsm/FSMState.h"

namespace game {

// A state machine of plain objects. Behaviour lives in the actions of the current state; a hook
// that changes state ends the run of that hook over the old state's remaining actions.
class FSM {
public:
    explicit FSM(std::string name) : name_(std::move(name)) {}
    virtual ~FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    FSMState* AddState(int id);
    void Start(int stateId);
    void ChangeToState(FSMState* state);

    void Update();
    void PostUpdate();
    void PhysicsUpdate();

    void SendEvent(int eventId);
    int GetCurrentState() const;
    const std::string& Name() const { return name_; }

    FSMState* currentState = nullptr;

private:
    void RunHook(FSMState* state, void (FSMAction::*hook)());

    const std::string name_;
    std::map<int, std::unique_ptr<FSMState>> stateMap_;
};

}  // namespace game
