/*
 * Holds one state's actions in the order they were added and its table from event id to next
 * state. The state only looks transitions up; the owning FSM carries out the change and runs the
 * actions.
 */
#include "game/fsm/FSMState.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "game/common/TypeName.h"
#include "game/fsm/FSM.h"
#include "game/fsm/FSMAction.h"

namespace game {

std::string ActionTypeName(const FSMAction& action) {
    return ShortTypeName(typeid(action));
}

// The first transition for an event wins; a second one is logged and dropped.
void FSMState::AddTransition(int id, FSMState* destinationState) {
    if (transitionMap_.count(id)) {
        engine::Debug::LogError(fmt::format("state {0} already contains transition for {1}", id_, id));
        return;
    }
    transitionMap_[id] = destinationState;
}

// Null means the event leads nowhere from here, which FSM::SendEvent reports as a warning.
FSMState* FSMState::GetTransition(int eventId) const {
    auto it = transitionMap_.find(eventId);
    return it == transitionMap_.end() ? nullptr : it->second;
}

void FSMState::AddAction(FSMAction* action) {
    if (!action) return;
    if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) {
        engine::Debug::LogWarning("This state already contains " + ActionTypeName(*action));
        return;
    }
    // A foreign owner only earns a warning; the action is added and will run.
    if (action->GetOwner() != this)
        engine::Debug::LogWarning("This state doesn't own " + ActionTypeName(*action));
    actions_.push_back(action);
}

bool FSMState::RemoveAction(FSMAction* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return false;
    actions_.erase(it);
    return true;
}

// The machine judges the event by its current state, which need not be this one.
void FSMState::SendEvent(int eventId) {
    owner_->SendEvent(eventId);
}

}  // namespace game
