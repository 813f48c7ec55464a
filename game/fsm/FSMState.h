#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

class FSM;
class FSMAction;

// A state of an FSM: its ordered actions (not owned) and its event transitions.
class FSMState {
public:
    FSMState(int id, FSM* owner) : id_(id), owner_(owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    void AddTransition(int id, FSMState* destinationState);
    FSMState* GetTransition(int eventId) const;

    void AddAction(FSMAction* action);
    bool RemoveAction(FSMAction* action);
    std::vector<FSMAction*>& GetActions() { return actions_; }

    void SendEvent(int eventId);

    int GetId() const { return id_; }
    FSM* owner() const { return owner_; }

private:
    const int id_;
    FSM* const owner_;
    std::map<int, FSMState*> transitionMap_;
    std::vector<FSMAction*> actions_;
};

// The class name of an action as its author wrote it, without namespaces.
std::string ActionTypeName(const FSMAction& action);

}  // namespace game
