/*
 * Builds the runner's state machine and switches it on request. Each of the four states gets one
 * action that holds the controller, and ChageState maps an enum value to its state and hands it to
 * the base class. The machine owns the actions, while the states are given raw pointers to them.
 */
#include "game/run/MorphletFSM.h"

#include "game/run/MorphletIdleAction.h"
#include "game/run/MorphletRunAction.h"
#include "game/run/MorphletSpecificAction.h"
#include "game/run/MorphletTrapAction.h"

namespace game {

MorphletFSM::MorphletFSM(MorphletController* controller) : FSM("Morphlet FSM") {
    RunState = AddState(int(MorphletState::Run));
    IdleState = AddState(int(MorphletState::Idle));
    SpecificState = AddState(int(MorphletState::Specific));
    TrapState = AddState(int(MorphletState::Trap));
    // The states must exist by now, since each action takes its owning state in its constructor.
    runAction = std::make_unique<MorphletRunAction>(controller, RunState);
    IdleAction = std::make_unique<MorphletIdleAction>(controller, IdleState);
    specificAction = std::make_unique<MorphletSpecificAction>(controller, SpecificState);
    trapAction = std::make_unique<MorphletTrapAction>(controller, TrapState);
    RunState->AddAction(runAction.get());
    IdleState->AddAction(IdleAction.get());
    SpecificState->AddAction(specificAction.get());
    TrapState->AddAction(trapAction.get());
}

// Defaulted here because the header only forward-declares the action types, and unique_ptr needs
// them complete to delete them.
MorphletFSM::~MorphletFSM() = default;

void MorphletFSM::ChageState(MorphletState state) {
    FSMState* target = nullptr;
    switch (state) {
        case MorphletState::Idle:
            target = IdleState;
            break;
        case MorphletState::Run:
            target = RunState;
            break;
        case MorphletState::Specific:
            target = SpecificState;
            break;
        case MorphletState::Trap:
            target = TrapState;
            break;
        default:
            // An unknown value leaves both the active state and the recorded one unchanged.
            return;
    }
    ChangeToState(target);
    // Recorded last, so code run during the change still sees the previous state in CurrentState.
    currentState_ = state;
}

}  // namespace game
